// "Файл" → "Перенести книги на сервер…": the books of a data file with history and bin copied
// into an empty database of the server in one transaction, checked and told; a database that
// holds anything is refused and stays as it was.
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "books/BooksCopy.h"
#include "books/Deletions.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "data/ConnectionString.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/ServerSchema.h"
#include "data/Sqlite.h"
#include "shell/MainFrame.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace saldiro;
using namespace saldiro::testing;
using data::Money;

namespace {

QString field(const QString& conninfo, const QString& keyword)
{
    // The first field with the keyword wins; a keyword the connection string lacks gives an empty
    // string, which openMoveWindow() then types into the box.
    for (const data::ConnectionField& f : data::connectionFields(conninfo))
        if (f.first == keyword)
            return f.second;
    return {};
}

// The file's books: an operation, two expenses, one of them deleted into the bin; the run on
// the file.
void fillTheFile(TestData& data)
{
    // Puts the run on the file whatever side it was on before, so everything below is written to
    // the data file.
    data::useServer({});
    data.setRemainder(1000.0);
    data.addAccount(3, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Кошелёк"), 200.0);
    data.addBank(QDate(2006, 3, 1), 300.0);
    // Overwritten on each pass of the loop, so after it this holds the number of the last expense,
    // the lamp, which is the one deleted.
    qint64 lamp = 0;
    for (const auto& [name, kopecks] : {std::pair{QStringLiteral("Хлеб"), 1234}, std::pair{QStringLiteral("Лампа"), 5000}}) {
        data::Opening db;
        const auto entered = books::enterExpense(db, {QDate(2006, 3, 10), 3, Money::fromKopecks(kopecks), name, {}, 1});
        QVERIFY(entered.ok());
        lamp = entered->number;
        db.commit();
    }
    // A separate opening makes the deletion an action of its own, and the last one. The undo on
    // the server relies on that to bring back the lamp and nothing else.
    data::Opening db;
    QVERIFY(books::deleteExpense(db, lamp).ok());
    db.commit();
}

books::BooksTally fileTally(const TestData& data)
{
    data::Connection file(data.dataFile());
    file.setKey(data::keyOfFile(data.dataFile()));
    return books::tallyBooks(file);
}

data::Connection serverConnection()
{
    // Connects straight to the test server whatever side the run is on, so the server can be
    // inspected while the run stays on the file.
    return data::Connection(data::connectToServer(TestData::testServer()));
}

QWidget* openMoveWindow(shell::MainFrame& frame)
{
    frame.showOperationsWindow();
    action(frame, "MoveToServerAction")->trigger();
    QWidget* window = frame.findChild<QWidget*>(QStringLiteral("Form15"));
    // If the action opened no such window, null is returned and the caller's QVERIFY reports it.
    if (window) {
        const QString server = TestData::testServer();
        typeIn(window, "ServerHostBox", field(server, QStringLiteral("host")));
        typeIn(window, "ServerPortBox", field(server, QStringLiteral("port")));
        typeIn(window, "ServerDatabaseBox", field(server, QStringLiteral("dbname")));
        typeIn(window, "ServerUserBox", field(server, QStringLiteral("user")));
    }
    return window;
}

}  // namespace

class MoveToServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileWithHistoryAndBinIsMoved();
    void databaseThatIsNotEmptyIsRefused_data();
    void databaseThatIsNotEmptyIsRefused();

private:
    // A member, so the folder outlives all the tests and is removed with the test object.
    QTemporaryDir settings_;
};

void MoveToServerTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    // QSettings takes a new path only for objects created afterwards, so this comes before any
    // window is made. It keeps the settings written by the tests in the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QVERIFY(!TestData::testServer().isEmpty());
}

void MoveToServerTest::fileWithHistoryAndBinIsMoved()
{
    TestData data;
    fillTheFile(data);
    // One tally serves three checks: the sums told to the user, the file after the move and the
    // books on the server.
    const books::BooksTally before = fileTally(data);
    // Created before the button is clicked, so that the message is recorded in shown() and can be
    // read back.
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = openMoveWindow(frame);
    QVERIFY(window);
    clickIn(window, "MoveButton");
    QCOMPARE(dialogs.shown().size(), 1);
    const QString told = dialogs.shown().back().text;
    QVERIFY2(told.startsWith(QStringLiteral("Книги перенесены на сервер")), qPrintable(told));
    QVERIFY2(told.contains(books::copiedText(before)), qPrintable(told));
    // The file is as it was, and the run stays on it.
    QVERIFY(!data::booksOnServer());
    QCOMPARE(fileTally(data), before);
    {
        data::Connection server = serverConnection();
        QCOMPARE(books::tallyBooks(server), before);
        // An empty difference means that the tables made by the move match the schema the program
        // expects, which equal sums alone would not show.
        QVERIFY(data::serverSchemaDifference(server).isEmpty());
    }
    // On the server the history goes on: undo brings the deleted expense back from the bin.
    data::useServer(TestData::testServer());
    {
        data::Opening db;
        QVERIFY(books::undoLast(db).ok());
        db.commit();
    }
    // The bread and the restored lamp.
    QCOMPARE(data.count("Bills"), qint64(2));
    // Both expenses count again after the undo: 1000.00 - 12.34 - 50.00 = 937.66. The 300.00 from
    // addBank() does not enter this stored remainder.
    QCOMPARE(data.remainder(), 1000.0 - 12.34 - 50.0);
}

void MoveToServerTest::databaseThatIsNotEmptyIsRefused_data()
{
    QTest::addColumn<QString>("held");
    QTest::newRow("books already there") << QStringLiteral("books");
    QTest::newRow("a table of its own") << QStringLiteral("table");
}

void MoveToServerTest::databaseThatIsNotEmptyIsRefused()
{
    QFETCH(QString, held);
    TestData data;
    if (held == u"books") {
        data.addBank(QDate(2006, 3, 1), 42.0);  // on the server: its first opening made the books
    } else {
        // A table that has nothing to do with the books must be enough for a refusal.
        serverConnection().executeOrThrow("CREATE TABLE notes (line text); INSERT INTO notes VALUES ('мой')");
    }
    fillTheFile(data);
    // Read after the server was prepared and before the move, so a table created by the refused
    // move and left behind would show in the comparison below.
    const QStringList catalog = data::serverCatalog(serverConnection());
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = openMoveWindow(frame);
    QVERIFY(window);
    clickIn(window, "MoveButton");
    QCOMPARE(dialogs.shown().size(), 1);
    const QString told = dialogs.shown().back().text;
    QVERIFY2(told.startsWith(QStringLiteral("Книги не перенесены на сервер")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("не пуста")), qPrintable(told));
    data::Connection server = serverConnection();
    QCOMPARE(data::serverCatalog(server), catalog);
    // Either case put exactly one row on the server, the operation of 42.00 or the note, so one
    // row is expected in whichever table is asked.
    data::Statement rows = server.prepare(held == u"books" ? "SELECT count(*) FROM Bank" : "SELECT count(*) FROM notes");
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toLongLong(), qint64(1));
}

SALDIRO_TEST_MAIN(MoveToServerTest)
#include "tst_move_to_server.moc"
