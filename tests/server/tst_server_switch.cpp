// "Файл" → "Общие книги на сервере…": the running program moves onto a server's books and back
// to the data file, its windows showing the books of the new place; a refused connection says
// why and changes nothing; the fields are remembered, never a password.
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "data/ConnectionString.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"
#include "shell/MainFrame.h"
#include "ui/ServerForm.h"

#include <QPushButton>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

QString field(const QString& conninfo, const QString& keyword)
{
    for (const data::ConnectionField& f : data::connectionFields(conninfo))
        if (f.first == keyword)
            return f.second;
    return {};
}

// The test server's fields typed into the server window, `user` and `database` instead of its
// own when given.
void fillServerFields(QWidget* window, const QString& user = {}, const QString& database = {})
{
    const QString server = TestData::testServer();
    typeIn(window, "ServerHostBox", field(server, QStringLiteral("host")));
    typeIn(window, "ServerPortBox", field(server, QStringLiteral("port")));
    typeIn(window, "ServerDatabaseBox", database.isEmpty() ? field(server, QStringLiteral("dbname")) : database);
    typeIn(window, "ServerUserBox", user.isEmpty() ? field(server, QStringLiteral("user")) : user);
}

// Books of distinct remainders: 100 in the file, 250 on the server; the run on the file.
void fillBothPlaces(TestData& data)
{
    data.setRemainder(250);
    data::useServer({});
    data.setRemainder(100);
}


}  // namespace

class ServerSwitchTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void movesToTheServerAndBack();
    void aRefusedServerChangesNothing_data();
    void aRefusedServerChangesNothing();

private:
    QTemporaryDir settings_;
};

void ServerSwitchTest::initTestCase()
{
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    QVERIFY(!TestData::testServer().isEmpty());
}

void ServerSwitchTest::movesToTheServerAndBack()
{
    TestData data;
    fillBothPlaces(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    const QString fileTitle = frame.windowTitle();
    QWidget* operations = frame.showOperationsWindow();
    QCOMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("100"));
    frame.showJournalWindow();

    action(frame, "ServerAction")->trigger();
    QWidget* window = frame.findChild<QWidget*>(QStringLiteral("Form14"));
    QVERIFY(window);
    QVERIFY(!control<QPushButton>(window, "ServerFileButton")->isEnabled());
    fillServerFields(window);
    clickIn(window, "ServerConnectButton");
    QTRY_VERIFY(data::booksOnServer());
    QCOMPARE(field(data::serverConnectionString(), QStringLiteral("dbname")),
             field(TestData::testServer(), QStringLiteral("dbname")));
    // The open windows stay and show the server's books; the title names the link.
    QCOMPARE(frame.operationsWindow(), operations);
    QTRY_COMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("250"));
    QVERIFY(frame.journalWindow());
    QVERIFY2(frame.windowTitle().startsWith(fileTitle + QStringLiteral(" — ")), qPrintable(frame.windowTitle()));
    QVERIFY2(frame.windowTitle().contains(QStringLiteral("местное гнездо")), qPrintable(frame.windowTitle()));
    QVERIFY(control<QPushButton>(window, "ServerFileButton")->isEnabled());
    // What is remembered: the four fields, no password.
    const QSettings settings;
    QCOMPARE(settings.value("server/user").toString(), field(TestData::testServer(), QStringLiteral("user")));
    for (const QString& key : settings.allKeys())
        QVERIFY2(!key.contains(QStringLiteral("password"), Qt::CaseInsensitive), qPrintable(key));

    clickIn(window, "ServerFileButton");
    QTRY_VERIFY(!data::booksOnServer());
    QTRY_COMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("100"));
    QCOMPARE(frame.windowTitle(), fileTitle);
    QCOMPARE(dialogs.shown().size(), 0);
}

void ServerSwitchTest::aRefusedServerChangesNothing_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("typed");  // the passwords typed; an empty one cancels
    QTest::addColumn<QString>("said");       // the start of the last message; empty: none
    QTest::newRow("no such database") << "" << "нет_такой" << QStringList{} << "Книги на сервере";
    QTest::newRow("password cancelled") << "anna" << "" << QStringList{""} << "";
    QTest::newRow("wrong passwords") << "anna" << "" << QStringList{"a", "b", "c"} << "Книги на сервере";
}

void ServerSwitchTest::aRefusedServerChangesNothing()
{
    QFETCH(QString, user);
    QFETCH(QString, database);
    QFETCH(QStringList, typed);
    QFETCH(QString, said);
    TestData data;
    {
        data::Connection owner(data::connectToServer(TestData::testServer()));
        owner.executeOrThrow("DROP ROLE IF EXISTS anna; CREATE ROLE anna LOGIN PASSWORD 'тайна 1'");
    }
    fillBothPlaces(data);
    ui::ScriptedDialogService dialogs;
    for (const QString& answer : typed) {
        if (answer.isEmpty())
            dialogs.cancelPrompt();
        else
            dialogs.answerPrompt(answer);
    }
    shell::MainFrame frame;
    frame.show();
    const QString fileTitle = frame.windowTitle();
    QWidget* operations = frame.showOperationsWindow();
    QWidget* window = frame.showServerWindow();
    fillServerFields(window, user, database);
    QVERIFY(!frame.useServerBooks(frame.findChild<ui::ServerForm*>(QStringLiteral("ServerForm"))->connectionString()));
    QVERIFY(!data::booksOnServer());
    QCOMPARE(frame.windowTitle(), fileTitle);
    QCOMPARE(control<QLineEdit>(operations, "T11")->text(), QStringLiteral("100"));
    QCOMPARE(dialogs.pendingAnswers(), 0);
    const QStringList texts = dialogs.texts();
    if (said.isEmpty()) {
        QCOMPARE(texts.size(), typed.size());  // the password prompts only
    } else {
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.last().startsWith(said), qPrintable(texts.last()));
    }
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ServerSwitchTest)
#include "tst_server_switch.moc"
