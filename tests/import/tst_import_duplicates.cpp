// No duplicates: the same statement twice imports nothing the second time, an overlapping one
// only its new rows, and equal rows of one day are each imported once.

#include "ImportChecks.h"
#include "support/TestMain.h"

#include "books/History.h"
#include "books/import/ImportPlan.h"
#include "books/import/ImportRules.h"
#include "books/import/StatementReader.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

constexpr qint64 kPurse = 3;

QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

struct Imported {
    int imported = 0;
    int duplicates = 0;
};

// One import as the window does it: plan, write the chosen rows, commit. The user may tick
// the not-completed rows too.
Imported importStatement(const statements::Statement& statement, std::optional<qint64> purse = kPurse,
                         bool tickNotCompleted = false)
{
    Imported result;
    data::Opening db;
    statements::ImportPlan plan = statements::planImport(db, statement);
    for (statements::PlannedRow& planned : plan.rows) {
        if (tickNotCompleted && planned.row.state == statements::RowState::NotCompleted && planned.importable())
            planned.chosen = true;
    }
    const auto done = statements::importPlan(db, plan, purse);
    result.imported = std::get<statements::ImportDone>(done).imported;
    result.duplicates = plan.duplicates;
    db.commit();
    return result;
}

statements::Statement generic(const QStringList& lines)
{
    return statements::readStatement((QStringLiteral("Дата;Сумма;Описание\n") + lines.join(u'\n')).toUtf8());
}

// The card layout: a status other than OK marks a row as not completed.
statements::Statement card(const QStringList& statuses)
{
    QString text = QStringLiteral("Дата операции;Статус;Сумма платежа;MCC;Описание\n");
    for (const QString& status : statuses)
        text += QStringLiteral("07.03.2006 08:30:00;%1;-150,00;5814;Кофе\n").arg(status);
    return statements::readStatement(text.toUtf8());
}

}  // namespace

class ImportDuplicatesTest : public QObject {
    Q_OBJECT
private slots:
    void sameStatementTwiceImportsNothingTheSecondTime_data();
    void sameStatementTwiceImportsNothingTheSecondTime();
    void overlappingStatementImportsOnlyItsNewRows();
    void equalRowsOfOneDayAreEachImportedOnce();
    void aNotCompletedRowKeepsTheCompletedRowsFingerprints();
    void failedImportWritesNothing();
    void oneUndoTakesTheImportBackAndItCanBeImportedAgain();
};

void ImportDuplicatesTest::sameStatementTwiceImportsNothingTheSecondTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");  // completed, readable rows
    QTest::newRow("card CSV") << fixture("card-mcc-1251.csv") << 5;
    QTest::newRow("OFX with FITID") << fixture("statement-sgml-1251.ofx") << 3;
    QTest::newRow("QIF") << fixture("statement-utf8.qif") << 2;
}

void ImportDuplicatesTest::sameStatementTwiceImportsNothingTheSecondTime()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    {
        data::Opening db;
        statements::saveImportRule(db, QString(), QStringLiteral("5411"), 7);
        statements::saveImportRule(db, QStringLiteral("булочная"), QString(), 7);
        statements::saveImportRule(db, QStringLiteral("мебельный"), QString(), 7);
        db.commit();
    }
    const statements::Statement statement = statements::readStatementFile(file);
    QVERIFY(statement.error.isEmpty());
    const Imported first = importStatement(statement);
    QCOMPARE(first.imported, rows);
    QCOMPARE(first.duplicates, 0);
    const qint64 bankRows = data.count("Bank");
    const qint64 expenseRows = data.count("Bills");
    QCOMPARE(bankRows + expenseRows, qint64(rows));
    QVERIFY(expenseRows > 0);
    testing::verifyBooksInvariant(data, kPurse);

    const Imported second = importStatement(statements::readStatementFile(file));
    QCOMPARE(second.imported, 0);
    QCOMPARE(second.duplicates, rows);
    QCOMPARE(data.count("Bank"), bankRows);
    QCOMPARE(data.count("Bills"), expenseRows);
    testing::verifyBooksInvariant(data, kPurse);
    QVERIFY(dialogs.shown().isEmpty());
}

