/*
 * Turns figures of the books into MemoryTables. The column names are translated texts that serve
 * both as headings and as the keys by which a row's cells are filled, so columns and setters have
 * to take them from the same functions. Details and tag sums go through tableOf(); the yearly
 * table is put together by addYearlyRow(), since its months form a run of columns and it ends with
 * a totals row.
 */
#include "FigureTables.h"

#include "AnalyticsTexts.h"

#include "data/Values.h"
#include <QCoreApplication>

namespace saldiro::analytics {
namespace {

// A function rather than a constant, so the translation is looked up at each call, when a
// translator may already be installed.
QString kAccount()
{
    return QCoreApplication::translate("FigureTables", "Счет");
}
// Has to differ from kAccount(): columnOf() finds the first column of a name, so a second one with
// the same name would never be filled.
QString kAccounts()
{
    return QCoreApplication::translate("FigureTables", "Счета");
}
QString kTotal()
{
    return QCoreApplication::translate("FigureTables", "ИТОГО");
}
QString kDate()
{
    return QCoreApplication::translate("FigureTables", "Дата");
}
QString kAmount()
{
    return QCoreApplication::translate("FigureTables", "Сумма");
}
QString kComment()
{
    return QCoreApplication::translate("FigureTables", "Комментарий");
}
QString kPurse()
{
    return QCoreApplication::translate("FigureTables", "Кошелек");
}
QString kNumber()
{
    return QCoreApplication::translate("FigureTables", "N_операции");
}
QString kNote()
{
    return QCoreApplication::translate("FigureTables", "Примечание");
}
QString kTag()
{
    return QCoreApplication::translate("FigureTables", "Тег");
}
QString kCount()
{
    return QCoreApplication::translate("FigureTables", "Операций");
}

// A table of these named columns with one row per figure, which `fill` sets by the columns' names.
template <typename Figure, typename Fill>
std::unique_ptr<MemoryTable> tableOf(QList<Column> columns, const QList<Figure>& figures, Fill fill)
{
    // The table is made first because a row keeps a pointer to it for finding columns. The rows
    // keep the order of the figures.
    auto table = std::make_unique<MemoryTable>(std::move(columns));
    for (const Figure& figure : figures) {
        MemoryTable::Row row = table->newRow();
        fill(row, figure);
        table->save(std::move(row));
    }
    return table;
}

QList<Column> yearlyColumns()
{
    QList<Column> columns{{kAccount(), ColumnKind::Text, 20, false, 2000}};
    for (const QString& month : data::monthNames())
        columns.append({month, ColumnKind::Currency});
    columns.append({kAccounts(), ColumnKind::Text, 20, false, 2000});
    // Stays last: showMonthAndTotal() takes the last column as the year's total.
    columns.append({kTotal(), ColumnKind::Currency});
    return columns;
}

void addYearlyRow(MemoryTable& table, const QString& text, const books::MonthAmounts& months)
{
    MemoryTable::Row row = table.newRow();
    row.setText(kAccount(), text).setText(kAccounts(), text);
    const QStringList names = data::monthNames();
    // The amount at index 0 goes under the first month name, so names and amounts must run in the
    // same order, with twelve of each.
    for (int m = 0; m < 12; ++m)
        row.setMoney(data::monthNames()[m], months[m]);
    row.setMoney(kTotal(), books::yearTotal(months));
    table.save(std::move(row));
}

// Operation numbers are whole numbers in a currency column.
data::Currency numberCell(qint64 number)
{
    // Amounts are kept in ten-thousandths: operation 152 becomes 1520000, which text() divides
    // back to 152 in a whole-number column.
    return data::Currency::fromTenThousandths(number * 10000);
}

}  // namespace

std::unique_ptr<MemoryTable> makeYearlyTable(const books::YearlyTable& figures)
{
    auto table = std::make_unique<MemoryTable>(yearlyColumns());
    for (const books::AccountYear& account : figures.accounts)
        addYearlyRow(*table, data::codeNameItem(account.code, account.name), account.months);
    // Added even when there are no accounts, so the table never comes out empty.
    addYearlyRow(*table, texts::kTotalsRow(), figures.monthTotals);
    return table;
}

std::unique_ptr<MemoryTable> makeReceiptsTable(const QList<books::ReceiptRow>& rows)
{
    return tableOf({{kDate(), ColumnKind::Date},
                    {kAmount(), ColumnKind::Currency},
                    {kComment(), ColumnKind::Text, 100, false, 3500},
                    {kNumber(), ColumnKind::Currency, 0, true, 1200}},
                   rows, [](MemoryTable::Row& row, const books::ReceiptRow& receipt) {
                       // An invalid date or a missing amount leaves its cell without a value. The
                       // setters find columns by name, so their order here is free.
                       row.setDate(kDate(), receipt.date)
                           .setMoney(kAmount(), receipt.amount)
                           .set(kComment(), receipt.comment)
                           .set(kNumber(), numberCell(receipt.number));
                   });
}

std::unique_ptr<MemoryTable> makeExpensesTable(const QList<books::ExpenseRow>& rows)
{
    return tableOf({{kDate(), ColumnKind::Date},
                    {kAmount(), ColumnKind::Currency},
                    {kComment(), ColumnKind::Text, 100, false, 3500},
                    {kPurse(), ColumnKind::Text, 100, false, 1500},
                    {kNumber(), ColumnKind::Currency, 0, true, 1200},
                    {kNote(), ColumnKind::Text, 100, false, 3500}},
                   rows, [](MemoryTable::Row& row, const books::ExpenseRow& expense) {
                       row.setDate(kDate(), expense.date)
                           .setMoney(kAmount(), expense.amount)
                           .set(kComment(), expense.comment)
                           .set(kPurse(), expense.purse)
                           .set(kNumber(), numberCell(expense.number))
                           .set(kNote(), expense.note);
                   });
}

// Nothing is sorted here: the rows keep the order of the list, so the caller has to pass the
// largest sum first.
std::unique_ptr<MemoryTable> makeTagSumsTable(const QList<books::TagSum>& sums)
{
    return tableOf({{kTag(), ColumnKind::Text, 255, false, 3000},
                    {kAmount(), ColumnKind::Currency, 0, false, 1800},
                    {kCount(), ColumnKind::Currency, 0, true, 1300}},
                   sums, [](MemoryTable::Row& row, const books::TagSum& sum) {
                       row.setText(kTag(), sum.tag).setMoney(kAmount(), sum.sum).set(kCount(), numberCell(sum.count));
                   });
}

}  // namespace saldiro::analytics
