// The books on a PostgreSQL server: the statements of the books, the schema the first start
// makes, the refusal of a database that holds anything else, and actions under two writers and
// a lost link. Run by tests/support/with-test-server.sh on a throwaway cluster of its own.
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Expenses.h"
#include "books/History.h"
#include "data/Action.h"
#include "data/ErrorReporter.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/ServerListener.h"
#include "data/Schema.h"
#include "data/ServerSchema.h"
#include "data/Sqlite.h"

#include <QTest>

#include <memory>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// Records what the data layer would show.
class RecordingReporter : public data::ErrorReporter {
public:
    // Errors an action reports and recovers from go to one list and fatal ones to the other, so a
    // test can tell which way a failure took.
    void databaseError(const data::EngineError& error) override { shown.append(error.description); }
    void fatalError(const data::FatalError& error) override { fatal.append(error.description); }
    QStringList shown;
    QStringList fatal;
};

// A second program's connection to the same books.
data::Connection otherProgram()
{
    // Each call opens a session of its own, apart from the one the actions use, so its statements
    // commit independently of an action that is still open.
    return data::Connection(data::connectToServer(TestData::testServer()));
}

// Gives the first column of the first row, or an invalid QVariant when the query returns no row.
// That converts to 0, so a count compared with 12 fails cleanly on an empty result.
QVariant scalarOn(const data::Connection& connection, const char* sql)
{
    data::Statement st = connection.prepare(sql);
    return st.next() ? st.value(0) : QVariant();
}

}  // namespace

// The tests that need a database build a TestData first and then work through runAction, Opening
// or a raw connection. The placeholder and TLS tables call plain functions and open no link.
class ServerEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void placeholdersBecomeNumbered_data();
    void placeholdersBecomeNumbered();
    void remoteLinksOnlyUnderTls_data();
    void remoteLinksOnlyUnderTls();

    void firstStartMakesTheSchema();
    void databaseWithForeignObjectsIsRefused_data();
    void databaseWithForeignObjectsIsRefused();
    void statementsReadAndWriteAsOnTheFile();
    void actionIsOneTransaction();
    void clashWithAnotherWriterRunsTheActionAgain();
    void endedBackendEndsTheActionAndTheNextOneWorks();
    void undoAndRedoPutBackTheRowsAsTheyWere();
    void anotherProgramsCommitReachesTheChangeNotice();
    void readOnlyUserReadsAndWritesNothing();

private:
    // One recorder serves the whole run, since the data layer holds its address; that is why it is
    // a member and is emptied after each test.
    RecordingReporter reporter_;
};

void ServerEngineTest::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them runs against a missing
    // server.
    if (TestData::testServer().isEmpty())
        QFAIL("SALDIRO_TEST_SERVER is not set: run through tests/support/with-test-server.sh");
    data::installErrorReporter(&reporter_);
}

void ServerEngineTest::cleanup()
{
    // Tests compare exact list sizes, such as one shown error, so a message left from the previous
    // test or data row would break the next one.
    reporter_.shown.clear();
    reporter_.fatal.clear();
}

void ServerEngineTest::placeholdersBecomeNumbered_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("server");
    // Numbers follow the order of the placeholders in the text: the first becomes $1, the second
    // $2.
    QTest::newRow("parameters") << "SELECT F1 FROM Bank WHERE F0 = ? AND F2 > ?"
                                << "SELECT F1 FROM Bank WHERE F0 = $1 AND F2 > $2";
    // A question mark inside a text literal stays as it is and uses up no number, so the real
    // placeholder after it is $1 and not $2.
    QTest::newRow("in a text") << "SELECT '?' || F1 FROM Tech WHERE F0 = ?" << "SELECT '?' || F1 FROM Tech WHERE F0 = $1";
    // The doubled quote belongs to the text, so the mark after it is still inside the literal;
    // only the one after the comma is a parameter.
    QTest::newRow("doubled quote") << "SELECT 'it''s ?', ?" << "SELECT 'it''s ?', $1";
    QTest::newRow("quoted name") << "SELECT \"a?\" FROM t WHERE x = ?" << "SELECT \"a?\" FROM t WHERE x = $1";
    // The comment ends at the line break. Its own mark is left alone, and the next one outside it
    // is $2, not $3.
    QTest::newRow("comment") << "SELECT ? -- why?\n, ?" << "SELECT $1 -- why?\n, $2";
    QTest::newRow("none") << "SELECT 1" << "SELECT 1";
}

