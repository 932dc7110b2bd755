// The window's refresh procedures: lists and money figures, month statistics, the balance
// of the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Expenses.h"
#include "books/Lists.h"
#include "books/Purses.h"
#include "books/Remainder.h"
#include "books/Sums.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QComboBox>
#include <QLineEdit>

namespace saldiro::operations {
namespace {

// Fills a chooser that shows nothing chosen afterwards (a filled list would choose its first
// item by itself).
void fill(QComboBox* chooser, const QStringList& items)
{
    chooser->clear();
    chooser->addItems(items);
    chooser->setCurrentIndex(-1);
}

}  // namespace

void OperationsWindow::RefreshRegisters()
{
    data::runAction([this] { refreshRegisters(); });
}

void OperationsWindow::RefreshMonthStats()
{
    data::runAction([this] { refreshMonthStats(); });
}

void OperationsWindow::setAccountItems(const QStringList& items)
{
    fill(R2, items);
}

void OperationsWindow::refreshRegisters()
{
    // The boxes are emptied with no undo step of their own (setText, not clear): Ctrl+Z in
    // them then takes back the last operation.
    Combo1->clear();
    R2->clear();
    T1->setText(QString());
    T3->setText(QString());
    {
        data::Opening db;
        fill(R2, books::accountItems(db));
        fill(Combo1, books::purseItems(db));
        T10->setText(data::NumberText(books::purseTotal(db)));
        // "В банке" is the remainder minus the number shown as the money in purses.
        T11->setText(data::NumberText(
            data::RoundAmount(books::remainder(db) - data::NumberOf(T10->text()).value_or(0.0))));
        T1->setText(QString());
        T3->setText(QString());
        T4->setText(QString());
        T14->setText(QString());
    }
    Combo1->setEnabled(true);
}

void OperationsWindow::refreshMonthStats()
{
    showMonthStats(readMonthStats());
}

OperationsWindow::MonthStats OperationsWindow::readMonthStats() const
{
    data::Opening db;
    const QDate today = data::today();
    const QDate previous = today.addMonths(-1);  // January: December of the year before
    const books::DateRange current = books::monthRange({today.month(), today.year()});
    const books::DateRange before = books::monthRange({previous.month(), previous.year()});
    // Sums of doubles carry noise below the cent: shown in cents.
    const auto shown = [](double sum) { return data::NumberText(data::RoundAmount(sum)); };
    return {shown(books::bankSum(db, current)), shown(books::expenseSum(db, current)), shown(books::bankSum(db, before)),
            shown(books::expenseSum(db, before))};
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
    T4->setText(data::NumberText(entered.purseBalance));
    T10->setText(data::NumberText(entered.purseTotal));
}

void OperationsWindow::showStoredPurseBalance()
{
    data::Opening db;
    if (const std::optional<qint64> code = chosenPurse()) {
        if (const std::optional<double> balance = books::purseBalance(db, *code))
            T4->setText(data::NumberText(*balance));
    }
    T10->setText(data::NumberText(books::purseTotal(db)));
}

std::optional<qint64> OperationsWindow::chosenPurse() const
{
    if (Combo1->currentIndex() < 0)
        return std::nullopt;
    return data::CodeOf(Combo1->currentText());
}

void OperationsWindow::reportNoPurseChosen()
{
    info(texts::kError, texts::kNoPurseChosen);
}

}  // namespace saldiro::operations
