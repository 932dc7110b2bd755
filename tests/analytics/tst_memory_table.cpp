// The in-memory table behind the analytics grids: a well-behaved model whose cells are typed
// and shown in the locale's format.

#include "support/TestMain.h"

#include "analytics/MemoryTable.h"

#include <QAbstractItemModelTester>

using namespace saldiro;
using analytics::Column;
using analytics::ColumnKind;
using analytics::MemoryTable;

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot it
// is named after, so rename the two together.
class MemoryTableTest : public QObject {
    Q_OBJECT
private slots:
    void modelIsConsistentWhileRowsAreAdded();
    void cellsShowTheirKind_data();
    void cellsShowTheirKind();
};

namespace {

// The tests use these names and positions directly: the amount must stay at index 1, and the
// headers are compared in this order.
QList<Column> columns()
{
    return {{QStringLiteral("Дата"), ColumnKind::Date},
            {QStringLiteral("Сумма"), ColumnKind::Currency},
            {QStringLiteral("Комментарий"), ColumnKind::Text, 20},
            {QStringLiteral("N_операции"), ColumnKind::Currency, 0, true}};
}

}  // namespace

void MemoryTableTest::modelIsConsistentWhileRowsAreAdded()
{
    MemoryTable table(columns());
    // The tester is attached while the table is empty, so it watches each insertion. QtTest mode
    // turns a broken model rule into a test failure.
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 3; ++i) {
        MemoryTable::Row row = table.newRow();
        row.setDate(QStringLiteral("Дата"), QDate(2006, 3, i + 1)).setCurrency(QStringLiteral("Сумма"), 10.5 * i);
        table.save(std::move(row));
    }
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.columnCount(), 4);
    QStringList headers;
    for (int c = 0; c < table.columnCount(); ++c)
        headers << table.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{"Дата", "Сумма", "Комментарий", "N_операции"}));
    QVERIFY(!(table.flags(table.index(0, 0)) & Qt::ItemIsEditable));

    // The unique_ptr owns the copy and deletes it when the test ends.
    std::unique_ptr<MemoryTable> copy(table.copy(nullptr));
    QCOMPARE(copy->rowCount(), 3);
    // Row 2, column 1 is the last amount saved, 10.5 * 2 = 21.
    QCOMPARE(copy->text(2, 1), table.text(2, 1));
}

void MemoryTableTest::cellsShowTheirKind_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // Thousands are separated by U+00A0, so an expected text typed with an ordinary space would
    // not match.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("amount, two decimals, grouped") << "Сумма" << QVariant(137500.5) << ("137" + nbsp + "500,50");
    QTest::newRow("millions") << "Сумма" << QVariant(1234567.0) << ("1" + nbsp + "234" + nbsp + "567,00");
    QTest::newRow("negative amount") << "Сумма" << QVariant(-0.12) << "-0,12";
    QTest::newRow("negative, whole part grouped") << "Сумма" << QVariant(-10000.0) << ("-10" + nbsp + "000,00");
    // The double nearest to 2.005 lies slightly below it, so rounding the raw binary value would
    // give 2,00.
    QTest::newRow("half a cent rounds away from zero") << "Сумма" << QVariant(2.005) << "2,01";
    QTest::newRow("negative half a cent") << "Сумма" << QVariant(-0.005) << "-0,01";
    QTest::newRow("below half a cent") << "Сумма" << QVariant(0.0049) << "0,00";
    QTest::newRow("no amount") << "Сумма" << QVariant() << "";
    QTest::newRow("date") << "Дата" << QVariant(QDate(2006, 3, 15)) << "15.03.2006";
    QTest::newRow("no date") << "Дата" << QVariant() << "";
    // The column declares 20 and the text has 30 characters; nothing may be cut off.
    QTest::newRow("text longer than declared, kept whole")
        << "Комментарий" << QVariant(QString(30, u'ж')) << QString(30, u'ж');
    QTest::newRow("null text is empty") << "Комментарий" << QVariant() << "";
    // This column is also of the Currency kind, but its last flag makes the number appear without
    // grouping or decimals.
    QTest::newRow("operation number") << "N_операции" << QVariant(qint64(12345)) << "12345";
}

void MemoryTableTest::cellsShowTheirKind()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    MemoryTable table(columns());
    MemoryTable::Row row = table.newRow();
    // An invalid variant becomes a null QDate here, while the other two setters receive the
    // variant itself.
    if (column == u"Дата")
        row.setDate(column, value.toDate());
    else if (column == u"Комментарий")
        row.setText(column, value);
    else
        row.setCurrency(column, value);
    table.save(std::move(row));
    const QModelIndex index = table.index(0, table.columnOf(column));
    QCOMPARE(table.data(index).toString(), shown);
    // An empty amount or date has no value under ValueRole, but a text cell has a valid one even
    // when it was set from null.
    QCOMPARE(table.data(index, MemoryTable::ValueRole).isValid(), !shown.isEmpty() || column == u"Комментарий");
}

SALDIRO_TEST_MAIN(MemoryTableTest)
#include "tst_memory_table.moc"
