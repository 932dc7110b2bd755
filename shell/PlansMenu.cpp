// The menu "Планы" of the frame: the budget window Form12.

#include "MainFrame.h"

#include "ui/Controls.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace saldiro::shell {
namespace {

constexpr QPoint kBudgetPlace{70, 40};

}  // namespace

void MainFrame::buildPlansMenu()
{
    QAction* budget = ui::named(plansMenu_->addAction(QStringLiteral("&Бюджет…")), "BudgetAction");
    connect(budget, &QAction::triggered, this, [this] { showBudgetWindow(); });
}

budget::BudgetWindow* MainFrame::showBudgetWindow()
{
    if (!operations_)
        return nullptr;  // before the login nothing of the books is offered
    if (!budget_) {
        budget_ = new budget::BudgetWindow;
        addChild(budget_, kBudgetPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                                            | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(budget_->parentWidget()));
    return budget_;
}

}  // namespace saldiro::shell
