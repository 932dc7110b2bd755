// The login password encrypts the books: the key states at start-up and on restore, a re-key
// killed at any moment, one copy of the program at a time, the dated copies, the files' modes.
// Every case checks the files afterwards: which key opens them, their bytes where refused.

#include "../service/ServiceFixture.h"
#include "support/TestMain.h"

#include "backups/BackupsWindow.h"
#include "backups/DailyCopies.h"
#include "data/BooksKey.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/LoginPassword.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"
#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTreeWidget>

#include <csignal>
#include <cstdio>

#include <sys/stat.h>

using namespace saldiro;
using saldiro::testing::ServiceFixture;

namespace {

// The key a file opens with: "" for the database password alone, else the login password;
// "none" when neither of `candidates` opens it.
QString keyOf(const QString& path, const QStringList& candidates)
{
    for (const QString& password : candidates) {
        const QByteArray key = password.isEmpty() ? data::databasePasswordKeyOf(path) : data::loginPasswordKeyOf(path, password);
        if (data::keyFits(path, key) == data::KeyFit::Opens)
            return password;
    }
    return QStringLiteral("none");
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setPassword(ServiceFixture& f, const QString& password)
{
    f.dialogs.answerPrompt(password);
    if (password.isEmpty()) {
        f.dialogs.answerQuestion(true);  // "Хотите удалить пароль?"
    } else {
        f.dialogs.answerPrompt(password);
        f.dialogs.answerQuestion(true);  // the warning
    }
    f.click("B2");
}

void saveBackup(ServiceFixture& f)
{
    f.dialogs.answerQuestion(true);
    f.click("C1");
}

// A new run of the program: nothing derived is known, and the frame's start-up runs; the
// password window, when shown, gets `typed`. True when the operations window opened.
bool startWith(const QString& typed, bool* asked)
{
    data::forgetDerivedKey();
    shell::MainFrame frame;
    if (!shell::startUp(frame))
        return false;
    *asked = frame.passwordWindow() != nullptr;
    if (auto* window = frame.passwordWindow()) {
        window->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(typed);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    return frame.operationsWindow() != nullptr;
}

const QString kChild = QStringLiteral("rekey-child");

// The killed process: re-keys the books of DIR back and forth until it is killed.
int rekeyForever(const QString& directory)
{
    data::setProgramDirectory(directory);
    const QString stored = data::LoginPasswordStoredForm(QStringLiteral("п1"));
    std::printf("ready\n");
    std::fflush(stdout);
    // Killed before, it goes on from the key the data file has.
    const bool lockedBefore = keyOf(data::dataFilePath(), {QString()}) != QString();
    if (lockedBefore)
        data::useDataFileKey(data::dataFilePath(), data::loginPasswordKeyOf(data::dataFilePath(), QStringLiteral("п1")));
    for (bool lock = !lockedBefore;; lock = !lock) {
        const data::BooksRekeyed done = lock ? data::rekeyBooks(QStringLiteral("п1"), stored) : data::rekeyBooks({}, {});
        if (!done.problem.isEmpty() || !done.copiesLeft.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(done.problem + done.copiesLeft.join(u' ')));
            return 3;
        }
    }
}

}  // namespace

class BooksKeyTest : public QObject {
    Q_OBJECT
private slots:
    void keyStates_data();
    void keyStates();
    void aRekeyKilledAtAnyMomentLeavesEachFileWhole();
    void aSecondCopyEnds();
    void datedCopiesOncePerDayFourteenKeptRestored();
    void filesAreTheOwnersOnly();
    void theToolRekeysLockedBooksWithTheLoginPassword_data();
    void theToolRekeysLockedBooksWithTheLoginPassword();
};

void BooksKeyTest::keyStates_data()
{
    QTest::addColumn<QStringList>("steps");   // set:P (the service window), older:P (a PW row only), save, swap:P
    QTest::addColumn<QString>("typed");        // at the next start, when asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("fileKey");      // after the start: "" the database password, else the login password
    QTest::addColumn<QString>("backupKey");
    QTest::addColumn<QString>("restoreAnswer");  // the backup's password when asked; "-" when not asked
    QTest::addColumn<bool>("restored");

    QTest::newRow("no password") << QStringList{"save"} << "" << false << true << "" << "" << "-" << true;
    QTest::newRow("password set") << QStringList{"save", "set:п1"} << "п1" << true << true << "п1" << "п1" << "-" << true;
    QTest::newRow("password set, wrong one typed") << QStringList{"save", "set:п1"} << "п2" << true << false << "п1" << "п1"
                                                   << "-" << true;
    QTest::newRow("set by an older version") << QStringList{"save", "older:п1"} << "п1" << true << true << "п1" << "п1"
                                             << "-" << true;
    QTest::newRow("changed") << QStringList{"save", "set:п1", "set:п2"} << "п2" << true << true << "п2" << "п2" << "-" << true;
    QTest::newRow("removed") << QStringList{"save", "set:п1", "set:"} << "" << false << true << "" << "" << "-" << true;
    // A backup left under a password the books no longer have: its own password is asked for.
    QTest::newRow("backup under another key") << QStringList{"set:п1", "save", "swap:п2"} << "п2" << true << true << "п2"
                                              << "п1" << "п1" << true;
    QTest::newRow("backup under another key, wrong answer") << QStringList{"set:п1", "save", "swap:п2"} << "п2" << true
                                                            << true << "п2" << "п1" << "п3" << false;
}

void BooksKeyTest::keyStates()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, typed);
    QFETCH(bool, asked);
    QFETCH(bool, opens);
    QFETCH(QString, fileKey);
    QFETCH(QString, backupKey);
    QFETCH(QString, restoreAnswer);
    QFETCH(bool, restored);
    const QStringList keys{QString(), QStringLiteral("п1"), QStringLiteral("п2")};

    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("до копии"));
    f.open();
    for (const QString& step : steps) {
        if (step == u"save") {
            saveBackup(f);
        } else if (step.startsWith(u"set:")) {
            setPassword(f, step.mid(4));
        } else if (step.startsWith(u"older:")) {
            f.data.setLoginPassword(data::LoginPasswordStoredForm(step.mid(6)));
        } else if (step.startsWith(u"swap:")) {
            // The books get another password; the backup keeps the old one.
            const QByteArray backup = bytesOf(f.data.backupFile());
            setPassword(f, step.mid(5));
            QFile out(f.data.backupFile());
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(backup);
        }
        QVERIFY(f.clean());
    }
    f.service.reset();
    f.dialogs.clear();
    const QByteArray before = f.data.fileBytes();

    bool wasAsked = false;
    QCOMPARE(startWith(typed, &wasAsked), opens);
    QCOMPARE(wasAsked, asked);
    QVERIFY(f.clean());
    if (!opens) {
        QCOMPARE(f.data.fileBytes(), before);  // a wrong password writes nothing
        QCOMPARE(f.lastText().left(27), QStringLiteral("Введен неправильный пароль!"));
    }
    QCOMPARE(keyOf(f.data.dataFile(), keys), fileKey);
    QCOMPARE(keyOf(f.data.backupFile(), keys), backupKey);
    if (!opens)
        return;
    if (asked) {
        // The login renewed nothing it did not have to: the row is the password's hash.
        QVERIFY(data::LoginPasswordMatches(typed, f.data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'")));
    }

    // Restore: after a change the backup does not hold, the books go back to the backup.
    f.data.addBank(QDate(2006, 3, 2), 5.0, QStringLiteral("после копии"));
    const QByteArray changed = f.data.fileBytes();
    f.dialogs.clear();
    f.open();
    f.dialogs.answerQuestion(true);
    if (restoreAnswer != u"-")
        f.dialogs.answerPrompt(restoreAnswer);
    f.click("C2");
    QVERIFY(f.clean());
    if (restored) {
        QVERIFY2(f.lastText().startsWith(QStringLiteral("База данных Сальдиро восстановлена")), qPrintable(f.lastText()));
        QCOMPARE(keyOf(f.data.dataFile(), keys), backupKey);
        QCOMPARE(f.data.count("Bank"), 1);
        QVERIFY(data::checkDataFile(f.data.dataFile()).ok);
    } else {
        QVERIFY2(f.lastText().startsWith(QStringLiteral("Восстановление не выполнено!")), qPrintable(f.lastText()));
        QCOMPARE(f.data.fileBytes(), changed);
    }
}

void BooksKeyTest::aRekeyKilledAtAnyMomentLeavesEachFileWhole()
{
    ServiceFixture f;
    for (int i = 0; i < 300; ++i)  // some pages, so that a re-key takes a while
        f.data.addBank(QDate(2006, 3, 1), i, QString(100, u'ж'));
    f.open();
    saveBackup(f);
    QVERIFY(f.clean());
    f.service.reset();
    const QStringList keys{QString(), QStringLiteral("п1")};
    QRandomGenerator random(1606);
    for (int round = 0; round < 10; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kChild, f.data.directory()});
        QVERIFY(child.waitForReadyRead(30000));
        QTest::qWait(int(random.bounded(200, 1500)));
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());  // still re-keying
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        data::forgetDerivedKey();
        for (const QString& path : {f.data.dataFile(), f.data.backupFile()}) {
            const QString key = keyOf(path, keys);
            QVERIFY2(key != u"none", qPrintable(path));
            // Whole under that key, and its password row says the same.
            const QByteArray raw = key.isEmpty() ? data::databasePasswordKeyOf(path) : data::loginPasswordKeyOf(path, key);
            QVERIFY2(data::checkDataFile(path, raw).ok, qPrintable(path + QStringLiteral(" ") + data::checkDataFile(path, raw).problem));
            data::Connection file(path);
            file.setKey(raw);
            data::Statement row = file.prepare("SELECT count(*) FROM Tech WHERE F0 = 'PW'");
            QVERIFY(row.next());
            QCOMPARE(row.value(0).toInt(), key.isEmpty() ? 0 : 1);
        }
        // And the program opens it.
        const QString dataKey = keyOf(f.data.dataFile(), keys);
        bool asked = false;
        QVERIFY(startWith(dataKey, &asked));
        QCOMPARE(asked, !dataKey.isEmpty());
        QCOMPARE(f.data.count("Bank"), 300);
    }
    QVERIFY(f.clean());
}

