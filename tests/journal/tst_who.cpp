// Who made each action: the history's F4 on both engines, the upgrade of older books to it,
// and undo and redo when two people keep the books on one server.

#include "support/MoneyLiterals.h"
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/BankOperations.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "data/DataFileCheck.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/ServerSchema.h"
#include "data/Sqlite.h"

#include <QTest>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// Runs one piece of work as a single books action: opens the books, hands them to body, commits
// once body has returned, and gives back its result. The result is taken before the commit and
// outlives db, so a body must return a value that does not depend on the opening. A refused undo
// or redo comes back as an ordinary result, so the commit runs for it too.
template <typename Body>
auto inAction(Body&& body)
{
    try {
        data::Opening db;
        auto result = body(db);
        db.commit();
        return result;
    } catch (const data::FatalError& e) {
        // A FatalError from the opening, the body or the commit ends the whole test program here.
        // That is why callers can use the result directly, and why the function needs no return
        // value after the catch.
        qFatal("the action failed: %d %s", e.code, qPrintable(e.description));
    }
}

// Connects by way of connectToServer, not connectToBooksServer, so looking at the books this way
// does not upgrade them. The test that expects version 7 to survive a refused upgrade depends on
// that.
data::Connection owner()
{
    return data::Connection(data::connectToServer(TestData::testServer()));
}

// The choice of person stays in force until the next call, so the tests with two people call this
// before each change of hands.
void asPerson(const QString& name)
{
    TestData::asServerUser(name);
}

// The two engines keep the version in different places: the file in SQLite's user_version, the
// server in the Saldiro table. Without a row in that table the answer is 0, which no comparison
// here expects, so such books fail the test.
int booksVersion(TestData& data)
{
    if (TestData::testServer().isEmpty())
        return data.scalar("PRAGMA user_version").toInt();
    data::Connection admin = owner();
    data::Statement st = admin.prepare("SELECT F1 FROM Saldiro");
    return st.next() ? st.value(0).toInt() : 0;
}

// What the person does in the test's books (an account 1 "Еда" and a purse 1 exist).
void act(const QString& what)
{
    if (what == QLatin1String("expense")) {
        inAction([](const data::Opening& db) {
            return books::enterExpense(db, {QDate(2006, 3, 10), 1, 12_rub, QStringLiteral("Хлеб"), {}, 1});
        });
    } else if (what == QLatin1String("deposit")) {
        inAction([](const data::Opening& db) {
            return books::enterBankOperation(db, QDate(2006, 3, 10), books::BankDirection::Deposit, 50_rub, QStringLiteral("Зарплата"));
        });
    } else if (what == QLatin1String("account")) {
        // The counter lives as long as the program, so each account made here has a new name. In
        // the row where both people add an account, her name and his therefore differ.
        static int next = 0;
        inAction([](const data::Opening& db) { return books::addAccount(db, QStringLiteral("Счет %1").arg(++next)); });
    } else {
        // A misspelled action in a data row must stop the run. If it were ignored, a test could
        // compare books in which nothing had happened.
        qFatal("no such action");
    }
}

// Every row of the books' money: what an undo refused must leave as it was.
QList<QVariantList> money(TestData& data)
{
    // The literal in front names the table, so rows with the same code in two tables cannot be
    // mistaken for each other. Sorting by F0 makes two snapshots comparable with a plain equality.
    QList<QVariantList> rows = data.rows("SELECT 'bank', F0, F2 FROM Bank ORDER BY F0");
    rows += data.rows("SELECT 'bills', F0, F3 FROM Bills ORDER BY F0");
    rows += data.rows("SELECT 'accounts', F0, F1 FROM Bills_Dict ORDER BY F0");
    rows += data.rows("SELECT 'remainder', F2 FROM Tech WHERE F0 = 'OSTATOK'");
    rows += data.rows("SELECT 'purse', F0, F1 FROM Purse ORDER BY F0");
    return rows;
}

}  // namespace

// The first test runs on either engine; the others skip when no test server is set. The tests with
// two people share one pattern: vera acts, gleb acts, then vera tries to undo or redo her own
// action. Whether she may depends on whether both actions change the same stored row, and a
// refusal must leave the money tables exactly as they were.
class WhoTest : public QObject {
    Q_OBJECT
private slots:
    void olderBooksLearnWhoMadeEachAction_data();
    void olderBooksLearnWhoMadeEachAction();
    void onlyTheOwnerUpgradesTheServersBooks();
    void undoIsRefusedAfterAnotherPersonsChange_data();
    void undoIsRefusedAfterAnotherPersonsChange();
    void redoIsRefusedAfterAnotherPersonsChange_data();
    void redoIsRefusedAfterAnotherPersonsChange();
};

