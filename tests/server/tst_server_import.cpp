// saldiro-datafile import --server: a statement imported into the books on a server, once (a
// second run skips every row); the server user's password from libpq's own sources only, and a
// clear refusal when the server wants one that none of them gives.
#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/ConnectionString.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"

#include <QDir>
#include <QProcess>
#include <QTest>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// The code stays -1 until a process has run, so an unused result cannot pass for success.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The password travels in the environment and not among the arguments; an empty one means that the
// variable is not set at all.
Run tool(const QStringList& arguments, const QString& pgPassword = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE would take precedence over LC_ALL for translated messages, and the tests compare
    // English text.
    env.remove(QStringLiteral("LANGUAGE"));
    // A password inherited from the caller's environment would let the row that gives none log in.
    env.remove(QStringLiteral("PGPASSWORD"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // No password file of whoever runs the tests.
    env.insert(QStringLiteral("PGPASSFILE"), QStringLiteral("/nonexistent/pgpass"));
    if (!pgPassword.isEmpty())
        env.insert(QStringLiteral("PGPASSWORD"), pgPassword);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SALDIRO_DATAFILE_TOOL), arguments);
    process.waitForStarted();
    // With its input closed the tool reads end of file at once, so it cannot hang waiting for
    // someone to type.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString statement()
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QStringLiteral("card-mcc-1251.csv"));
}

// The string is taken apart into fields and put together again, so the user is replaced wherever
// it stands and the role name needs no quoting here. Other fields keep their order, and the user
// goes last.
QString serverFor(const QString& role)
{
    QList<data::ConnectionField> fields;
    for (const data::ConnectionField& f : data::connectionFields(TestData::testServer()))
        if (f.first != u"user")
            fields.append(f);
    fields.append({QStringLiteral("user"), role});
    return data::connectionString(fields);
}

}  // namespace

class ServerImportTest : public QObject {
    Q_OBJECT
private slots:
    void importsOnceIntoTheServersBooks_data();
    void importsOnceIntoTheServersBooks();
};

void ServerImportTest::importsOnceIntoTheServersBooks_data()
{
    QTest::addColumn<QString>("role");        // empty: the cluster's owner, who needs no password
    QTest::addColumn<QString>("pgPassword");  // PGPASSWORD; empty: none
    QTest::addColumn<QString>("refusal");     // the start of the error; empty: it imports
    QTest::newRow("no password needed") << "" << "" << "";
    QTest::newRow("the password from PGPASSWORD") << "anna" << "тайна 1" << "";
    // A missing password and a wrong one must be told apart, so the two refusals begin
    // differently: "the books server" here, "the books on the server" in the next row.
    QTest::newRow("a password needed, none given") << "anna" << ""
                                                   << "saldiro-datafile: the books server «";
    QTest::newRow("a wrong password") << "anna" << "не та" << "saldiro-datafile: the books on the server «";
}

void ServerImportTest::importsOnceIntoTheServersBooks()
{
    QFETCH(QString, role);
    QFETCH(QString, pgPassword);
    QFETCH(QString, refusal);
    TestData data;
    // The purse and the account have to exist under the numbers that the command line passes
    // below, 3 and 7.
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Разное"));
    // Bills and Bank are counted together, because a line of the statement may end up in either.
    const qint64 before = data.count("Bills") + data.count("Bank");
    {
        data::Connection owner(data::connectToServer(TestData::testServer()));
        // Roles belong to the whole cluster and not to one database, so the role of an earlier
        // data row may still be there and is dropped first. The grants reach only tables that
        // exist, so they come after the purse and the account are added.
        owner.executeOrThrow("DROP ROLE IF EXISTS anna; CREATE ROLE anna LOGIN PASSWORD 'тайна 1'; "
                             "GRANT USAGE ON SCHEMA public TO anna; "
                             "GRANT ALL ON ALL TABLES IN SCHEMA public TO anna; "
                             "GRANT ALL ON ALL SEQUENCES IN SCHEMA public TO anna");
    }
    const QString server = role.isEmpty() ? TestData::testServer() : serverFor(role);
    const QStringList arguments{QStringLiteral("import"), QStringLiteral("--server"), server, statement(),
                                QStringLiteral("--purse"), QStringLiteral("3"), QStringLiteral("--account"), QStringLiteral("7")};
    const Run run = tool(arguments, pgPassword);
    if (!refusal.isEmpty()) {
        // A refusal has to be complete: exit code 1, a message that ends by saying nothing was
        // imported, and unchanged counts to prove it.
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.startsWith(refusal), qPrintable(run.err));
        QVERIFY2(run.err.endsWith(QStringLiteral("nothing imported\n")), qPrintable(run.err));
        QCOMPARE(data.count("Bills") + data.count("Bank"), before);
        return;
    }
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // The statement holds six lines: five are stored and one is skipped even on the first run.
    QVERIFY2(run.out.endsWith(QStringLiteral("\nimported 5, skipped 1\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.count("Bills") + data.count("Bank"), before + 5);
    // The same command again must recognise the five stored lines. With the one skipped before
    // that makes six, and the count stays at five above the start.
    const Run again = tool(arguments, pgPassword);
    QCOMPARE(again.code, 0);
    QVERIFY2(again.out.endsWith(QStringLiteral("imported 0, skipped 6\n")), qPrintable(again.out + again.err));
    QCOMPARE(data.count("Bills") + data.count("Bank"), before + 5);
}

SALDIRO_TEST_MAIN(ServerImportTest)
#include "tst_server_import.moc"