void BooksKeyTest::aSecondCopyEnds()
{
    ServiceFixture f;
    const QByteArray before = f.data.fileBytes();
    const auto runProgram = [&] {
        QProcess program;
        program.start(QStringLiteral(RELIABILITY_CHILD), {QStringLiteral("program"), QStringLiteral("--data-dir"), f.data.directory()});
        program.waitForFinished(60000);
        return std::make_pair(program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()));
    };
    {
        QLockFile first(data::lockFilePath());  // the first copy, running
        QVERIFY(first.tryLock(0));
        const auto [code, output] = runProgram();
        QCOMPARE(code, 1);
        QVERIFY2(output.startsWith(QStringLiteral("dialog|Сальдиро|Программа уже запущена\n")), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("dialog|")), 1);
        QCOMPARE(f.data.fileBytes(), before);
        QVERIFY(!QFile::exists(data::datedBackupFolder()));
    }
    // A lock left by a process that died is taken over.
    QProcess dead;
    dead.start(QStringLiteral("true"));
    QVERIFY(dead.waitForStarted());
    const qint64 deadProcess = dead.processId();
    QVERIFY(dead.waitForFinished());
    QFile stale(data::lockFilePath());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadProcess) + "\nreliability_child\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    const auto [code, output] = runProgram();
    QCOMPARE(code, 0);
    QVERIFY2(!output.contains(QStringLiteral("dialog|")), qPrintable(output));
    QVERIFY(!QFile::exists(data::lockFilePath()));
}

