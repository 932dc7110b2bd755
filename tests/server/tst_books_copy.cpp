// The books copied whole between the data file and a server database, both ways: every table
// with its rowids, the history and the bin still working on the copy, the numbering carried on,
// and the refusals (a target that holds books, a copy that does not add up).
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/BooksCopy.h"
#include "books/BooksCopyFile.h"
#include "data/BooksChange.h"
#include "data/ServerListener.h"
#include "books/Budget.h"
#include "books/Deletions.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/Receipts.h"
#include "books/Schedules.h"
#include "data/FileCheck.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"

#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

using namespace saldiro;
using saldiro::testing::TestData;
using data::Money;

namespace {

// Also the type of the "from" and "to" data columns, so that one test body runs in both
// directions.
enum class Side { File, Server };

// Every opening of the program from now on works on that side's books.
void work(Side side)
{
    // The choice outlasts the test that makes it, which is why cleanup() puts the run back on the
    // file after each test row.
    data::useServer(side == Side::Server ? TestData::testServer() : QString());
}

std::unique_ptr<data::Connection> connectionTo(Side side, const TestData& books)
{
    // Asking for the server's connection also switches the whole run to the server and leaves it
    // there, while the file branch below switches nothing. A test that goes on through TestData or
    // data::Opening has to call work() again if it wants the other side.
    if (side == Side::Server) {
        work(Side::Server);
        return data::connectToBooksServer();
    }
    auto file = std::make_unique<data::Connection>(books.dataFile());
    // The key is set before the first statement runs on the connection; the tests below that open
    // a copy by hand keep the same order.
    file->setKey(data::keyOfFile(books.dataFile()));
    return file;
}

// Books with every kind of row: operations, purses, a receipt, a regular payment, a budget, an
// import rule, the login password's row, the history of it all and an expense in the bin.
void fillBooks(TestData& books)
{
    // This 1000 does not enter the tally's remainder, which the copy test expects to start from
    // the bank operation of 300.25 instead.
    books.setRemainder(1000.0);
    books.addAccount(3, QStringLiteral("Еда"));
    books.addAccount(4, QStringLiteral("Дом"));
    books.addPurse(1, QStringLiteral("Кошелёк"), 200.0);
    books.addPurse(2, QStringLiteral("Карта"), 50.5);
    books.addBank(QDate(2006, 3, 1), 300.25, QStringLiteral("Зарплата"));
    books.exec("INSERT INTO ImportRule (F1, F2, F3) VALUES ('ПЕКАРНЯ', '5462', 3)");
    // This row is here to be left behind: after the copy the target must hold no PW row.
    books.exec("INSERT INTO Tech (F0, F1) VALUES ('PW', 'замок файла')");
    // One action each, so that undo takes back the last one only.
    const auto action = [](const std::function<bool(const data::Opening&)>& act) {
        data::Opening db;
        const bool done = act(db);
        db.commit();
        return done;
    };
    QVERIFY(action([](const data::Opening& db) {
        return books::enterExpense(db, {QDate(2006, 3, 10), 3, Money::fromKopecks(1234), QStringLiteral("Хлеб"), {}, 1}).ok();
    }));
    // The lamp's number is kept for the deletion at the end; it stays 0 if the entry is refused,
    // and the QVERIFY then stops the filling.
    qint64 lamp = 0;
    QVERIFY(action([&lamp](const data::Opening& db) {
        const auto entered = books::enterExpense(db, {QDate(2006, 3, 11), 4, Money::fromKopecks(50000), QStringLiteral("Лампа"), {}, 2});
        lamp = entered ? entered->number : 0;
        return entered.ok();
    }));
    QVERIFY(action([](const data::Opening& db) {
        // The two lines add up to the receipt's total, 10.00 + 5.00 = 15.00, and the whole sum is
        // taken from purse 1.
        return books::enterReceipt(db, {QDate(2006, 3, 12), 1, Money::fromKopecks(1500),
                                        {{3, Money::fromKopecks(1000), QStringLiteral("Сыр"), {}},
                                         {4, Money::fromKopecks(500), QStringLiteral("Мыло"), {}}}})
            .ok();
    }));
    QVERIFY(action([](const data::Opening& db) {
        books::ScheduleFields rent;
        rent.name = QStringLiteral("Квартира");
        rent.amount = Money::fromKopecks(700000);
        rent.account = 4;
        rent.purse = 1;
        rent.rule.first = QDate(2006, 4, 1);
        return books::addSchedule(db, rent).ok();
    }));
    QVERIFY(action([](const data::Opening& db) {
        return books::setBudget(db, {3, books::BudgetMonth{2006, 3}}, Money::fromKopecks(400000)) == books::BudgetChange::Done;
    }));
    // The deletion has to stay the last action: the copy test calls undoLast() on the target and
    // expects the lamp back. An action added after this line would be the one undone instead.
    QVERIFY(action([lamp](const data::Opening& db) { return books::deleteExpense(db, lamp).ok(); }));
}

// Every row of the tables as the books read them; the row images compared through their use.
QList<QVariantList> rowsOf(const data::Connection& connection, const data::SchemaTable& table)
{
    // The rowid is read by name along with F0, F1 and so on, so a copy that renumbered the rows
    // would differ even with equal contents.
    std::string columns = "rowid";
    for (int i = 0; i < table.columns; ++i)
        columns += ", F" + std::to_string(i);
    // Both sides are ordered by rowid, so two lists can be compared position by position without
    // depending on the order in which either engine returns rows.
    data::Statement st = connection.prepare("SELECT " + columns + " FROM " + std::string(table.name) + " ORDER BY rowid");
    QList<QVariantList> rows;
    while (st.next()) {
        QVariantList row;
        for (int i = 0; i < st.columnCount(); ++i)
            row << st.value(i);
        rows << row;
    }
    return rows;
}

}  // namespace

class BooksCopyTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row, also when a check has failed and returned early, so a
    // test that switched to the server does not hand that choice to the next one.
    void cleanup() { work(Side::File); }

    void copyCarriesEveryTable_data();
    void copyCarriesEveryTable();
    void targetHoldingBooksIsRefused_data();
    void targetHoldingBooksIsRefused();
    void copyThatDoesNotAddUpIsRefused();

    void snapshotCopyIsRestoredAndEveryProgramShowsIt();
    void copyReadsOneSnapshotWhileAnotherProgramWrites();
    void unusableCopyIsNotRestored_data();
    void unusableCopyIsNotRestored();
};

void BooksCopyTest::copyCarriesEveryTable_data()
{
    QTest::addColumn<Side>("from");
    QTest::addColumn<Side>("to");
    QTest::newRow("file to server") << Side::File << Side::Server;
    QTest::newRow("server to file") << Side::Server << Side::File;
}

void BooksCopyTest::copyCarriesEveryTable()
{
    QFETCH(Side, from);
    QFETCH(Side, to);
    TestData books;
    work(from);
    fillBooks(books);
    // A failed QVERIFY inside fillBooks() returns from that function only. Without this check the
    // test would go on with half-filled books and report misleading differences.
    if (QTest::currentTestFailed())
        return;
    books::BooksTally copiedTally;
    {
        const auto source = connectionTo(from, books);
        const auto target = connectionTo(to, books);
        // The source's transaction stays open until all comparisons are done, so the tally and the
        // rows are read in the same transaction as the copy.
        source->executeOrThrow("BEGIN");
        target->executeOrThrow("BEGIN");
        // copyBooks() refuses a target that holds books, so the target is emptied first. Both
        // steps share one transaction, and the emptied state is never committed by itself.
        books::emptyBooks(*target);
        const books::BooksCopied copied = books::copyBooks(*source, *target);
        QVERIFY2(copied.ok(), qPrintable(copied.ok() ? QString() : copied.text()));
        target->executeOrThrow("COMMIT");
        copiedTally = *copied;
        QCOMPARE(copiedTally, books::tallyBooks(*source));
        // 300.25 from the bank less 12.34 for bread and 15.00 for the receipt gives 272.91. The
        // lamp's 500.00 is missing from the sum because that expense is in the bin.
        QCOMPARE(copiedTally.remainder, Money::fromKopecks(30025 - 1234 - 1500));
        // Purse 1 paid for the bread and the receipt: 200.00 - 12.34 - 15.00 = 172.66. Purse 2 is
        // back at 50.50, since deleting the lamp returned its 500.00.
        QCOMPARE(copiedTally.purses, (QMap<qint64, Money>{{1, Money::fromKopecks(20000 - 1234 - 1500)}, {2, Money::fromKopecks(5050)}}));
        for (const data::SchemaTable& table : data::kSchemaTables) {
            // Tech differs by design, as the PW row is not carried over. The row images in
            // History_Rows are not compared value by value; the undo further down shows that they
            // can be used.
            if (table.name == "History_Rows" || table.name == "Tech")
                continue;
            // In History and EntryOrder the user's name is the last column. Only an empty name is
            // replaced in the expected rows; a name already present must arrive unchanged.
            auto expected = rowsOf(*source, table);
            // Brought into the server, an action or operation nobody is named for becomes the
            // connected user's.
            if (table.name == "History" || table.name == "EntryOrder")
                for (auto& row : expected)
                    if (row.last().toString().isEmpty())
                        row.last() = target->userName();
            QCOMPARE(rowsOf(*target, table), expected);
        }
        // The source was only read, so its transaction is simply dropped. Both connections close
        // with this block, before the program opens the target by itself.
        source->executeOrThrow("ROLLBACK");
    }
    // Needed above all when copying to the file: opening the server source left the run on the
    // server, and the checks below would otherwise look at the source.
    work(to);
    QCOMPARE(books.scalar("SELECT count(*) FROM Tech WHERE F0 = 'PW'").toLongLong(), qint64(0));
    QVERIFY(books.count("History_Rows") > 0);
    // The history works on the copy: undo takes the deletion back out of the bin.
    {
        data::Opening db;
        QVERIFY(books::undoLast(db).ok());
        db.commit();
    }
    QCOMPARE(books.rows("SELECT F1, F2, F3, F4, F6 FROM Bills WHERE F4 = 'Лампа'"),
             (QList<QVariantList>{{QStringLiteral("2006-03-11"), qint64(4), 500.0, QStringLiteral("Лампа"), qint64(2)}}));
    // Undoing the deletion charges the lamp to purse 2 again: 50.50 - 500.00 = -449.50. The purse
    // follows the restored expense, not just the row in Bills.
    QCOMPARE(books.scalar("SELECT F1 FROM Purse WHERE F0 = 2").toDouble(), 50.5 - 500.0);
    // A new row is numbered after every row the source numbered, the deleted ones too.
    const qint64 before = books.scalar("SELECT max(F0) FROM Bills").toLongLong();
    {
        data::Opening db;
        const auto entered = books::enterExpense(db, {QDate(2006, 3, 13), 3, Money::fromKopecks(100), QStringLiteral("Соль"), {}, 1});
        QVERIFY(entered.ok());
        QVERIFY(entered->number > before);
        db.commit();
    }
    QVERIFY(books.scalar("SELECT max(F0) FROM History").toLongLong() > 0);
}