void WhoTest::olderBooksLearnWhoMadeEachAction_data()
{
    QTest::addColumn<int>("version");
    // The current version is left out because there is nothing to upgrade from it. Raising
    // kSchemaVersion adds a row here by itself.
    for (int version = data::kOldestServerVersion; version < data::kSchemaVersion; ++version)
        QTest::addRow("version %d", version) << version;
}

void WhoTest::olderBooksLearnWhoMadeEachAction()
{
    QFETCH(int, version);
    TestData data;
    ui::ScriptedDialogService dialogs;
    const bool onServer = !TestData::testServer().isEmpty();
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 100.0);
    // Gives the file a history entry to carry through the step back to the older version. The
    // server's entry is written by hand further down.
    act("expense");
    // The books as that version made them, with an entry of its own history.
    data.asVersion(version);
    if (onServer) {
        data::Connection admin = owner();
        // Only F1 to F3 are named, so the insert does not depend on F4 being in the table, and the
        // entry has no name when the upgrade meets it.
        admin.executeOrThrow("INSERT INTO History (F1, F2, F3) VALUES ('Расход 12 — Хлеб', '2006-03-10 09:00:00', 0)");
        // On the server the same account and purse are added a second time after asVersion, while
        // the file goes on with the ones added at the start.
        data.addAccount(1, QStringLiteral("Еда"));
        data.addPurse(1, QStringLiteral("Наличные"), 100.0);
    }
    QCOMPARE(booksVersion(data), data::kSchemaVersion);
    // The server's check describes what differs, so an empty text means the upgraded tables match.
    // The file's check returns nothing to compare.
    if (onServer)
        QCOMPARE(data::serverSchemaDifference(owner()), QString());
    else
        data::VerifyDataFile();
    act("deposit");
    // The old entry has nobody's name; the new one the server's user (the file's nobody).
    const QString who = onServer ? QStringLiteral("saldiro") : QString();
    // Exactly two rows are expected, so this also shows that the upgrade neither lost the old
    // entry nor added one of its own.
    QCOMPARE(data.rows("SELECT F4 FROM History ORDER BY F0"), (QList<QVariantList>{{QString()}, {who}}));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void WhoTest::onlyTheOwnerUpgradesTheServersBooks()
{
    if (TestData::testServer().isEmpty())
        QSKIP("the file has one person, who may change it");
    TestData data;
    data.asVersion(7);
    asPerson(QStringLiteral("gleb"));
    // The connection itself has to throw. If it returns, QFAIL ends the test before the version is
    // looked at.
    try {
        data::connectToBooksServer();
        QFAIL("a user without the right to change the tables upgraded them");
    } catch (const data::FatalError& e) {
        QVERIFY2(e.description.contains(QStringLiteral("может только владелец базы книг")), qPrintable(e.description));
    }
    // Nothing of the upgrade is there.
    data::Connection admin = owner();
    data::Statement version = admin.prepare("SELECT F1 FROM Saldiro");
    QVERIFY(version.next());
    QCOMPARE(version.value(0).toInt(), 7);
    // PostgreSQL folds unquoted names to lower case, so the catalog has to be asked for 'history'
    // and 'f4'. Asking for 'F4' would count 0 even after an upgrade, and the check could not fail.
    data::Statement column = admin.prepare("SELECT count(*) FROM pg_attribute WHERE attrelid = 'history'::regclass AND attname = 'f4'");
    QVERIFY(column.next());
    QCOMPARE(column.value(0).toInt(), 0);
}

void WhoTest::undoIsRefusedAfterAnotherPersonsChange_data()
{
    QTest::addColumn<QString>("hers");
    QTest::addColumn<QString>("his");
    QTest::addColumn<bool>("refused");
    // Every expense and bank operation moves the remainder: the row both change.
    QTest::newRow("both move the remainder") << "expense" << "deposit" << true;
    // Her new account and his expense, which goes to account 1, share no row, so the order in
    // which they are undone does not matter.
    QTest::newRow("an expense after her account") << "account" << "expense" << false;
    QTest::newRow("two accounts") << "account" << "account" << false;
}