void BooksKeyTest::datedCopiesOncePerDayFourteenKeptRestored()
{
    ServiceFixture f(QDate(2006, 3, 1));
    f.data.addBank(QDate(2006, 3, 1), 1.0, QStringLiteral("первый день"));
    bool asked = false;
    QVERIFY(startWith(QString(), &asked));
    const QString first = data::datedBackupPath(QDate(2006, 3, 1));
    QVERIFY(QFile::exists(first));
    QCOMPARE(bytesOf(first), f.data.fileBytes());
    // The same day again: no new copy, the first one unchanged.
    f.data.addBank(QDate(2006, 3, 1), 2.0);
    QVERIFY(startWith(QString(), &asked));
    QCOMPARE(data::datedBackupFiles(), QStringList{first});
    QVERIFY(bytesOf(first) != f.data.fileBytes());
    // Twenty days: the last fourteen are kept.
    for (int day = 2; day <= 21; ++day) {
        data::setToday(QDate(2006, 3, day));
        QVERIFY(startWith(QString(), &asked));
    }
    const QStringList copies = data::datedBackupFiles();
    QCOMPARE(copies.size(), 14);
    QCOMPARE(data::dayOfDatedBackup(copies.first()), QDate(2006, 3, 8));
    QCOMPARE(data::dayOfDatedBackup(copies.last()), QDate(2006, 3, 21));
    for (const QString& copy : copies)
        QVERIFY(data::checkDataFile(copy).ok);

    // Restored through the frame's window: the books of that day come back and the program ends.
    const QByteArray eighth = bytesOf(copies.first());
    f.data.addBank(QDate(2006, 3, 21), 3.0, QStringLiteral("после копий"));
    shell::MainFrame frame;
    QVERIFY(shell::startUp(frame));
    QVERIFY(frame.findChild<QAction*>(QStringLiteral("BackupsAction")));
    frame.findChild<QAction*>(QStringLiteral("BackupsAction"))->trigger();
    auto* window = frame.findChild<backups::BackupsWindow*>(QStringLiteral("BackupsForm"));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Сальдиро (резервные копии)"));
    auto* list = window->findChild<QTreeWidget*>(QStringLiteral("BackupsList"));
    QCOMPARE(list->topLevelItemCount(), 14);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("21.03.2006"));
    list->setCurrentItem(list->topLevelItem(13));
    QSignalSpy end(window, &backups::BackupsWindow::programEndRequested);
    f.dialogs.clear();
    f.dialogs.answerQuestion(true);
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("RestoreButton")), Qt::LeftButton);
    QVERIFY(f.clean());
    QCOMPARE(end.count(), 1);
    QCOMPARE(f.lastText(), QStringLiteral("База данных Сальдиро восстановлена на дату - 08.03.2006\r\n\r\n"
                                          "Для корректной работы необходимо повторно войти в Сальдиро!"));
    QCOMPARE(f.data.fileBytes(), eighth);
    QCOMPARE(modeOf(f.data.dataFile()), mode_t(0600));
}

