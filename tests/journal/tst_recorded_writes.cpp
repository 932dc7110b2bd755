// Writes that cannot forget their history: every action of books/ run under the watch of the
// engine's changes, which fails an action that changed a row of a table undo covers without
// noting it; a write added without its record is caught and rolled back.

#include "WriteWatch.h"

#include "support/TestData.h"
#include "support/MoneyLiterals.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/BankOperations.h"
#include "books/Budget.h"
#include "books/Clearing.h"
#include "books/Conversions.h"
#include "books/Deletions.h"
#include "books/DueOperations.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/HistoryTables.h"
#include "books/OperationEdits.h"
#include "books/Purses.h"
#include "books/Receipts.h"
#include "books/RecycleBin.h"
#include "books/Recording.h"
#include "books/Settings.h"
#include "books/statements/ImportRules.h"
#include "books/statements/Presets.h"
#include "books/statements/UserPresets.h"
#include "data/Opening.h"

#include <functional>

using namespace saldiro;
using namespace saldiro::testing;
using saldiro::testing::TestData;
using saldiro::testing::UnrecordedWrite;
using saldiro::testing::WriteWatch;

using Action = std::function<void(const data::Opening&)>;
// An Action travels through QTest's data tables, so addColumn and QFETCH need it as a type
// QVariant can hold. Without this declaration the "action" columns would not compile.
Q_DECLARE_METATYPE(Action)

namespace {

// Runs `action` as the program does; the rows the watch refused, or nothing.
std::optional<QString> refusedRows(const Action& action)
{
    // Only UnrecordedWrite is turned into a result. Any other exception leaves this function and
    // fails the test, so an action that breaks for another reason is not taken for a refusal. The
    // Opening lives inside the try, so it is already gone when the handler runs, and a caller that
    // reads the books afterwards meets no action still open.
    try {
        // One Opening with one commit is what the tests count as one action, however many calls
        // `action` makes on it.
        data::Opening db;
        action(db);
        db.commit();
    } catch (const UnrecordedWrite& refused) {
        return refused.rows;
    }
    return std::nullopt;
}

// Every row of the tables undo covers and of the history.
QList<QVariantList> storedRows(TestData& data)
{
    // The rows of one table after another go into a single list without the table's name. Two
    // snapshots can still be compared, because the tables come in a fixed order and the rows
    // within each are sorted. The rowid is selected by name since `*` may leave it out; with it, a
    // row deleted and inserted again under another number counts as a difference.
    QList<QVariantList> rows;
    for (std::string_view table : books::kRecordedTables)
        rows += data.rows(("SELECT rowid, * FROM " + std::string(table) + " ORDER BY rowid").c_str());
    rows += data.rows("SELECT * FROM History ORDER BY F0");
    rows += data.rows("SELECT F0, F1, F2, F3 FROM History_Rows ORDER BY F0, F1, F2, F3");
    return rows;
}

// A few rows of every kind, so that each action has something to change.
void fillBooks(TestData& data)
{
    data.addAccount(7, QStringLiteral("Еда"));
    data.addAccount(8, QStringLiteral("Дом"));
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.addPurse(2, QStringLiteral("Карта"), 100.0);
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.addBank(QDate(2006, 3, 2), -50.0, QStringLiteral("Снятие"));
    data.addExpense(QDate(2006, 3, 3), 7, 25.0, QStringLiteral("Хлеб"), QStringLiteral("к чаю"), 1);
    data.addExpense(QDate(2006, 3, 4), 8, 40.0, QStringLiteral("Лампа"), {}, 2);
    // 1000 - 50 - 25 - 40 = 885: the bank rows and both expenses. The 500 and 100 in the purses
    // take no part in it.
    data.setRemainder(1000.0 - 50.0 - 25.0 - 40.0);
    // A regular expense of bread on the first of every month.
    // Numbered by the engine (1 in fresh books), as the program adds it: a number given here
    // would leave the server's counter behind.
    data.exec("INSERT INTO Schedule (F1, F2, F3, F4, F5, F6) VALUES (3, 'Хлеб', 25, 7, 1, 0)");
    // The leading 1 repeats the number the engine gave the Schedule row just above, so that row
    // must stay the first one inserted. The regular operation actions below name it as 1 too.
    data.exec("INSERT INTO ScheduleRule (F0, F1, F2, F3, F4, F5, F6) VALUES (1, '2006-03-01', 3, 1, 0, NULL, NULL)");
    // Only account 7 gets a budget here. The budget actions on 7 therefore meet an existing row,
    // while the one on account 8 starts from none.
    data.exec("INSERT INTO Budget (F0, F1, F2, F3) VALUES (7, 0, 300.0, 0)");
}

books::Receipt twoPartReceipt()
{
    // The total equals the sum of the parts, 1000 + 2000 = 3000 kopecks. Whoever adds a part must
    // raise the total with it, as the "receipt edited" action does.
    return {QDate(2006, 3, 8), 1, data::Money::fromKopecks(3000),
            {{7, data::Money::fromKopecks(1000), QStringLiteral("Молоко"), {}},
             {8, data::Money::fromKopecks(2000), QStringLiteral("Мыло"), QStringLiteral("#дом")}}};
}

qint64 firstExpense(TestData& data)
{
    return data.scalar("SELECT min(F0) FROM Bills").toLongLong();
}

}  // namespace

