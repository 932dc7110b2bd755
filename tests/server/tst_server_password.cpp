// "Пароль" of the service window on the server: the server user's password changes on the
// server (the new one logs in, the old one no longer), for a role of any name, and the run's
// reconnections use the new one; a mismatch or an empty password changes nothing.
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "data/ConnectionString.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"
#include "shell/MainFrame.h"

#include <QPushButton>
#include <QTest>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

const QString kOld = QStringLiteral("старый 1");

// The test server's string for `role` (replacing its owner).
QString serverFor(const QString& role)
{
    QList<data::ConnectionField> fields;
    for (const data::ConnectionField& f : data::connectionFields(TestData::testServer()))
        if (f.first != u"user")
            fields.append(f);
    fields.append({QStringLiteral("user"), role});
    return data::connectionString(fields);
}

bool logsIn(const QString& role, const QString& password)
{
    try {
        data::connectToServer(serverFor(role), password.toUtf8());
        return true;
    } catch (const data::FatalError&) {
        return false;
    }
}

}  // namespace

class ServerPasswordTest : public QObject {
    Q_OBJECT
private slots:
    void changesTheServerUsersPassword_data();
    void changesTheServerUsersPassword();
};

void ServerPasswordTest::changesTheServerUsersPassword_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("typed");  // the new password, then its repetition
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("said");
    QTest::newRow("typed twice") << "anna" << QStringList{"новый 2", "новый 2"} << true
                                 << "Новый пароль пользователя anna на сервере книг задан!";
    QTest::newRow("a role name with quotes") << R"(o'ne "two";)" << QStringList{"x' y\\", "x' y\\"} << true
                                             << R"(Новый пароль пользователя o'ne "two"; на сервере книг задан!)";
    QTest::newRow("not the same twice") << "anna" << QStringList{"новый 2", "новый 3"} << false
                                        << "Пароли не совпадают! Пароль не изменён.";
    QTest::newRow("empty") << "anna" << QStringList{""} << false
                           << "На сервере книг вход только с паролем. Пароль не изменён.";
}

void ServerPasswordTest::changesTheServerUsersPassword()
{
    QFETCH(QString, role);
    QFETCH(QStringList, typed);
    QFETCH(bool, changed);
    QFETCH(QString, said);
    TestData data;
    data.setRemainder(10);  // the books' schema, made by the cluster's owner
    {
        data::Connection owner(data::connectToServer(TestData::testServer()));
        owner.executeOrThrow("DROP ROLE IF EXISTS anna; DROP ROLE IF EXISTS \"o'ne \"\"two\"\";\"");
        data::Statement create = owner.prepare("SELECT format('CREATE ROLE %I LOGIN PASSWORD %L; "
                                               "GRANT USAGE ON SCHEMA public TO %I; "
                                               "GRANT SELECT ON ALL TABLES IN SCHEMA public TO %I', ?::text, ?::text, ?::text, ?::text)");
        create.bind(1, role);
        create.bind(2, kOld);
        create.bind(3, role);
        create.bind(4, role);
        QVERIFY(create.next());
        owner.executeOrThrow(create.value(0).toString().toStdString());
    }
    data::useServer(serverFor(role));
    data::useServerPassword(kOld.toUtf8());
    ui::ScriptedDialogService dialogs;
    for (const QString& answer : typed)
        answer.isEmpty() ? dialogs.cancelPrompt() : dialogs.answerPrompt(answer);
    shell::MainFrame frame;
    frame.show();
    QWidget* service = frame.showServiceWindow();
    clickIn(service, "B2");

    QCOMPARE(dialogs.pendingAnswers(), 0);
    QCOMPARE(dialogs.texts().last(), said);
    QVERIFY(dialogs.unexpected().isEmpty());
    QCOMPARE(logsIn(role, kOld), !changed);
    QCOMPARE(logsIn(role, typed.first()), changed);
    // The run reconnects with the password it now keeps.
    QVERIFY(data::connectToBooksServer());
    // The clear password is in no statement the server keeps.
    data::Connection owner(data::connectToServer(TestData::testServer()));
    data::Statement shadow = owner.prepare("SELECT rolpassword FROM pg_authid WHERE rolname = ?::text");
    shadow.bind(1, role);
    QVERIFY(shadow.next());
    QVERIFY(shadow.value(0).toString().startsWith(QStringLiteral("SCRAM-SHA-256$")));
}

SALDIRO_TEST_MAIN(ServerPasswordTest)
#include "tst_server_password.moc"