void BooksKeyTest::filesAreTheOwnersOnly()
{
    const mode_t saved = ::umask(0);  // the most open umask there is
    ServiceFixture f;
    f.open();
    saveBackup(f);
    backups::makeDailyCopy();
    QCOMPARE(modeOf(f.data.backupFile()), mode_t(0600));
    QCOMPARE(modeOf(data::datedBackupFiles().value(0)), mode_t(0600));
    setPassword(f, QStringLiteral("п1"));  // every file re-keyed: each a new file
    f.dialogs.answerQuestion(true);
    f.click("C2");  // restore
    ::umask(saved);
    QVERIFY(f.clean());
    for (const QString& path : QStringList{f.data.dataFile(), f.data.backupFile()} + data::datedBackupFiles())
        QCOMPARE(modeOf(path), mode_t(0600));
    QCOMPARE(modeOf(data::datedBackupFolder()), mode_t(0700));
}

void BooksKeyTest::theToolRekeysLockedBooksWithTheLoginPassword_data()
{
    QTest::addColumn<QByteArray>("input");     // the tool's standard input
    QTest::addColumn<bool>("newFromEnvironment");  // SALDIRO_NEW_DATABASE_PASSWORD, else the next line
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    QTest::newRow("login password, new one in the environment") << QStringLiteral("п1\n").toUtf8() << true << 0 << "";
    QTest::newRow("both on standard input") << QStringLiteral("п1\nновый-7\n").toUtf8() << false << 0 << "";
    QTest::newRow("another login password") << QStringLiteral("п2\n").toUtf8() << true << 1 << "saldiro-datafile: неверный пароль\n";
    QTest::newRow("none") << QByteArray() << true << 1
                          << "saldiro-datafile: файл данных защищён паролем, а пароль не введён\n";
}

