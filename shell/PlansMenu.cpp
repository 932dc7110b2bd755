// The frame's menu "Планы": the regular operations, what is due, the budget, the forecast; what
// is due at the start and when the date changes.

#include "MainFrame.h"

#include "data/Clock.h"
#include "ui/Controls.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QCoreApplication>

namespace saldiro::shell {
namespace {

// Positions inside the MDI area; they differ, so windows opened together don't cover each other's
// corner exactly.
constexpr QPoint kSchedulePlace{30, 30};
constexpr QPoint kDuePlace{60, 80};
constexpr QPoint kForecastPlace{40, 40};
// In milliseconds, 60000 in all: a new date is noticed within about a minute of midnight.
constexpr int kDateCheckMs = 60 * 1000;
constexpr QPoint kBudgetPlace{70, 40};

}  // namespace

// Fills plansMenu_ and starts the timer that watches the date. The actions can be triggered before
// the login too, because each show method checks for that itself.
void MainFrame::buildPlansMenu()
{
    QAction* schedule = ui::named(plansMenu_->addAction(QCoreApplication::translate("PlansMenu", "&Регулярные операции…")), "ScheduleAction");
    connect(schedule, &QAction::triggered, this, [this] { showScheduleWindow(); });
    QAction* due = ui::named(plansMenu_->addAction(QCoreApplication::translate("PlansMenu", "&К проведению…")), "DueAction");
    connect(due, &QAction::triggered, this, [this] { showDueWindow(); });
    QAction* budget = ui::named(plansMenu_->addAction(QCoreApplication::translate("PlansMenu", "&Бюджет…")), "BudgetAction");
    connect(budget, &QAction::triggered, this, [this] { showBudgetWindow(); });
    QAction* forecast = ui::named(plansMenu_->addAction(QCoreApplication::translate("PlansMenu", "&Прогноз…")), "ForecastAction");
    connect(forecast, &QAction::triggered, this, [this] { showForecastWindow(); });
    // Starts with the menu, possibly before any books are open; followTheDate() ignores its ticks
    // until checkDue() has run once. The frame owns the timer.
    auto* dateWatch = new QTimer(this);
    dateWatch->setObjectName(QStringLiteral("DateWatch"));
    dateWatch->setInterval(kDateCheckMs);
    connect(dateWatch, &QTimer::timeout, this, [this] { followTheDate(); });
    dateWatch->start();
}

// Opens the window on first use and afterwards activates the same one; the due, forecast and
// budget methods below follow the same pattern. Returns null while there is no operations window,
// so a caller that uses the result must check it.
plans::ScheduleWindow* MainFrame::showScheduleWindow()
{
    if (!operations_)
        return nullptr;
    if (!schedule_) {
        schedule_ = new plans::ScheduleWindow;
        addChild(schedule_, kSchedulePlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                                                | Qt::WindowCloseButtonHint);
    }
    // What gets activated is the MDI frame around the widget, which is its parent once addChild()
    // has placed it. If the parent were not a QMdiSubWindow, the cast would give null and the area
    // would deactivate its current window instead.
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(schedule_->parentWidget()));
    return schedule_;
}

plans::DueWindow* MainFrame::showDueWindow()
{
    if (!operations_)
        return nullptr;
    if (!due_) {
        due_ = new plans::DueWindow;
        addChild(due_, kDuePlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                                      | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(due_->parentWidget()));
    return due_;
}

plans::ForecastWindow* MainFrame::showForecastWindow()
{
    if (!operations_)
        return nullptr;
    if (!forecast_) {
        forecast_ = new plans::ForecastWindow;
        addChild(forecast_, kForecastPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint
                                                | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(forecast_->parentWidget()));
    return forecast_;
}

// Posts the operations that post themselves, then opens the due list if the count returned is
// above zero. With a count of 0 no window is opened, though one already open is still refreshed.
void MainFrame::checkDue()
{
    if (!operations_)
        return;
    // Stored before the posting, so a timer tick that arrives while it is still running finds
    // today's date and doesn't start a second check.
    dueCheckedOn_ = data::today();
    const int waiting = plans::postThoseThatPostThemselves(this);
    // A new day changes what is due without a change of the books: the open list reads it again.
    if (due_)
        due_->refresh();
    if (waiting > 0)
        showDueWindow();
}

// Runs on each tick but acts only when the date differs from the last check. A program left open
// from 31 March sees 1 April on its next tick, checks once, and stays quiet until the date changes
// again. A clock set back to an earlier day counts as a change too.
void MainFrame::followTheDate()
{
    // The date is invalid until checkDue() has run, so the first check is never made from here.
    if (operations_ && dueCheckedOn_.isValid() && data::today() != dueCheckedOn_)
        checkDue();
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
