// The start on the server: --server on the command line, and the server user's password asked
// in a password window when libpq has none, used for the run and never kept in the string; the
// day's copy of the server's books in the data folder.
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "backups/DailyCopies.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"
#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include <QFile>
#include <QWidget>

#include <QTest>

using namespace saldiro;
using saldiro::testing::TestData;

// The command line is tested as a plain function. The other tests go through the real start with
// scripted dialogs, so a window nobody expected is recorded and fails the test.
class ServerStartTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineNamesTheServer_data();
    void commandLineNamesTheServer();
    void passwordIsAskedWhenTheServerWantsOne_data();
    void passwordIsAskedWhenTheServerWantsOne();
    void startLeavesTheDaysCopyOfTheServersBooks();
    void booksAreInUseWhileTheDaysCopyIsWritten();
};

void ServerStartTest::commandLineNamesTheServer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("server");
    QTest::newRow("none") << QStringList{"saldiro"} << true << "";
    // The string has to come through unchanged, whether it follows as a separate argument or after
    // an equals sign.
    QTest::newRow("string") << QStringList{"saldiro", "--server", "host=db.home dbname=books"} << true
                            << "host=db.home dbname=books";
    QTest::newRow("URI") << QStringList{"saldiro", "--server=postgresql://anna@db.home/books"} << true
                         << "postgresql://anna@db.home/books";
    // A string of blanks counts as no server: the program must not run, since going on would open
    // other books than the user asked for.
    QTest::newRow("empty") << QStringList{"saldiro", "--server", " "} << false << "";
    QTest::newRow("missing") << QStringList{"saldiro", "--server"} << false << "";
}

void ServerStartTest::commandLineNamesTheServer()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(QString, server);
    const shell::CommandLine line = shell::readCommandLine(arguments);
    // Only running or not running is compared; which other outcome the line asked for does not
    // matter here.
    QCOMPARE(line.ask == shell::CommandLine::Ask::Run, runs);
    QCOMPARE(line.server, server);
}

void ServerStartTest::passwordIsAskedWhenTheServerWantsOne_data()
{
    QTest::addColumn<QStringList>("typed");  // an empty one cancels
    QTest::addColumn<bool>("opens");
    QTest::newRow("right at once") << QStringList{"тайна 1"} << true;
    QTest::newRow("wrong, then right") << QStringList{"не та", "тайна 1"} << true;
    QTest::newRow("cancelled") << QStringList{""} << false;
}

void ServerStartTest::passwordIsAskedWhenTheServerWantsOne()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, opens);
    TestData books;
    {
        // The grant is on the schema and not on tables, because no books have been made yet:
        // opening them as this role has to create the tables.
        data::Connection owner(data::connectToServer(TestData::testServer()));
        owner.executeOrThrow("DROP ROLE IF EXISTS anna; CREATE ROLE anna LOGIN PASSWORD 'тайна 1'; "
                             "GRANT ALL ON SCHEMA public TO anna");
    }
    const QString conninfo = TestData::testServer().replace(QStringLiteral("user=saldiro"), QStringLiteral("user=anna"));
    data::useServer(conninfo);
    // A password kept from the previous data row would open the books without a question, so it is
    // cleared first.
    data::useServerPassword({});
    ui::ScriptedDialogService dialogs;
    // The answers are queued beforehand, because the prompts open and close inside the call below.
    for (const QString& answer : typed) {
        if (answer.isEmpty())
            dialogs.cancelPrompt();
        else
            dialogs.answerPrompt(answer);
    }
    const QString link = shell::openServerBooks(nullptr);
    // An empty link text means that the books were not opened, which is how a cancelled prompt
    // ends.
    QCOMPARE(!link.isEmpty(), opens);
    // One window for each try: a wrong password followed by the right one makes two, and a cancel
    // makes one with no further question.
    QCOMPARE(dialogs.shown().size(), typed.size());
    for (const ui::RecordedDialog& asked : dialogs.shown()) {
        QCOMPARE(asked.kind, ui::DialogKind::Prompt);
        // What is typed must be hidden in each window, including the one after a failed try.
        QCOMPARE(asked.echo, ui::PromptEcho::Password);
        QVERIFY(asked.text.startsWith(QStringLiteral("Пароль пользователя сервера книг")));
    }
    QVERIFY(dialogs.unexpected().isEmpty());
    // The password went to libpq only.
    QCOMPARE(data::serverConnectionString(), conninfo);
    if (opens)
        QVERIFY2(link.contains(QStringLiteral("местное гнездо")), qPrintable(link));
}

void ServerStartTest::startLeavesTheDaysCopyOfTheServersBooks()
{
    TestData books;
    books.addBank(QDate(2006, 3, 1), 100.0);
    // With the local file gone, the rows found in the copy can only have come from the server.
    QVERIFY(QFile::remove(books.dataFile()));  // the folder's data file plays no part
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    QVERIFY(shell::startUp(frame));
    // The copy is written beside the windows; it lands whole once its thread is done.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.findChild<backups::ServerDailyCopy*>(), 60000);
    // The path is built from the day, so the copy is found only if the run takes 15 March 2006 as
    // today.
    const QString copy = data::datedBackupPath(QDate(2006, 3, 15));
    QVERIFY(data::checkDataFile(copy).ok());
    data::Connection file(copy);
    // The key goes in before the first statement, as the pages of the copy cannot be read without
    // it.
    file.setKey(data::keyOfFile(copy));
    data::Statement bank = file.prepare("SELECT F1, F2 FROM Bank");
    QVERIFY(bank.next());
    QCOMPARE(bank.value(0).toString(), QStringLiteral("2006-03-01"));
    QCOMPARE(bank.value(1).toDouble(), 100.0);
    // Exactly one row: the copy holds what the server had, with nothing added or doubled.
    QVERIFY(!bank.next());
    QVERIFY(dialogs.unexpected().isEmpty());
}

void ServerStartTest::booksAreInUseWhileTheDaysCopyIsWritten()
{
    TestData books;
    books.addBank(QDate(2006, 3, 1), 100.0);
    QVERIFY(QFile::remove(books.dataFile()));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    QVERIFY(shell::startUp(frame));
    // The main window is looked for before any waiting, so the start must not hold it back until
    // the copy is done.
    QVERIFY(frame.findChild<QWidget*>(QStringLiteral("Form1")));
    // The books take an action at once, whether or not the copy is still being written.
    books.addBank(QDate(2006, 3, 15), 50.0);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.findChild<backups::ServerDailyCopy*>(), 60000);
    // The copy holds the books as they were at the start.
    const QString copy = data::datedBackupPath(QDate(2006, 3, 15));
    QVERIFY(data::checkDataFile(copy).ok());
    data::Connection file(copy);
    file.setKey(data::keyOfFile(copy));
    data::Statement bank = file.prepare("SELECT count(*), sum(F2) FROM Bank");
    QVERIFY(bank.next());
    // One row and 100, not two rows and 150: the copy's view of the books has to be fixed before
    // startUp returns, however long the writing takes afterwards.
    QCOMPARE(bank.value(0).toInt(), 1);
    QCOMPARE(bank.value(1).toDouble(), 100.0);
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ServerStartTest)
#include "tst_server_start.moc"
