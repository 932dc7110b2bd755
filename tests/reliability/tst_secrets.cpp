// Secrets: the data file and its backup hold no text in the clear, the login password is
// stored only as its Argon2id form, no password reaches the program's output or its command
// line, and the database password comes from the environment or its default only.

#include "service/ServiceFixture.h"
#include "support/TestMain.h"

#include "data/DataFile.h"
#include "data/LoginPassword.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using namespace saldiro;
using saldiro::testing::ServiceFixture;
using saldiro::testing::TestData;

namespace {

const QString kComment = QStringLiteral("Зарплата за март, секретно 7731");
const QString kAccount = QStringLiteral("Лекарства бабушке");
const QString kPurse = QStringLiteral("Копилка на отпуск");
const QString kNote = QStringLiteral("note-in-latin-letters-4471");
const QString kLoginPassword = QStringLiteral("Пароль входа 9a!");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the bytes hold the text in any of the encodings the engine or Qt could write.
bool holds(const QByteArray& bytes, const QString& text)
{
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes.contains(text.toUtf8()) || bytes.contains(utf16) || bytes.contains(text.toLatin1());
}

}  // namespace

class SecretsTest : public QObject {
    Q_OBJECT
private slots:
    void theDataFileAndItsBackupHoldNoTextInTheClear();
    void theLoginPasswordIsStoredOnlyAsItsHash();
    void noPasswordInTheProgramsOutputOrCommandLine();
    void theDatabasePasswordComesFromTheEnvironmentOrItsDefault();
};

void SecretsTest::theDataFileAndItsBackupHoldNoTextInTheClear()
{
    ServiceFixture f;
    f.data.addAccount(1, kAccount);
    f.data.addPurse(1, kPurse, 100.0);
    f.data.addBank(QDate(2006, 3, 1), 1000.0, kComment);
    f.data.addExpense(QDate(2006, 3, 2), 1, 10.0, kComment, kNote, 1);
    f.open();
    f.dialogs.answerQuestion(true);
    f.click("C1");  // "Спасти"
    QVERIFY(f.clean());
    QVERIFY(QFile::exists(f.data.backupFile()));
    QVERIFY(!QFileInfo(f.data.backupFile()).fileName().contains(QString::fromLatin1(data::databasePasswordSetting())));

    for (const QString& path : {f.data.dataFile(), f.data.backupFile()}) {
        const QByteArray bytes = bytesOf(path);
        QVERIFY(bytes.size() > 4096);
        for (const QString& text : {kComment, kAccount, kPurse, kNote, QStringLiteral("OSTATOK"),
                                    QStringLiteral("Январь"), QStringLiteral("CREATE TABLE")})
            QVERIFY2(!holds(bytes, text), qPrintable(path + QStringLiteral(" holds ") + text));
        QVERIFY(!bytes.startsWith("SQLite format 3"));
    }
    // ...and the rows are all there, read through the data layer.
    QCOMPARE(f.data.scalar("SELECT F3 FROM Bank").toString(), kComment);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Bills_Dict").toString(), kAccount);
}

void SecretsTest::theLoginPasswordIsStoredOnlyAsItsHash()
{
    ServiceFixture f;
    f.open();
    QStringList stored;
    for (int round = 0; round < 2; ++round) {  // the same password twice: a new salt each time
        f.dialogs.answerPrompt(kLoginPassword);
        f.dialogs.answerPrompt(kLoginPassword);  // "Повторите пароль"
        f.dialogs.answerQuestion(true);          // the warning: a forgotten password is lost
        f.click("B2");  // "Пароль"
        QVERIFY(f.clean());
        QCOMPARE(f.lastText(), QStringLiteral("Новый пароль задан!"));
        const auto rows = f.data.rows("SELECT F1 FROM Tech WHERE F0 = 'PW'");
        QCOMPARE(rows.size(), 1);
        stored << rows[0][0].toString();
    }
    // The prompt masks what is typed.
    QCOMPARE(f.dialogs.shown().front().echo, ui::PromptEcho::Password);
    QVERIFY(stored[0] != stored[1]);
    for (const QString& form : stored) {
        QVERIFY2(form.startsWith(QStringLiteral("$argon2id$")), qPrintable(form));
        QVERIFY(!form.contains(kLoginPassword));
        QVERIFY(data::LoginPasswordMatches(kLoginPassword, form));
        QVERIFY(!data::LoginPasswordMatches(kLoginPassword.toUpper(), form));
    }
    QVERIFY(!holds(f.data.fileBytes(), kLoginPassword));
    for (const QString& text : f.dialogs.texts())
        QVERIFY(!text.contains(kLoginPassword));
}