// `saldiro-datafile rekey` on books locked by a login password: the password is read from
// standard input, the key derived as the password window does; the data file and the copies
// under that password keep it with the new database password, a copy of before it keeps the
// database password alone.
void BooksKeyTest::theToolRekeysLockedBooksWithTheLoginPassword()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, newFromEnvironment);
    QFETCH(int, code);
    QFETCH(QString, said);
    testing::TestData data;
    const QString datedCopy = data::datedBackupPath(QDate(2006, 3, 1));
    QVERIFY(data::rekeyBooks(QStringLiteral("п1"), data::LoginPasswordStoredForm(QStringLiteral("п1"))).problem.isEmpty());
    // A dated copy of before the password: the database password alone opens it.
    QVERIFY(QDir().mkpath(data::datedBackupFolder()));
    QVERIFY(QFile::copy(testing::TestData::pristineDataFile(), datedCopy));
    QVERIFY(QFile::copy(data.dataFile(), data.backupFile()));
    const QByteArray before = bytesOf(data.dataFile());
    const QByteArray backupBefore = bytesOf(data.backupFile());

    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SALDIRO_DATABASE_PASSWORD"));
    if (newFromEnvironment)
        env.insert(QStringLiteral("SALDIRO_NEW_DATABASE_PASSWORD"), QStringLiteral("новый-7"));
    else
        env.remove(QStringLiteral("SALDIRO_NEW_DATABASE_PASSWORD"));
    tool.setProcessEnvironment(env);
    tool.start(testing::TestData::binaryDirectory() + QStringLiteral("/bin/saldiro-datafile"),
               {QStringLiteral("rekey"), data.dataFile()});
    QVERIFY(tool.waitForStarted());
    tool.write(input);
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), code);
    QCOMPARE(err, said);
    if (code != 0) {
        QCOMPARE(bytesOf(data.dataFile()), before);
        QCOMPARE(bytesOf(data.backupFile()), backupBefore);
        return;
    }
    // The key the program derives at its next start from the new database password.
    const auto newLoginKey = [](const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return data::rawKeyText(data::deriveLoginFileKey(QByteArrayLiteral("новый-7"), QStringLiteral("п1"),
                                                         file.read(data::kFileSaltBytes)));
    };
    for (const QString& path : {data.dataFile(), data.backupFile()}) {
        QCOMPARE(data::keyFits(path, newLoginKey(path)), data::KeyFit::Opens);
        QCOMPARE(data::keyFits(path, data::loginPasswordKeyOf(path, QStringLiteral("п1"))), data::KeyFit::WrongKey);
        QCOMPARE(data::checkDataFile(path, newLoginKey(path)).problem, QString());
    }
    QCOMPARE(data::keyFits(datedCopy, QByteArrayLiteral("новый-7")), data::KeyFit::Opens);
}

int main(int argc, char** argv)
{
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kChild) {
        QCoreApplication app(argc, argv);
        return rekeyForever(QString::fromLocal8Bit(argv[2]));
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    ui::installRussianQtTexts();
    BooksKeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bookskey.moc"
