// The window's refresh procedures: lists and money figures, month statistics, the balance
// of the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QComboBox>
#include <QLineEdit>

namespace saldiro::operations {
namespace {

QVariant numberOrZero(const QVariant& value)
{
    return value.isNull() ? QVariant(0.0) : value;
}

// The one value of a one-row sum; a sum over no rows is null and counts as 0.
QVariant sumOf(data::Statement&& st, const char* alias)
{
    QVariant sum(0.0);
    while (st.next())
        sum = numberOrZero(st.value(alias));
    return sum;
}

// The sums of one month, as date ranges so that the covering indexes Bills(F1, F2, F3)
// and Bank(F1, F2) answer them without reading a row.
QVariant expensesOfMonth(const data::Opening& db, const QDate& first)
{
    return sumOf(db.select("SELECT SUM(F3) AS SUM1 FROM Bills WHERE F1 >= ? AND F1 < ?", {first, first.addMonths(1)}),
                 "SUM1");
}

QVariant bankOfMonth(const data::Opening& db, const QDate& first)
{
    return sumOf(db.select("SELECT SUM(F2) AS SUM1 FROM Bank WHERE F1 >= ? AND F1 < ?", {first, first.addMonths(1)}),
                 "SUM1");
}

QVariant purseTotal(const data::Opening& db)
{
    return sumOf(db.select("SELECT SUM(F1) AS SUMP FROM Purse"), "SUMP");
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

void OperationsWindow::refreshRegisters()
{
    Combo1->clear();
    R2->clear();
    T1->clear();
    T3->clear();
    {
        data::Opening db;
        auto accounts = db.select("SELECT * FROM Bills_Dict ORDER By F0");
        while (accounts.next())
            R2->addItem(data::CodeNameItem(accounts.value("F0"), accounts.value("F1")));
        auto purses = db.select("SELECT * FROM Purse_Dict ORDER By F0");
        while (purses.next())
            Combo1->addItem(data::CodeNameItem(purses.value("F0"), purses.value("F1")));
        // A filled list chooses its first item by itself; after a refresh nothing is chosen.
        R2->setCurrentIndex(-1);
        Combo1->setCurrentIndex(-1);

        T10->setText(data::NumberText(purseTotal(db)));
        const auto remainder = data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
        const double bank = remainder ? numberOrZero(*remainder).toDouble() : 0.0;
        T11->setText(data::NumberText(bank - data::NumberOf(T10->text()).value_or(0.0)));
        T1->clear();
        T3->clear();
        T4->clear();
        T14->clear();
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
    const QDate current(today.year(), today.month(), 1);
    const QDate previous = current.addMonths(-1);  // January: December of the year before
    return {data::NumberText(bankOfMonth(db, current)), data::NumberText(expensesOfMonth(db, current)),
            data::NumberText(bankOfMonth(db, previous)), data::NumberText(expensesOfMonth(db, previous))};
}

void OperationsWindow::showMonthStats(const MonthStats& stats)
{
    S1->setText(stats.bankOfMonth);
    S2->setText(stats.expensesOfMonth);
    S3->setText(stats.bankOfPrevious);
    S4->setText(stats.expensesOfPrevious);
}

void OperationsWindow::SetPurseBalance()
{
    data::Opening db;
    const std::optional<qint64> code = chosenPurse();
    // The expense entry checks both before it writes anything.
    const std::optional<double> shown = T4->text().isEmpty() ? std::optional<double>(0.0) : data::NumberOf(T4->text());
    if (!code || !shown)
        throw data::ActionAborted{};
    db.run("DELETE FROM Purse WHERE F0 = ?", {*code});
    if (T4->text().isEmpty())
        T4->setText(QStringLiteral("0"));
    db.run("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {*code, data::RoundAmount(*shown)});
    T10->setText(data::NumberText(purseTotal(db)));
}

void OperationsWindow::showStoredPurseBalance()
{
    data::Opening db;
    if (const std::optional<qint64> code = chosenPurse()) {
        auto rows = db.select("SELECT F1 FROM Purse WHERE F0 = ?", {*code});
        while (rows.next())
            T4->setText(data::NumberText(rows.value("F1")));
    }
    T10->setText(data::NumberText(purseTotal(db)));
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