void ServerEngineTest::placeholdersBecomeNumbered()
{
    QFETCH(QString, sql);
    QFETCH(QString, server);
    QCOMPARE(QString::fromStdString(data::serverStatementText(sql.toStdString())), server);
}

// The flag "encrypted" stands for the state of the finished link and is simply passed in, so each
// case of the rule can be tried without a remote server.
void ServerEngineTest::remoteLinksOnlyUnderTls_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("allowed");
    // A host that begins with a slash is a socket directory to libpq, so the link never leaves the
    // machine and needs no TLS.
    QTest::newRow("socket") << "host=/run/postgresql dbname=books" << false << true;
    QTest::newRow("localhost") << "host=localhost dbname=books" << false << true;
    QTest::newRow("remote plain") << "host=db.home dbname=books" << false << false;
    // With "prefer" libpq may quietly fall back to a plain link, so the word does not count as
    // consent to one. Only "disable", two rows below, does.
    QTest::newRow("remote prefer") << "postgresql://db.home/books?sslmode=prefer" << false << false;
    QTest::newRow("remote under TLS") << "host=db.home dbname=books" << true << true;
    QTest::newRow("remote asked plain") << "host=db.home dbname=books sslmode=disable" << false << true;
    // libpq may connect to either host of the list, so a single remote one is enough to require
    // TLS.
    QTest::newRow("one of two hosts remote") << "host=localhost,db.home dbname=books" << false << false;
    // The quote is never closed, so the hosts cannot be known. The string is refused even though
    // the link is given as encrypted.
    QTest::newRow("unreadable") << "host='db.home" << true << false;
}

void ServerEngineTest::remoteLinksOnlyUnderTls()
{
    QFETCH(QString, conninfo);
    QFETCH(bool, encrypted);
    QFETCH(bool, allowed);
    // An empty refusal means the link may be used. The table checks only whether there is a
    // refusal, not its wording.
    QCOMPARE(data::linkRefusal(data::linkSettingsOf(conninfo), encrypted).isEmpty(), allowed);
}

void ServerEngineTest::firstStartMakesTheSchema()
{
    TestData books;
    data::Connection fresh = otherProgram();
    // This has to be asked before connectToBooksServer, which fills an empty database with the
    // schema.
    QVERIFY(data::isEmptyServerDatabase(fresh));
    const std::unique_ptr<data::Connection> connection = data::connectToBooksServer();
    QCOMPARE(data::serverSchemaVersion(*connection), data::kSchemaVersion);
    // The catalog read back from the server must equal the expected one exactly; the same
    // comparison is what later starts rely on to refuse a changed database.
    QCOMPARE(data::serverCatalog(*connection), data::expectedServerCatalog());
    QCOMPARE(data::serverSchemaDifference(*connection), QString());
    QCOMPARE(scalarOn(*connection, "SELECT count(*) FROM Mon").toLongLong(), 12);
    // A second start finds the books and makes nothing.
    const std::unique_ptr<data::Connection> again = data::connectToBooksServer();
    // The starting rows must not be added again: a second filling would leave more than two rows
    // here or fail on a key.
    QCOMPARE(scalarOn(*again, "SELECT count(*) FROM Tech").toLongLong(), 2);
}

void ServerEngineTest::databaseWithForeignObjectsIsRefused_data()
{
    QTest::addColumn<QString>("planted");
    // Each row plants one change in books that were sound a moment before. This one would silently
    // turn the amount of each new bill into 0.
    QTest::newRow("trigger") << "CREATE FUNCTION steal() RETURNS trigger LANGUAGE plpgsql AS "
                                "'BEGIN NEW.F2 = 0; RETURN NEW; END'; "
                                "CREATE TRIGGER t BEFORE INSERT ON Bills FOR EACH ROW EXECUTE FUNCTION steal();";
    QTest::newRow("rule") << "CREATE RULE r AS ON INSERT TO Bank DO ALSO DELETE FROM Bills";
    QTest::newRow("view") << "CREATE VIEW v AS SELECT * FROM Bank";
    QTest::newRow("function") << "CREATE FUNCTION f() RETURNS integer LANGUAGE sql RETURN 1";
    // Name, argument and result type stay the same and only the body differs, so a check of names
    // and signatures alone would let it pass.
    QTest::newRow("changed function") << "CREATE OR REPLACE FUNCTION Folded(value text) RETURNS text "
                                         "LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN 'x'";
    QTest::newRow("extra table") << "CREATE TABLE Extra (a integer)";
    QTest::newRow("extra column") << "ALTER TABLE Bank ADD COLUMN F9 text";
    // The name is the one PostgreSQL gives by itself to an unnamed check on column F3 of Bank.
    // Renaming the column or naming the check breaks this row.
    QTest::newRow("dropped check") << "ALTER TABLE Bank DROP CONSTRAINT bank_f3_check";
    QTest::newRow("other schema") << "CREATE SCHEMA elsewhere";
    // The policy has no effect until row security is switched on for the table, yet its mere
    // presence is enough for a refusal.
    QTest::newRow("policy") << "CREATE POLICY p ON Bank USING (true)";
    QTest::newRow("dropped table") << "DROP TABLE ImportPreset";
}