void BooksCopyTest::targetHoldingBooksIsRefused_data()
{
    QTest::addColumn<Side>("to");
    QTest::newRow("server") << Side::Server;
    QTest::newRow("file") << Side::File;
}

void BooksCopyTest::targetHoldingBooksIsRefused()
{
    QFETCH(Side, to);
    TestData books;
    const Side from = to == Side::Server ? Side::File : Side::Server;
    work(from);
    // The two sides get different sums, 10.00 here and 20.00 in the target, so a target
    // overwritten by the source would show in its tally.
    books.addBank(QDate(2006, 3, 1), 10.0);
    work(to);
    books.addBank(QDate(2006, 3, 2), 20.0);
    const auto source = connectionTo(from, books);
    const auto target = connectionTo(to, books);
    const books::BooksTally kept = books::tallyBooks(*target);
    // emptyBooks() is left out on purpose here: the target's own operation is what copyBooks()
    // must refuse.
    target->executeOrThrow("BEGIN");
    const books::BooksCopied copied = books::copyBooks(*source, *target);
    QVERIFY(copied.refusedAs(books::CopyRefusal::NotEmpty));
    QVERIFY(copied.text().contains(u"не пуста"));
    // Committed rather than rolled back, so that anything the refused copy had written would stay
    // and make the tally differ. A rollback would hide it.
    target->executeOrThrow("COMMIT");
    QCOMPARE(books::tallyBooks(*target), kept);
}