// The whole program, started with a database password of its own and a login password set:
// neither shows up in what it prints, nor in its command line.
void SecretsTest::noPasswordInTheProgramsOutputOrCommandLine()
{
    TestData data;
    const QByteArray databasePassword = "Db-secret-8812";
    data.setLoginPassword(data::LoginPasswordStoredForm(kLoginPassword));
    QProcess rekey;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SALDIRO_NEW_DATABASE_PASSWORD"), QString::fromLatin1(databasePassword));
    rekey.setProcessEnvironment(env);
    const QStringList rekeyArguments{QStringLiteral("rekey"), data.dataFile()};
    rekey.start(TestData::binaryDirectory() + QStringLiteral("/bin/saldiro-datafile"), rekeyArguments);
    QVERIFY(rekey.waitForFinished(30000));
    QCOMPARE(rekey.exitCode(), 0);
    QVERIFY(!rekeyArguments.join(u' ').contains(QString::fromLatin1(databasePassword)));

    QProcess program;
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SALDIRO_DATABASE_PASSWORD"), QString::fromLatin1(databasePassword));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
    program.setProcessEnvironment(env);
    const QStringList arguments{QStringLiteral("program"), QStringLiteral("--data-dir"), data.directory()};
    program.start(QStringLiteral(RELIABILITY_CHILD), arguments);
    QVERIFY(program.waitForStarted());
    const QByteArray commandLine = bytesOf(QStringLiteral("/proc/%1/cmdline").arg(program.processId()));
    QVERIFY(program.waitForFinished(60000));
    const QByteArray output = program.readAllStandardOutput() + program.readAllStandardError();
    QCOMPARE(program.exitCode(), 0);  // it opened with the password of the environment
    for (const QByteArray& where : {output, commandLine}) {
        QVERIFY(!where.contains(databasePassword));
        QVERIFY(!where.contains(kLoginPassword.toUtf8()));
    }
    // The password window asked; nothing else was shown.
    QVERIFY2(!output.contains("dialog|"), output.constData());
}

void SecretsTest::theDatabasePasswordComesFromTheEnvironmentOrItsDefault()
{
    TestData data;
    // A file beside the data file that looks like a setting is not read.
    for (const char* name : {"saldiro.ini", "saldiro.conf", "DatabasePassword", "sr.pwd", ".env"}) {
        QFile file(QDir(data.directory()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("DatabasePassword=from-a-file\nSALDIRO_DATABASE_PASSWORD=from-a-file\n");
    }
    qunsetenv("SALDIRO_DATABASE_PASSWORD");
    QCOMPARE(data::databasePasswordSetting(), QByteArray("vlortesq8164"));
    qputenv("SALDIRO_DATABASE_PASSWORD", "from-the-environment");
    QCOMPARE(data::databasePasswordSetting(), QByteArray("from-the-environment"));
    qunsetenv("SALDIRO_DATABASE_PASSWORD");
    QCOMPARE(data::databasePasswordSetting(), QByteArray("vlortesq8164"));
}

SALDIRO_TEST_MAIN(SecretsTest)
#include "tst_secrets.moc"