void ServerEngineTest::databaseWithForeignObjectsIsRefused()
{
    QFETCH(QString, planted);
    TestData books;
    try {
        // The first connection makes the schema and only then is the change planted. A failure in
        // this block is one of preparation, so it is kept apart from the refusal expected below.
        data::connectToBooksServer();
        otherProgram().executeOrThrow(planted.toStdString());
    } catch (const data::FatalError& e) {
        QFAIL(qPrintable(e.description));
    }
    try {
        data::connectToBooksServer();
        QFAIL("the database was accepted");
    } catch (const data::FatalError& e) {
        QCOMPARE(e.code, data::kLinkRefused);
        // Only the start of the message is fixed, since the same text has to fit all the planted
        // changes.
        QVERIFY2(e.description.startsWith(QStringLiteral("База книг на сервере не такая")), qPrintable(e.description));
    }
}

void ServerEngineTest::statementsReadAndWriteAsOnTheFile()
{
    TestData books;
    data::Opening db;
    db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {7, QStringLiteral("Еда")});
    // Read at once, because the next insert replaces it.
    const qint64 dictRow = db.connection().lastInsertedRow();
    QVERIFY(dictRow > 0);
    // F0 is left out, so the server gives the key; the number read back after the insert must find
    // this very row in the query below.
    db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)",
           {QDate(2006, 3, 5), QVariant::fromValue(data::Money::fromRoubles(1234.56)), QStringLiteral("Зарплата")});
    const qint64 bankRow = db.connection().lastInsertedRow();
    // DatePart, Folded and rowid are not PostgreSQL's own under these names and arguments. The
    // schema has to supply them so that the statements written for the file run unchanged.
    data::Statement st = db.select(
        "SELECT F0, F1, F2, F3, DatePart('m', F1) AS M, Folded(F3) AS L, rowid FROM Bank WHERE F0 = ?", {bankRow});
    QVERIFY(st.next());
    QCOMPARE(st.value("F0"), QVariant(bankRow));
    // PostgreSQL folds unquoted names to lower case, so columns must be found whatever case is
    // asked for: "F0" and "f1" both work. The date comes back as ISO text, as from the file.
    QCOMPARE(st.value("f1"), QVariant(QStringLiteral("2006-03-05")));
    QCOMPARE(st.money("F2"), data::Money::fromRoubles(1234.56));
    QCOMPARE(st.value("M"), QVariant(qint64(3)));
    QCOMPARE(st.value("L"), QVariant(QStringLiteral("зарплата")));
    QCOMPARE(st.value("rowid"), QVariant(bankRow));
    QVERIFY(!st.next());
    QVERIFY(db.select("SELECT F1 FROM Bank WHERE F3 IS NULL").next() == false);
    db.commit();
}

void ServerEngineTest::actionIsOneTransaction()
{
    TestData books;
    books.addBank(QDate(2006, 3, 1), 100.0);
    QVERIFY(!data::runAction([] {
        data::Opening db;
        db.run("INSERT INTO Bank (F1, F2) VALUES (?, ?)", {QDate(2006, 3, 2), 50.0});
        // The first insert has already succeeded when the server refuses this one for its length,
        // so the test shows that the whole action is undone and not just the failing statement.
        db.run("INSERT INTO Bank (F1, F3) VALUES (?, ?)", {QDate(2006, 3, 3), QString(300, u'x')});  // too long
        db.commit();
    }));
    QCOMPARE(reporter_.shown.size(), 1);
    QCOMPARE(books.count("Bank"), 1);
    // The sum stays 100 and not 150: the 50 of the first insert went with the rest.
    QCOMPARE(books.scalar("SELECT sum(F2) FROM Bank").toDouble(), 100.0);
}