// QTest runs each `_data` slot first and then its test once per row. Every run builds its own
// TestData and fills it anew, so no row sees what another one changed.
class RecordedWritesTest : public QObject {
    Q_OBJECT
private slots:
    void aWriteWithoutItsRecordFailsTheAction_data();
    void aWriteWithoutItsRecordFailsTheAction();
    void everyActionRecordsWhatItChanges_data();
    void everyActionRecordsWhatItChanges();
    void theLoginPasswordAndTheBackupDateAreNoActions();
};

void RecordedWritesTest::aWriteWithoutItsRecordFailsTheAction_data()
{
    // The "rows" column is the exact text of the refusal: table name and number, joined by commas
    // when there are several. The number is not the value of F0: the update of Cur where F0 is 2
    // expects "Cur 1", and the account added with F0 = 9 expects "Bills_Dict 3".
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("rows");
    QTest::newRow("rates updated without their record")
        << Action([](const data::Opening& db) { db.run("UPDATE Cur SET F1 = 31.5 WHERE F0 = 2"); })
        << QStringLiteral("Cur 1");
    QTest::newRow("expenses moved without their record")
        << Action([](const data::Opening& db) { db.run("UPDATE Bills SET F2 = 8 WHERE F2 = 7"); })
        << QStringLiteral("Bills 1");
    QTest::newRow("an account added without its record")
        << Action([](const data::Opening& db) { db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (9, 'Кино')"); })
        << QStringLiteral("Bills_Dict 3");
    // The DELETE has no WHERE and names no row, yet the refusal has to list both purses.
    QTest::newRow("a table emptied at once without its record")
        << Action([](const data::Opening& db) { db.run("DELETE FROM Purse"); })
        << QStringLiteral("Purse 2, Purse 3");
    QTest::newRow("an import rule saved without its record")
        << Action([](const data::Opening& db) { db.run("INSERT INTO ImportRule (F1, F2, F3) VALUES ('аптека', NULL, 7)"); })
        << QStringLiteral("ImportRule 1");
    // A recorded action does not cover a row it never noted.
    QTest::newRow("a write added to a recorded action")
        << Action([](const data::Opening& db) {
               // The rates are recorded, so only the purse may appear in the refusal. The rollback
               // still takes the whole action, the recorded rates included.
               books::storeRates(db, 30.0, 40.0);
               db.run("UPDATE Purse SET F1 = 0 WHERE F0 = 2");
           })
        << QStringLiteral("Purse 2");
    // An undo covers the rows of the entry it takes back, no others.
    QTest::newRow("a write added to an undo")
        << Action([](const data::Opening& db) {
               // The newest entry here is the money put into purse 1 by the test before the watch
               // began. The added write goes to the other purse on purpose: that entry does not
               // cover it, so undoing it cannot excuse the write.
               books::undoLast(db);
               db.run("UPDATE Purse SET F1 = 0 WHERE F0 = 2");
           })
        << QStringLiteral("Purse 2");
}

void RecordedWritesTest::aWriteWithoutItsRecordFailsTheAction()
{
    QFETCH(Action, action);
    QFETCH(QString, rows);
    TestData data;
    fillBooks(data);
    {
        // Gives the undo row an entry to take back. It is committed before the watch exists, so it
        // is not counted among the checked actions, and before the snapshot, so it belongs to the
        // state that must survive.
        data::Opening db;
        books::purseOperation(db, 1, books::PurseDirection::Put, 10_rub);
        db.commit();
    }
    const QList<QVariantList> before = storedRows(data);
    WriteWatch watch;
    const std::optional<QString> refused = refusedRows(action);
    // QVERIFY2 leaves the test on failure, so the optional is never dereferenced empty on the next
    // line.
    QVERIFY2(refused.has_value(), "the write without its record was stored");
    QCOMPARE(*refused, rows);
    // Refused means rolled back: the books are as they were.
    QCOMPARE(storedRows(data), before);
    // A refused action counts as checked too, and exactly one ran under this watch.
    QCOMPARE(watch.actionsChecked(), 1);
}

void RecordedWritesTest::everyActionRecordsWhatItChanges_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("newEntry");  // or the newest one taken back
    // Most actions leave the undo list changed, so `newEntry` defaults to true; only "undo and
    // redo" passes false.
    const auto add = [](const char* name, Action action, bool newEntry = true) { QTest::newRow(name) << action << newEntry; };
    add("bank operation", [](const data::Opening& db) {
        books::enterBankOperation(db, QDate(2006, 3, 5), books::BankDirection::Deposit, 10_rub, QStringLiteral("Возврат"));
    });
    add("expense", [](const data::Opening& db) {
        books::enterExpense(db, {QDate(2006, 3, 5), 7, 12.5_rub, QStringLiteral("Сыр"), {}, 1});
    });
    add("purse operation", [](const data::Opening& db) { books::purseOperation(db, 2, books::PurseDirection::Take, 5_rub); });
    add("new purse", [](const data::Opening& db) { books::addPurse(db, QStringLiteral("Копилка")); });
    add("purse saved", [](const data::Opening& db) { books::savePurse(db, 1, QStringLiteral("Кошелек"), QStringLiteral("в столе")); });
    add("purse deleted", [](const data::Opening& db) { books::deletePurse(db, 2); });
    add("new account", [](const data::Opening& db) { books::addAccount(db, QStringLiteral("Кино")); });
    add("account renamed", [](const data::Opening& db) { books::renameAccount(db, 7, QStringLiteral("Продукты")); });
    add("expenses moved", [](const data::Opening& db) { books::moveExpenses(db, 7, 8); });
    add("rates", [](const data::Opening& db) { books::storeRates(db, 28.5, 34.25); });
    add("expense edited", [](const data::Opening& db) {
        books::editExpense(db, 1, {QDate(2006, 3, 6), 8, 30_rub, QStringLiteral("Батон"), {}, 2});
    });
    // The literal numbers in these actions rely on fresh books counting from 1: bank row 2 is the
    // withdrawal of 50, expense 1 the bread, expense 2 the lamp.
    add("bank edited", [](const data::Opening& db) { books::editBankOperation(db, 2, QDate(2006, 3, 2), -60_rub, QStringLiteral("Банкомат")); });
    add("operations deleted", [](const data::Opening& db) { books::deleteOperations(db, {{true, 1}, {false, 2}}); });
    // The sign turns with the kind of operation: the withdrawal stored as -50 becomes an expense
    // of 50, and in the next action the expense of 40 becomes a withdrawal of -40.
    add("withdrawal made an expense", [](const data::Opening& db) {
        books::convertToExpense(db, 2, {QDate(2006, 3, 2), 7, 50_rub, QStringLiteral("Банкомат"), {}, 1});
    });
    add("expense made a withdrawal", [](const data::Opening& db) { books::convertToBankOperation(db, 2, QDate(2006, 3, 4), -40_rub, QStringLiteral("Лампа")); });
    add("restored from the bin", [](const data::Opening& db) {
        // fillBooks deletes nothing, so the action fills the bin itself. The bin is read after
        // that on the same Opening, and both steps are checked as one action.
        books::deleteExpense(db, 1);
        books::restoreFromBin(db, books::binRows(db, 0, 10));
    });
    add("clearing", [](const data::Opening& db) { books::clearBooks(db); });
    add("receipt", [](const data::Opening& db) { books::enterReceipt(db, twoPartReceipt()); });
    add("receipt edited", [](const data::Opening& db) {
        const qint64 receipt = (books::enterReceipt(db, twoPartReceipt())).value().receipt;
        books::Receipt fields = twoPartReceipt();
        // The new part and the total grow by the same 100 kopecks: 1000 + 2000 + 100 = 3100.
        fields.parts.append({7, data::Money::fromKopecks(100), QStringLiteral("Соль"), {}});
        fields.total += data::Money::fromKopecks(100);
        books::editReceipt(db, receipt, fields);
    });
    add("receipt deleted and restored", [](const data::Opening& db) {
        const qint64 receipt = (books::enterReceipt(db, twoPartReceipt())).value().receipt;
        books::deleteReceipt(db, receipt);
        books::restoreFromBin(db, books::binRows(db, 0, 1));
    });
    add("undo of the newest action", [](const data::Opening& db) { books::undoLast(db); });
    // The redo puts back the entry the undo took away, so the list ends equal to the one read
    // before the action; hence false.
    add("undo and redo", [](const data::Opening& db) {
        books::undoLast(db);
        books::redoNext(db);
    }, false);
    add("budget changed", [](const data::Opening& db) {
        books::setBudget(db, {7, std::nullopt}, data::Money::fromRoubles(350));
    });
    add("month's own budget", [](const data::Opening& db) {
        books::setBudget(db, {8, books::BudgetMonth{2006, 3}}, data::Money::fromRoubles(80));
    });
    add("budget removed", [](const data::Opening& db) { books::removeBudget(db, {7, std::nullopt}); });
    add("budget carried over", [](const data::Opening& db) { books::setCarryOver(db, 7, true); });
    add("account deleted with its budget", [](const data::Opening& db) {
        // The bread expense still belongs to account 7. Moving it to 8 first leaves the deletion
        // an account without expenses, but with its budget of 300.
        books::moveExpenses(db, 7, 8);
        books::deleteAccount(db, 7);
    });
    add("import rule saved", [](const data::Opening& db) { statements::saveImportRule(db, QStringLiteral("Аптека"), {}, 7); });
    // The mirror of the rule above: here the text is empty and the code is given.
    add("import rule by code saved", [](const data::Opening& db) { statements::saveImportRule(db, {}, QStringLiteral("5411"), 7); });
    add("column map saved", [](const data::Opening& db) {
        statements::saveUserPreset(db, statements::userColumnMap(QStringLiteral("Мой банк"), QStringLiteral("Дата"),
                                                                 QStringLiteral("Сумма"), QStringLiteral("Описание")));
    });
    // Shared by the actions that add and change a regular operation. Fields not set here keep the
    // defaults of ScheduleFields.
    const auto regular = [] {
        books::ScheduleFields fields;
        fields.kind = books::ScheduleKind::Deposit;
        fields.name = QStringLiteral("Зарплата");
        fields.amount = data::Money::fromRoubles(100);
        fields.rule.first = QDate(2006, 3, 5);
        return fields;
    };
    // Captured by value because the action runs later, in the test itself, when this function has
    // returned and its local `regular` is gone.
    add("regular operation added", [=](const data::Opening& db) { books::addSchedule(db, regular()); });
    add("regular operation changed", [=](const data::Opening& db) { books::changeSchedule(db, 1, regular()); });
    add("regular operation paused", [](const data::Opening& db) { books::pauseSchedule(db, 1, true); });
    add("regular operation deleted", [](const data::Opening& db) {
        // Skipping first means the deletion meets a regular operation that already has an
        // occurrence dealt with, not an untouched one.
        books::skipOccurrence(db, 1, QDate(2006, 3, 1));
        books::deleteSchedule(db, 1);
    });
    add("occurrence posted", [](const data::Opening& db) { books::postOccurrence(db, 1, QDate(2006, 3, 1)); });
    add("occurrence skipped", [](const data::Opening& db) { books::skipOccurrence(db, 1, QDate(2006, 3, 1)); });
    add("occurrence postponed, then posted", [](const data::Opening& db) {
        // An occurrence is known by the date its rule gives it. Though moved to March 20, it is
        // still posted below as the one of March 1.
        books::postponeOccurrence(db, 1, QDate(2006, 3, 1), QDate(2006, 3, 20), QDate(2006, 3, 15));
        books::postOccurrence(db, 1, QDate(2006, 3, 1));
    });
    add("several calls as one action", [](const data::Opening& db) {
        // The description and both operations share one Opening and one commit, so the watch must
        // count them as a single action.
        books::describeAction(db, QStringLiteral("Импорт выписки: 2 операций"));
        books::enterExpense(db, {QDate(2006, 3, 7), 8, 3_rub, QStringLiteral("Спички"), {}, 2});
        books::enterBankOperation(db, QDate(2006, 3, 7), books::BankDirection::Withdrawal, 7_rub, {});
    });
}

void RecordedWritesTest::everyActionRecordsWhatItChanges()
{
    QFETCH(Action, action);
    QFETCH(bool, newEntry);
    TestData data;
    fillBooks(data);
    // The actions are built before any books exist and can only name the expense by a literal 1.
    // This check fails early if the numbering ever starts elsewhere, before an action could miss
    // its row.
    QCOMPARE(firstExpense(data), 1);
    // Unlike in the test above, the watch begins before the preparing purse operation, which is
    // why two checked actions are expected below.
    WriteWatch watch;
    // An entry to take back first, for the undo rows.
    QVERIFY(!refusedRows([](const data::Opening& db) { books::purseOperation(db, 1, books::PurseDirection::Put, 10_rub); }));
    // Read after the preparing entry and before the action, so that any difference found at the
    // end comes from the action alone.
    const QList<QVariantList> history = data.rows("SELECT * FROM History ORDER BY F0");
    const std::optional<QString> refused = refusedRows(action);
    // `value_or` keeps the message valid when nothing was refused, since it may be built even if
    // the check passes.
    QVERIFY2(!refused, qPrintable(QStringLiteral("changed without a record: ") + refused.value_or(QString())));
    QCOMPARE(watch.actionsChecked(), 2);
    // The action was stored: a new entry of the undo list, or the newest one taken back (an undo and
    // its redo leave the list as it was).
    QCOMPARE(data.rows("SELECT * FROM History ORDER BY F0") != history, newEntry);
}

// These three writes must pass the watch though they leave no history entry: they are committed
// without a refusal, and the History table stays empty.
void RecordedWritesTest::theLoginPasswordAndTheBackupDateAreNoActions()
{
    TestData data;
    fillBooks(data);
    WriteWatch watch;
    QVERIFY(!refusedRows([](const data::Opening& db) { books::storeLoginPassword(db, QStringLiteral("stored form")); }));
    // Read before the password is removed again. It shows that the write really reached the books,
    // so passing the watch was not just a matter of nothing having changed.
    QCOMPARE(data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'").toString(), QStringLiteral("stored form"));
    QVERIFY(!refusedRows([](const data::Opening& db) { books::storeBackupDate(db, QDate(2006, 3, 15)); }));
    QVERIFY(!refusedRows([](const data::Opening& db) { books::removeLoginPassword(db); }));
    // All three were looked at by the watch and let through, not run outside it.
    QCOMPARE(watch.actionsChecked(), 3);
    // Neither is an entry of the undo list.
    QCOMPARE(data.count("History"), 0);
}

// The include of the moc output has to stay in this file: the class with Q_OBJECT is declared in a
// .cpp, so its generated code needs that declaration above it.
SALDIRO_TEST_MAIN(RecordedWritesTest)

#include "tst_recorded_writes.moc"