void WhoTest::undoIsRefusedAfterAnotherPersonsChange()
{
    if (TestData::testServer().isEmpty())
        QSKIP("the file has one person");
    QFETCH(QString, hers);
    QFETCH(QString, his);
    QFETCH(bool, refused);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 100.0);
    asPerson(QStringLiteral("vera"));
    act(hers);
    // Kept as text right after her action, while it is the newest one. Later steps compare against
    // it to tell her action from his.
    const QString herAction = inAction([](const data::Opening& db) { return books::historyState(db); }).undo;
    asPerson(QStringLiteral("gleb"));
    act(his);
    // Taken after his action, so a refused undo has to keep his change as well as hers.
    const QList<QVariantList> before = money(data);
    asPerson(QStringLiteral("vera"));
    // Her undo offers her own newest action, not his newer one.
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).undo, herAction);
    const auto undone = inAction([](const data::Opening& db) { return books::undoLast(db); });
    // A refusal is a result, not an exception, so one comparison serves both kinds of row: refused
    // rows must not be ok, the others must be.
    QCOMPARE(!undone.ok(), refused);
    if (refused) {
        QVERIFY(undone.refusedAs(books::HistoryRefusal::ChangedByOthers));
        // Both actions are dated 10.03.2006, so the 15.03.2006 looked for here cannot be the
        // operation's own date. The text has to say who made the change and when.
        QVERIFY2(undone.text().contains(QStringLiteral("gleb изменил(а)")) && undone.text().contains(QStringLiteral("15.03.2006")),
                 qPrintable(undone.text()));
        QCOMPARE(money(data), before);
        // Both entries still have F3 = 0, so the refused undo left no mark in the history either.
        QCOMPARE(data.scalar("SELECT count(*) FROM History WHERE F3 = 0").toInt(), 2);
        // Once he takes his back, hers may go.
        asPerson(QStringLiteral("gleb"));
        QVERIFY(inAction([](const data::Opening& db) { return books::undoLast(db); }).ok());
        asPerson(QStringLiteral("vera"));
        QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), herAction);
    } else {
        QCOMPARE(undone.value(), herAction);
        // His action stays, and stays his to undo.
        asPerson(QStringLiteral("gleb"));
        // Here the older action was undone first and the newer one second, which works because
        // they touch different rows.
        QVERIFY(inAction([](const data::Opening& db) { return books::undoLast(db); }).ok());
    }
}

void WhoTest::redoIsRefusedAfterAnotherPersonsChange_data()
{
    // The same pairs serve for redo, since applying an expense again moves the remainder just as
    // undoing it does. The test below fetches the same three column names.
    undoIsRefusedAfterAnotherPersonsChange_data();
}

void WhoTest::redoIsRefusedAfterAnotherPersonsChange()
{
    if (TestData::testServer().isEmpty())
        QSKIP("the file has one person");
    QFETCH(QString, hers);
    QFETCH(QString, his);
    QFETCH(bool, refused);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 100.0);
    asPerson(QStringLiteral("vera"));
    act(hers);
    // Leaves her action undone before he acts. The text undoLast returns is the one that redo must
    // offer her later.
    const QString herAction = inAction([](const data::Opening& db) { return books::undoLast(db); }).value();
    // His action keeps her undone one for her to apply again.
    asPerson(QStringLiteral("gleb"));
    act(his);
    // He is offered nothing to redo: her undone action is hers alone, even though it is the only
    // undone one in the books.
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).redo, QString());
    const QList<QVariantList> before = money(data);
    asPerson(QStringLiteral("vera"));
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).redo, herAction);
    const auto redone = inAction([](const data::Opening& db) { return books::redoNext(db); });
    QCOMPARE(!redone.ok(), refused);
    if (refused) {
        QVERIFY2(redone.text().contains(QStringLiteral("gleb изменил(а)")), qPrintable(redone.text()));
        QCOMPARE(money(data), before);
        // A refused redo does not use the action up; it is still offered to her afterwards.
        QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).redo, herAction);
    } else {
        QCOMPARE(redone.value(), herAction);
    }
}

SALDIRO_TEST_MAIN(WhoTest)
#include "tst_who.moc"