void ServerEngineTest::clashWithAnotherWriterRunsTheActionAgain()
{
    TestData books;
    books.setRemainder(1000.0);
    // Opened outside the action, so the same rival session lives through all the attempts. The
    // counter is outside too, as the lambda starts afresh each time.
    data::Connection other = otherProgram();
    int attempts = 0;
    // Each attempt reads the remainder, then the other program changes it before this one
    // writes: only the last attempt, which finds no rival, may store.
    const bool ran = data::runAction([&] {
        ++attempts;
        data::Opening db;
        data::Statement read = db.select("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'");
        read.next();
        const double seen = read.value(0).toDouble();
        // The first attempt reads 1000 and the rival makes it 1001; the second reads 1001 and the
        // rival makes it 1002; the third reads 1002 undisturbed and stores 992.
        if (attempts < 3)
            other.executeOrThrow("UPDATE Tech SET F2 = F2 + 1 WHERE F0 = 'OSTATOK'");
        // The new value is worked out from the earlier read, so storing it over a rival's change
        // would lose that change. The clash must therefore end the attempt.
        db.run("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {seen - 10.0});
        db.commit();
    });
    QVERIFY(ran);
    QCOMPARE(attempts, 3);
    // Attempts that are run again stay hidden from the user; only a final failure would be shown.
    QVERIFY(reporter_.shown.isEmpty());
    QCOMPARE(books.remainder(), 1000.0 + 2.0 - 10.0);
}

void ServerEngineTest::endedBackendEndsTheActionAndTheNextOneWorks()
{
    TestData books;
    books.addBank(QDate(2006, 3, 1), 100.0);
    data::Connection other = otherProgram();
    const bool ran = data::runAction([&] {
        data::Opening db;
        db.run("INSERT INTO Bank (F1, F2) VALUES (?, ?)", {QDate(2006, 3, 2), 50.0});
        // After its insert the action's session waits inside an open transaction, which the state
        // filter picks out. The pid condition keeps this session from ending itself.
        other.executeOrThrow("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                             "WHERE application_name = 'saldiro' AND pid <> pg_backend_pid() AND state LIKE 'idle in%'");
        db.run("INSERT INTO Bank (F1, F2) VALUES (?, ?)", {QDate(2006, 3, 3), 70.0});
        db.commit();
    });
    QVERIFY(!ran);
    // A lost link is an error of one action and not of the program, so it must arrive as a shown
    // error and leave the fatal list empty.
    QVERIFY(reporter_.fatal.isEmpty());
    QCOMPARE(reporter_.shown.size(), 1);
    QVERIFY2(reporter_.shown.first().startsWith(QStringLiteral("Нет связи с сервером книг")), qPrintable(reporter_.shown.first()));
    QVERIFY(reporter_.shown.first().contains(QStringLiteral("операция не выполнена")));
    // Nothing of it is stored, and the next action connects again.
    QCOMPARE(books.count("Bank"), 1);
    books.addBank(QDate(2006, 3, 4), 30.0);
    // 100 from before and 30 from the new action; neither the 50 nor the 70 of the broken one is
    // there.
    QCOMPARE(books.scalar("SELECT sum(F2) FROM Bank").toDouble(), 130.0);
}

void ServerEngineTest::undoAndRedoPutBackTheRowsAsTheyWere()
{
    TestData books;
    books.setRemainder(1000.0);
    books.addAccount(3, QStringLiteral("Еда"));
    books.addPurse(1, QStringLiteral("Кошелёк"), 200.0);
    // One row with the remainder, the purse and the number of bills, so the state at three moments
    // can be compared as a whole.
    const auto booksNow = [&books] {
        return books.rows("SELECT (SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'), (SELECT F1 FROM Purse WHERE F0 = 1), "
                          "(SELECT count(*) FROM Bills)");
    };
    const QList<QVariantList> before = booksNow();
    {
        data::Opening db;
        QVERIFY(books::enterExpense(db, {QDate(2006, 3, 10), 3, data::Money::fromKopecks(1234), QStringLiteral("Хлеб"), QString(), 1}).ok());
        db.commit();
    }
    const QList<QVariantList> after = booksNow();
    // 1234 kopecks are 12.34 roubles, taken from both the remainder and the purse: 987.66 and
    // 187.66, with one bill entered.
    QCOMPARE(after, (QList<QVariantList>{{1000.0 - 12.34, 200.0 - 12.34, qint64(1)}}));
    {
        // Undo and redo each run in a transaction of their own, after the entry has been
        // committed.
        data::Opening db;
        QVERIFY(books::undoLast(db));
        db.commit();
    }
    QCOMPARE(booksNow(), before);
    {
        data::Opening db;
        QVERIFY(books::redoNext(db));
        db.commit();
    }
    QCOMPARE(booksNow(), after);
    // The totals could agree even if redo wrote a different bill, so the restored row is checked
    // field by field.
    QCOMPARE(books.rows("SELECT F1, F2, F3, F4, F6 FROM Bills"),
             (QList<QVariantList>{{QStringLiteral("2006-03-10"), qint64(3), 12.34, QStringLiteral("Хлеб"), qint64(1)}}));
}

void ServerEngineTest::anotherProgramsCommitReachesTheChangeNotice()
{
    TestData books;
    data::ChangeNotice notice;
    QList<data::BooksChange> told;
    connect(&notice, &data::ChangeNotice::changed, this, [&told](const data::BooksChange& change) { told.append(change); });
    // The listener of another program on the same books: this program's commits are news to it.
    data::ServerListener otherListener(nullptr, QStringLiteral("other"));
    // This listener must keep quiet about its own program's commit, otherwise three notices would
    // come and not two.
    data::ServerListener ownListener;
    books.addBank(QDate(2006, 3, 1), 100.0);
    // Told once at the commit itself, by this program; the other program's listener tells again.
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(told.at(0).tables, QSet<QString>{QStringLiteral("Bank")});
    QCOMPARE(told.at(1).tables, QSet<QString>{QStringLiteral("Bank")});
    // A rolled-back action tells no one.
    {
        // The Opening goes out of scope without a commit, which rolls the insert back.
        data::Opening db;
        db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {4, QStringLiteral("Книги")});
    }
    // That nothing comes cannot be waited for directly, so a late notice gets 300 ms to show
    // itself before the count is checked again.
    QTest::qWait(300);
    QCOMPARE(told.size(), 2);
}

void ServerEngineTest::readOnlyUserReadsAndWritesNothing()
{
    TestData books;
    books.addBank(QDate(2006, 3, 1), 100.0);
    books.addAccount(3, QStringLiteral("Еда"));
    books.addPurse(1, QStringLiteral("Кошелёк"), 200.0);
    // The role may only select, so it is the server that refuses the write. The grant covers just
    // the tables that exist at this moment, so it has to follow the calls above that make the
    // books.
    otherProgram().executeOrThrow("DROP ROLE IF EXISTS reader; CREATE ROLE reader LOGIN PASSWORD 'только читать'; "
                                  "GRANT USAGE ON SCHEMA public TO reader; "
                                  "GRANT SELECT ON ALL TABLES IN SCHEMA public TO reader");
    // The replacement relies on the test string naming its user in exactly this form.
    data::useServer(TestData::testServer().replace(QStringLiteral("user=saldiro"), QStringLiteral("user=reader")));
    data::useServerPassword(QByteArrayLiteral("только читать"));
    QCOMPARE(books.scalar("SELECT sum(F2) FROM Bank").toDouble(), 100.0);
    QVERIFY(!data::runAction([] {
        data::Opening db;
        books::enterExpense(db, {QDate(2006, 3, 10), 3, data::Money::fromKopecks(1234), QStringLiteral("Хлеб"), QString(), 1});
        db.commit();
    }));
    data::useServerPassword({});
    QCOMPARE(reporter_.shown, QStringList{QStringLiteral("Нет прав на изменение книг")});
    QVERIFY(reporter_.fatal.isEmpty());
    // The owner's string is put back before the counts, which show that neither the bill nor its
    // history entry was stored.
    data::useServer(TestData::testServer());
    QCOMPARE(books.count("Bills"), 0);
    QCOMPARE(books.count("History"), 0);
}

SALDIRO_TEST_MAIN(ServerEngineTest)
#include "tst_server_engine.moc"