void BooksCopyTest::copyThatDoesNotAddUpIsRefused()
{
    TestData books;
    work(Side::File);
    books.addBank(QDate(2006, 3, 1), 10.0);
    // The single expense of 4.00 is the row the trigger below will alter.
    books.addExpense(QDate(2006, 3, 2), 3, 4.0);
    const auto source = connectionTo(Side::File, books);
    const auto target = connectionTo(Side::Server, books);
    target->executeOrThrow("BEGIN");
    books::emptyBooks(*target);
    // The target changes what it is given: its tally then shows it.
    target->executeOrThrow("CREATE FUNCTION skim() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN NEW.f3 := NEW.f3 + 1; "
                           "RETURN NEW; END $$");
    // The trigger fires before each row is stored, so the expense of 4.00 arrives as 5.00. The
    // insert itself succeeds, and only the comparison of the tallies can notice the difference.
    target->executeOrThrow("CREATE TRIGGER skimmed BEFORE INSERT ON Bills FOR EACH ROW EXECUTE FUNCTION skim()");
    const books::BooksCopied copied = books::copyBooks(*source, *target);
    QVERIFY2(copied.refusedAs(books::CopyRefusal::Differs), qPrintable(copied.ok() ? QStringLiteral("copied") : copied.text()));
    QVERIFY2(copied.text().contains(u"сумма расходов"), qPrintable(copied.text()));
    // PostgreSQL creates functions and triggers transactionally, so this also removes skim() and
    // its trigger, and later tests find an ordinary Bills table.
    target->executeOrThrow("ROLLBACK");
}

void BooksCopyTest::snapshotCopyIsRestoredAndEveryProgramShowsIt()
{
    TestData books;
    work(Side::Server);
    fillBooks(books);
    if (QTest::currentTestFailed())
        return;
    const QString copy = books.directory() + QStringLiteral("/sr_backup.mdb");
    const books::CopyFileResult written = books::writeServerCopy(copy, QDate(2006, 3, 15));
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.text()));
    // An ordinary data file of the books, the owner's only, that the books' key opens.
    QCOMPARE(QFile::permissions(copy) & 0x0077, QFileDevice::Permissions());
    QVERIFY(data::checkDataFile(copy).ok());
    // Kept as the measure for both directions: the written file must give this tally now, and the
    // server must give it again after the restore.
    const books::BooksTally saved = *written;
    {
        data::Connection file(copy);
        file.setKey(data::keyOfFile(copy));
        QCOMPARE(books::tallyBooks(file), saved);
        // The day passed to writeServerCopy() is stored inside the copy, in F3 of the Tech row
        // BACKUP.
        data::Statement date = file.prepare("SELECT F3 FROM Tech WHERE F0 = 'BACKUP'");
        QVERIFY(date.next());
        QCOMPARE(date.value(0).toString(), QStringLiteral("2006-03-15"));
    }
    // Later work on the server, then the copy put back.
    books.addExpense(QDate(2006, 3, 20), 3, 77.0);
    // The budget is emptied as well as an expense added, so the restore has to bring back a
    // missing row and remove an extra one.
    books.exec("DELETE FROM Budget");
    data::ChangeNotice notice;
    QList<data::BooksChange> told;
    connect(&notice, &data::ChangeNotice::changed, this, [&told](const data::BooksChange& change) { told.append(change); });
    // The listener and the connected notice must both exist before the restore, or its message
    // would be missed. Two changes are expected: one told inside this program and one that comes
    // back through the server to this listener.
    data::ServerListener otherProgram(nullptr, QStringLiteral("other"));
    books::CopyFileResult restored = books::restoreServerFrom(copy);
    QVERIFY2(restored.ok(), qPrintable(restored.ok() ? QString() : restored.text()));
    const auto server = connectionTo(Side::Server, books);
    QCOMPARE(books::tallyBooks(*server), saved);
    QCOMPARE(books.count("Budget"), qint64(1));
    // This program's windows and the other program's are told.
    QTRY_COMPARE(told.size(), 2);
    for (const data::BooksChange& change : told)
        QVERIFY(change.tables.contains(QStringLiteral("Bills")));
}

