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
#include <QLineEdit>

namespace saldiro::operations {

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

void OperationsWindow::refreshRegisters()
{
    following_->shown();
    // The boxes are emptied with no undo step of their own (setText, not clear): Ctrl+Z in
    // them then takes back the last operation.
    Combo1->clear();
    R2->clear();
    T1->setText(QString());
    T3->setText(QString());
    {
        data::Opening db;
        ui::fillChooser(R2, books::accountList(db));
        ui::fillChooser(Combo1, books::purseList(db));
        T10->setText(data::numberText(books::purseTotal(db)));
        T11->setText(data::numberText(books::bankFigure(db)));
        T1->setText(QString());
        T3->setText(QString());
        T4->setText(QString());
        T14->setText(QString());
    }
    Combo1->setEnabled(true);
}

void OperationsWindow::refreshMonthStats()
{
    following_->shown();
    showMonthStats(readMonthStats());
}

OperationsWindow::MonthStats OperationsWindow::readMonthStats() const
{
    data::Opening db;
    const books::MonthStatistics stats = books::monthStatistics(db, data::today());
    return {data::numberText(stats.bankOfMonth), data::numberText(stats.expensesOfMonth),
            data::numberText(stats.bankOfPrevious), data::numberText(stats.expensesOfPrevious)};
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
    T4->setText(data::numberText(entered.purseBalance));
    T10->setText(data::numberText(entered.purseTotal));
}

void OperationsWindow::showStoredPurseBalance()
{
    data::Opening db;
    if (const std::optional<qint64> code = chosenPurse()) {
        if (const std::optional<double> balance = books::purseBalance(db, *code))
            T4->setText(data::numberText(*balance));
    }
    T10->setText(data::numberText(books::purseTotal(db)));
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