void ImportDuplicatesTest::overlappingStatementImportsOnlyItsNewRows()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const Imported march = importStatement(generic({QStringLiteral("2006-03-01;-10,00;Автобус"),
                                                    QStringLiteral("2006-03-02;-20,00;Метро"),
                                                    QStringLiteral("2006-03-03;500,00;Зарплата")}));
    QCOMPARE(march.imported, 3);
    // The next statement repeats the last two days and brings two new ones.
    const Imported later = importStatement(generic({QStringLiteral("2006-03-02;-20,00;Метро"),
                                                    QStringLiteral("2006-03-03;500,00;Зарплата"),
                                                    QStringLiteral("2006-03-04;-30,00;Такси"),
                                                    QStringLiteral("2006-03-05;-20,00;Метро")}));
    QCOMPARE(later.imported, 2);
    QCOMPARE(later.duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(5));
    QCOMPARE(data.remainder(), 420.0);
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::equalRowsOfOneDayAreEachImportedOnce()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const QString coffee = QStringLiteral("2006-03-07;-150,00;Кофе");
    QCOMPARE(importStatement(generic({coffee, coffee})).imported, 2);
    QCOMPARE(importStatement(generic({coffee, coffee})).imported, 0);
    // A later statement of the same day holds a third cup.
    const Imported third = importStatement(generic({coffee, coffee, coffee}));
    QCOMPARE(third.imported, 1);
    QCOMPARE(third.duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(3));
    QCOMPARE(data.remainder(), -450.0);
}

void ImportDuplicatesTest::aNotCompletedRowKeepsTheCompletedRowsFingerprints()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const statements::Statement pendingFirst = card({QStringLiteral("WAITING"), QStringLiteral("OK")});
    QCOMPARE(pendingFirst.rows.size(), 2);
    QCOMPARE(pendingFirst.rows[0].state, statements::RowState::NotCompleted);
    QCOMPARE(importStatement(pendingFirst).imported, 1);
    // The waiting cup was declined: the next statement holds only the completed one, taken already.
    const Imported declined = importStatement(card({QStringLiteral("OK")}));
    QCOMPARE(declined.imported, 0);
    QCOMPARE(declined.duplicates, 1);
    // The user ticks the waiting cup; once it is done, a later statement finds both taken.
    QCOMPARE(importStatement(pendingFirst, kPurse, true).imported, 1);
    const Imported done = importStatement(card({QStringLiteral("OK"), QStringLiteral("OK")}));
    QCOMPARE(done.imported, 0);
    QCOMPARE(done.duplicates, 2);
    QCOMPARE(importStatement(pendingFirst, kPurse, true).duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(2));
    QCOMPARE(data.remainder(), -300.0);
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::failedImportWritesNothing()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Без остатка"), std::nullopt);
    data.addAccount(7, QStringLiteral("Продукты"));
    {
        data::Opening db;
        statements::saveImportRule(db, QStringLiteral("магазин"), QString(), 7);
        db.commit();
    }
    const statements::Statement statement =
        generic({QStringLiteral("2006-03-01;100,00;Возврат"), QStringLiteral("2006-03-02;-20,00;Книжный магазин")});
    {
        data::Opening db;
        const statements::ImportPlan plan = statements::planImport(db, statement);
        const auto done = statements::importPlan(db, plan, kPurse);
        QVERIFY(std::holds_alternative<statements::ImportRefusal>(done));
        QCOMPARE(std::get<statements::ImportRefusal>(done), statements::ImportRefusal::NoPurseBalance);
    }  // not committed
    QCOMPARE(data.count("Bank"), qint64(0));
    QCOMPARE(data.count("ImportSeen"), qint64(0));
    QCOMPARE(data.remainder(), 0.0);
}

void ImportDuplicatesTest::oneUndoTakesTheImportBackAndItCanBeImportedAgain()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const statements::Statement statement = statements::readStatementFile(fixture("statement-sgml-1251.ofx"));
    QCOMPARE(importStatement(statement).imported, 3);
    {
        data::Opening db;
        QCOMPARE(books::historyState(db).undo, QStringLiteral("Импорт выписки: 3 операций"));
        QCOMPARE(books::undoLast(db), std::optional<QString>(QStringLiteral("Импорт выписки: 3 операций")));
        db.commit();
    }
    QCOMPARE(data.count("Bank"), qint64(0));
    QCOMPARE(data.remainder(), 0.0);
    // Undone, the rows are new again; redone, they are duplicates again.
    {
        data::Opening db;
        QCOMPARE(statements::planImport(db, statement).duplicates, 0);
        QVERIFY(books::redoNext(db));
        QCOMPARE(statements::planImport(db, statement).duplicates, 3);
    }
    QCOMPARE(importStatement(statement).imported, 3);
    QCOMPARE(data.remainder(), 1000.0);
    testing::verifyBooksInvariant(data, kPurse);
}

SALDIRO_TEST_MAIN(ImportDuplicatesTest)
#include "tst_import_duplicates.moc"
