// What is left of the chosen account's budget, beside the account list of "Расходы".

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Budget.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Choosers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace saldiro::operations {

// Gives the same empty string for no chosen account and for a month without a budget; the label is
// then blank.
QString OperationsWindow::readBudgetLeft() const
{
    const std::optional<qint64> account = ui::chosenCode(R2);
    if (!account)
        return {};
    // Only year and month go on: 1 March and 31 March give the same figure.
    const QDate date = data::dateOf(T12->text()).value_or(data::today());
    data::Opening db;
    const books::MonthFigure figure = books::accountMonth(db, *account, {date.year(), date.month()});
    return figure.hasBudget ? texts::budgetLeft(figure.left().groupedText()) : QString();
}

void OperationsWindow::showBudgetLeft()
{
    // Filled inside the action and shown only if runAction returns true; otherwise the label keeps
    // its earlier text.
    QString left;
    if (data::runAction([&] { left = readBudgetLeft(); }))
        BudgetLeft->setText(left);
}

}  // namespace saldiro::operations
