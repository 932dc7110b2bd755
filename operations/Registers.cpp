// The window's refresh procedures: lists and money figures, month statistics, the balance
// of the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Expenses.h"
#include "books/Lists.h"
#include "books/OperationsFigures.h"
#include "books/Purses.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Choosers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace saldiro::operations {

// Wraps refreshRegisters in an action of its own; code already inside an action, such as
// savePurse, calls the lower-case one directly.
void OperationsWindow::RefreshRegisters()
{
    data::runAction([this] { refreshRegisters(); });
}

void OperationsWindow::RefreshMonthStats()
{
    data::runAction([this] { refreshMonthStats(); });
}

void OperationsWindow::setAccountItems(const QList<data::ListItem>& items)
{
    ui::fillChooser(R2, items);
}

// Brings the window back to the state with no purse loaded: both choosers refilled, the totals
// read again, the boxes of the purse empty.
void OperationsWindow::refreshRegisters()
{
    following_->shown();
    // The boxes are emptied with no undo step of their own (setText, not clear): Ctrl+Z in
    // them then takes back the last operation.
    Combo1->clear();
    // Emptied before the data file is opened, so a failed read leaves empty lists and not outdated
    // ones.
    R2->clear();
    T1->setText(QString());
    T3->setText(QString());
    {
        data::Opening db;
        ui::fillChooser(R2, books::accountList(db));
        ui::fillChooser(Combo1, books::purseList(db));
        T10->setText(books::purseTotal(db).text());
        T11->setText(books::bankFigure(db).text());
        T1->setText(QString());
        T3->setText(QString());
        T4->setText(QString());
        T14->setText(QString());
    }
    // Reached only when all reads succeeded; from here on receiptPlace asks for a purse to be
    // loaded again.
    Combo1->setEnabled(true);
}

void OperationsWindow::refreshMonthStats()
{
    following_->shown();
    showMonthStats(readMonthStats());
    BudgetLeft->setText(readBudgetLeft());
}

// Returns finished texts, so enterReceipt can read them inside its action and show them after the
// data file is closed.
OperationsWindow::MonthStats OperationsWindow::readMonthStats() const
{
    data::Opening db;
    const books::MonthStatistics stats = books::monthStatistics(db, data::today());
    // Filled by position: the order must match the fields of MonthStats.
    return {stats.bankOfMonth.text(), stats.expensesOfMonth.text(), stats.bankOfPrevious.text(),
            stats.expensesOfPrevious.text()};
}

void OperationsWindow::showMonthStats(const MonthStats& stats)
{
    S1->setText(stats.bankOfMonth);
    S2->setText(stats.expensesOfMonth);
    S3->setText(stats.bankOfPrevious);
    S4->setText(stats.expensesOfPrevious);
}

void OperationsWindow::SetPurseBalance(const books::ExpenseEntered& entered)
{
    T4->setText(entered.purseBalance.text());
    T10->setText(entered.purseTotal.text());
}

// Reads the balance back from the data. With no purse chosen, or no balance stored, T4 is left
// alone; T10 is set in either case.
void OperationsWindow::showStoredPurseBalance()
{
    data::Opening db;
    if (const std::optional<qint64> code = chosenPurse()) {
        if (const std::optional<data::Money> balance = books::purseBalance(db, *code))
            T4->setText(balance->text());
    }
    T10->setText(books::purseTotal(db).text());
}

std::optional<qint64> OperationsWindow::chosenPurse() const
{
    return ui::chosenCode(Combo1);
}

void OperationsWindow::reportNoPurseChosen()
{
    info(texts::kError(), texts::kNoPurseChosen());
}

}  // namespace saldiro::operations
