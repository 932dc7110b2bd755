#include "FigureTables.h"

#include "AnalyticsTexts.h"

#include "data/Values.h"
#include <QCoreApplication>

namespace saldiro::analytics {
namespace {

QString kAccount()
{
    return QCoreApplication::translate("FigureTables", "Счет");
}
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

QList<Column> yearlyColumns()
{
    QList<Column> columns{{kAccount(), ColumnKind::Text, 20, false, 2000}};
    for (const QString& month : data::monthNames())
        columns.append({month, ColumnKind::Currency});
    columns.append({kAccounts(), ColumnKind::Text, 20, false, 2000});
    columns.append({kTotal(), ColumnKind::Currency});
    return columns;
}

void addYearlyRow(MemoryTable& table, const QString& text, const books::MonthAmounts& months)
{
    MemoryTable::Row row = table.newRow();
    row.setText(kAccount(), text).setText(kAccounts(), text);
    const QStringList names = data::monthNames();
    for (int m = 0; m < 12; ++m)
        row.setMoney(data::monthNames()[m], months[m]);
    row.setMoney(kTotal(), books::yearTotal(months));
    table.save(std::move(row));
}

// Operation numbers are whole numbers in a currency column.
data::Currency numberCell(qint64 number)
{
    return data::Currency::fromTenThousandths(number * 10000);
}

}  // namespace

std::unique_ptr<MemoryTable> makeYearlyTable(const books::YearlyTable& figures)
{
    auto table = std::make_unique<MemoryTable>(yearlyColumns());
    for (const books::AccountYear& account : figures.accounts)
        addYearlyRow(*table, data::codeNameItem(account.code, account.name), account.months);
    addYearlyRow(*table, texts::kTotalsRow(), figures.monthTotals);
    return table;
}

std::unique_ptr<MemoryTable> makeReceiptsTable(const QList<books::ReceiptRow>& rows)
{
    auto table = std::make_unique<MemoryTable>(QList<Column>{
        {kDate(), ColumnKind::Date},
        {kAmount(), ColumnKind::Currency},
        {kComment(), ColumnKind::Text, 100, false, 3500},
        {kNumber(), ColumnKind::Currency, 0, true, 1200},
    });
    for (const books::ReceiptRow& receipt : rows) {
        MemoryTable::Row row = table->newRow();
        row.setDate(kDate(), receipt.date)
            .setMoney(kAmount(), receipt.amount)
            .set(kComment(), receipt.comment)
            .set(kNumber(), numberCell(receipt.number));
        table->save(std::move(row));
    }
    return table;
}

std::unique_ptr<MemoryTable> makeExpensesTable(const QList<books::ExpenseRow>& rows)
{
    auto table = std::make_unique<MemoryTable>(QList<Column>{
        {kDate(), ColumnKind::Date},
        {kAmount(), ColumnKind::Currency},
        {kComment(), ColumnKind::Text, 100, false, 3500},
        {kPurse(), ColumnKind::Text, 100, false, 1500},
        {kNumber(), ColumnKind::Currency, 0, true, 1200},
        {kNote(), ColumnKind::Text, 100, false, 3500},
    });
    for (const books::ExpenseRow& expense : rows) {
        MemoryTable::Row row = table->newRow();
        row.setDate(kDate(), expense.date)
            .setMoney(kAmount(), expense.amount)
            .set(kComment(), expense.comment)
            .set(kPurse(), expense.purse)
            .set(kNumber(), numberCell(expense.number))
            .set(kNote(), expense.note);
        table->save(std::move(row));
    }
    return table;
}

}  // namespace saldiro::analytics

namespace saldiro::analytics {

std::unique_ptr<MemoryTable> makeTagSumsTable(const QList<books::TagSum>& sums)
{
    const QString tag = QCoreApplication::translate("FigureTables", "Тег");
    const QString count = QCoreApplication::translate("FigureTables", "Операций");
    auto table = std::make_unique<MemoryTable>(QList<Column>{{tag, ColumnKind::Text, 255, false, 3000},
                                                             {kAmount(), ColumnKind::Currency, 0, false, 1800},
                                                             {count, ColumnKind::Currency, 0, true, 1300}});
    for (const books::TagSum& sum : sums) {
        MemoryTable::Row row = table->newRow();
        row.setText(tag, sum.tag).set(kAmount(), sum.sum.currency()).set(count, numberCell(sum.count));
        table->save(std::move(row));
    }
    return table;
}

}  // namespace saldiro::analytics