void BooksCopyTest::copyReadsOneSnapshotWhileAnotherProgramWrites()
{
    TestData books;
    work(Side::Server);
    books.setRemainder(100.0);
    books.addBank(QDate(2006, 3, 1), 100.0);
    const auto snapshot = books::serverSnapshot();
    // Tallied before the other program writes. The copy is made after that write and must still
    // match this tally.
    const books::BooksTally before = books::tallyBooks(*snapshot);
    // Another program enters an expense and lowers the remainder meanwhile.
    {
        // A connection of its own commits while the snapshot is still open: an expense of 40 and
        // the remainder lowered from 100 to 60 in one transaction.
        data::Connection other(data::connectToServer(TestData::testServer()));
        other.executeOrThrow("BEGIN; INSERT INTO Bills (F1, F2, F3, F6) VALUES ('2006-03-02', 3, 40, 1); "
                             "UPDATE Tech SET F2 = 60 WHERE F0 = 'OSTATOK'; COMMIT");
    }
    const QString copy = books.directory() + QStringLiteral("/backups-copy.mdb");
    const books::CopyFileResult written = books::writeBooksCopy(*snapshot, copy);
    QVERIFY2(written.ok(), qPrintable(written.ok() ? QString() : written.text()));
    QCOMPARE(*written, before);
    data::Connection file(copy);
    file.setKey(data::keyOfFile(copy));
    QCOMPARE(books::tallyBooks(file), before);
    // Counted on the server, not in the copy. It shows that the other program's expense really was
    // stored before the copy was written, so the equal tallies above come from the snapshot.
    QCOMPARE(books.count("Bills"), qint64(1));
}

void BooksCopyTest::unusableCopyIsNotRestored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a data file") << QStringLiteral("garbage") << QStringLiteral("");
    QTest::newRow("another version") << QStringLiteral("later") << QStringLiteral("версия схемы");
}

void BooksCopyTest::unusableCopyIsNotRestored()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TestData books;
    work(Side::Server);
    books.addBank(QDate(2006, 3, 1), 100.0);
    const QString copy = books.directory() + QStringLiteral("/copy.mdb");
    if (kind == u"garbage") {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists and has a length but is no database. QFile writes out and closes it when
        // this branch ends, before the restore reads it.
        file.write(QByteArray(4096, 'x'));
    } else {
        // A complete, valid copy is written first and only its version mark is changed, so the
        // version is the one thing the restore can object to.
        QVERIFY(books::writeServerCopy(copy).ok());
        data::Connection file(copy);
        file.setKey(data::keyOfFile(copy));
        // As a later program would mark it.
        file.executeOrThrow("PRAGMA user_version = " + std::to_string(data::kSchemaVersion + 1));
    }
    const auto server = connectionTo(Side::Server, books);
    // Taken after the copy is prepared and before the restore is tried; the refusal must leave the
    // server's tally equal to it.
    const books::BooksTally kept = books::tallyBooks(*server);
    const books::CopyFileResult restored = books::restoreServerFrom(copy);
    QVERIFY(restored.refusedAs(books::CopyFileRefusal::Unusable));
    QVERIFY2(restored.text().contains(reason), qPrintable(restored.text()));
    QCOMPARE(books::tallyBooks(*server), kept);
}

SALDIRO_TEST_MAIN(BooksCopyTest)
#include "tst_books_copy.moc"
