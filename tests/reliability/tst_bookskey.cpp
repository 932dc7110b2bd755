// The login password encrypts the books: the key states at start-up and on restore, a re-key
// killed at any moment, one copy of the program at a time, the dated copies, the files' modes.
// Every case checks the files afterwards: which key opens them, their bytes where refused.

#include "../service/ServiceFixture.h"
#include "support/Refusals.h"
#include "support/TestMain.h"

#include "backups/BackupsWindow.h"
#include "backups/DailyCopies.h"
#include "data/Action.h"
#include "data/BooksKey.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/DataFileLock.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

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

QByteArray rawKeyOf(const QString& path, const QString& password)
{
    return password.isEmpty() ? data::databasePasswordKeyOf(path) : data::loginPasswordKeyOf(path, password);
}

// The PW row of a file under the key of `password` (null when it has none), and a table's size.
QVariant passwordRowOf(const QString& path, const QString& password)
{
    data::Connection file(path);
    file.setKey(rawKeyOf(path, password));
    data::Statement row = file.prepare("SELECT F1 FROM Tech WHERE F0 = 'PW'");
    return row.next() ? row.value(0) : QVariant();
}

qint64 countOf(const QString& path, const QString& password, const char* table)
{
    data::Connection file(path);
    file.setKey(rawKeyOf(path, password));
    data::Statement count = file.prepare(std::string("SELECT count(*) FROM ") + table);
    return count.next() ? count.value(0).toLongLong() : -1;
}

QByteArray saltOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(data::kFileSaltBytes) : QByteArray();
}

void putBack(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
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

// The whole program in a second process on the books of `directory`, every dialog answered by
// its default button: its exit code and what it printed.
std::pair<int, QString> runTheProgram(const QString& directory)
{
    QProcess program;
    program.start(QStringLiteral(RELIABILITY_CHILD), {QStringLiteral("program"), QStringLiteral("--data-dir"), directory});
    program.waitForFinished(60000);
    return std::make_pair(program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()));
}

ino_t inodeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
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
        const data::RekeyResult done = lock ? data::rekeyBooks(QStringLiteral("п1"), stored) : data::rekeyBooks({}, {});
        if (!done || !done->copiesLeft.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(done ? done->copiesLeft.join(u' ') : done.text()));
            return 3;
        }
    }
}

const QString kRestoreChild = QStringLiteral("restore-child");
constexpr int kRowsSaved = 200;    // bank operations in the backup
constexpr int kRowsEntered = 300;  // bank operations the restore child enters after each restore

// The killed process: books under the password п1, a backup under the database password; it
// restores the backup and enters operations, again and again, until it is killed.
int restoreForever(const QString& directory)
{
    data::setProgramDirectory(directory);
    const QString dataFile = data::dataFilePath();
    const QByteArray key = data::loginPasswordKeyOf(dataFile, QStringLiteral("п1"));
    data::useDataFileKey(dataFile, key);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const data::FileResult restored = data::restoreDataFileFrom(data::backupFilePath(), {});
        if (!restored) {
            std::fprintf(stderr, "%s\n", qPrintable(restored.text()));
            return 3;
        }
        data::Connection books(dataFile);
        books.setKey(key);
        books.executeOrThrow("BEGIN");
        for (int i = 0; i < kRowsEntered; ++i)
            books.executeOrThrow("INSERT INTO Bank (F1, F2, F3) VALUES ('2006-03-10', 1, 'после копии')");
        books.executeOrThrow("COMMIT");
    }
}

}  // namespace

class BooksKeyTest : public QObject {
    Q_OBJECT
private slots:
    void keyStates_data();
    void keyStates();
    void aRekeyKilledAtAnyMomentLeavesEachFileWhole();
    void aRekeyCutBetweenFilesIsFinishedLater_data();
    void aRekeyCutBetweenFilesIsFinishedLater();
    void everyCopyFollowsTheBooksKeyRowAndSalt();
    void restoreKeepsTheBooksPassword_data();
    void restoreKeepsTheBooksPassword();
    void copiesLeftOpenAreLockedAtTheNextStart();
    void aRestoreKilledAtAnyMomentKeepsTheBooksLocked();
    void aSecondCopyEnds();
    void theBooksThemselvesAreLocked_data();
    void theBooksThemselvesAreLocked();
    void theBooksLockLeavesTheEnginesLocksAlone();
    void leftoverPartsAreRemovedAtTheStart();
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
    // A backup left under a password the books no longer have: its own password is asked for,
    // and the restored books keep theirs.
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
    const QVariant booksRow = f.data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'");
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
        QCOMPARE(keyOf(f.data.dataFile(), keys), fileKey);
        QCOMPARE(f.data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'"), booksRow);
        QCOMPARE(f.data.count("Bank"), 1);
        QVERIFY(data::checkDataFile(f.data.dataFile()).ok());
    } else {
        QVERIFY2(f.lastText().startsWith(QStringLiteral("Восстановление не выполнено!")), qPrintable(f.lastText()));
        QCOMPARE(f.data.fileBytes(), changed);
    }
}

void BooksKeyTest::aRekeyKilledAtAnyMomentLeavesEachFileWhole()
{
    ServiceFixture f;
    f.data.inOneAction([&] {
        for (int i = 0; i < 300; ++i)  // some pages, so that a re-key takes a while
            f.data.addBank(QDate(2006, 3, 1), i, QString(100, u'ж'));
    });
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
            QVERIFY2(data::checkDataFile(path, raw).ok(), qPrintable(path + QStringLiteral(" ") + testing::refusalOf(data::checkDataFile(path, raw))));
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
        // Locked books: no copy is left open with the database password after the login.
        if (!dataKey.isEmpty()) {
            for (const QString& copy : QStringList{f.data.backupFile()} + data::datedBackupFiles())
                QCOMPARE(keyOf(copy, keys), dataKey);
        }
    }
    QVERIFY(f.clean());
}

void BooksKeyTest::aRekeyCutBetweenFilesIsFinishedLater_data()
{
    // Each round re-keys the books for its password ("" the database password alone); after
    // "/" the copies a kill cut off: they keep their bytes from before the round (each file is
    // renamed whole, so a kill between files leaves exactly that). After each round the program
    // starts with the books' password. The last round runs whole; `left` are the copies it says
    // it could not re-key.
    QTest::addColumn<QStringList>("rounds");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("a lock cut before the copies") << QStringList{"п1/all", ""} << QStringList();
    QTest::newRow("an unlock cut before the copies") << QStringList{"п1", "/all", "п1"} << QStringList();
    QTest::newRow("an unlock cut, then a lock cut") << QStringList{"п1", "/all", "п1/all", ""} << QStringList();
    QTest::newRow("an unlock cut, then a lock cut, then a change") << QStringList{"п1", "/all", "п1/all", "п2"}
                                                                    << QStringList();
    QTest::newRow("cuts between the copies") << QStringList{"п1", "/backup", "п1/dated", "", "п1/backup", "п1"}
                                             << QStringList();
    QTest::newRow("a change cut: the old password's copy is said, the rest re-keyed")
        << QStringList{"п1", "п2/backup", "п3"} << QStringList{"backup"};
}

void BooksKeyTest::aRekeyCutBetweenFilesIsFinishedLater()
{
    QFETCH(QStringList, rounds);
    QFETCH(QStringList, left);
    const QStringList keys{QString(), QStringLiteral("п1"), QStringLiteral("п2"), QStringLiteral("п3")};
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("в копиях"));
    f.open();
    saveBackup(f);
    QVERIFY(f.clean());
    f.service.reset();
    bool asked = false;
    QVERIFY(startWith(QString(), &asked));  // today's copy
    const QString dated = data::datedBackupPath(QDate(2006, 3, 15));
    QCOMPARE(data::datedBackupFiles(), QStringList{dated});
    const QMap<QString, QString> copies{{QStringLiteral("backup"), f.data.backupFile()}, {QStringLiteral("dated"), dated}};

    for (int i = 0; i < rounds.size(); ++i) {
        const QString password = rounds[i].section(u'/', 0, 0);
        const QString cut = rounds[i].section(u'/', 1);
        const bool last = i + 1 == rounds.size();
        QMap<QString, QByteArray> before;
        for (auto copy = copies.begin(); copy != copies.end(); ++copy)
            before[copy.key()] = bytesOf(copy.value());
        const data::RekeyResult rekeyed = data::rekeyBooks(password, password.isEmpty() ? QString() : data::LoginPasswordStoredForm(password));
        QVERIFY2(rekeyed.ok(), qPrintable(testing::refusalOf(rekeyed)));
        const data::BooksRekeyed& done = *rekeyed;
        if (!last) {
            QVERIFY2(done.copiesLeft.isEmpty(), qPrintable(rounds[i] + u' ' + done.copiesLeft.join(u' ')));
            for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
                if (cut == u"all" || cut == copy.key())
                    putBack(copy.value(), before[copy.key()]);
            }
            QVERIFY(startWith(password, &asked));
            QCOMPARE(asked, !password.isEmpty());
            // Every file opens with a password the household set; locked books leave no copy open.
            for (const QString& copy : copies) {
                const QString key = keyOf(copy, keys);
                QVERIFY2(key != u"none", qPrintable(rounds[i] + u' ' + copy));
                if (!password.isEmpty())
                    QVERIFY2(!key.isEmpty(), qPrintable(rounds[i] + u' ' + copy));
            }
            continue;
        }
        QStringList leftNames;
        for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
            const bool isLeft = left.contains(copy.key());
            const bool said = std::any_of(done.copiesLeft.begin(), done.copiesLeft.end(), [&](const QString& line) {
                return line.startsWith(QDir::toNativeSeparators(copy.value()) + u':');
            });
            QCOMPARE(said, isLeft);
            if (isLeft) {
                QCOMPARE(bytesOf(copy.value()), before[copy.key()]);  // left alone
                continue;
            }
            // The books' salt, key and PW row, whole.
            QCOMPARE(saltOf(copy.value()), saltOf(f.data.dataFile()));
            QCOMPARE(keyOf(copy.value(), keys), password);
            QVERIFY(data::checkDataFile(copy.value(), rawKeyOf(copy.value(), password)).ok());
            QCOMPARE(passwordRowOf(copy.value(), password), passwordRowOf(f.data.dataFile(), password));
            QCOMPARE(countOf(copy.value(), password, "Bank"), 1);
        }
        QCOMPARE(done.copiesLeft.size(), left.size());
    }
    QCOMPARE(QDir(f.data.directory()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
}

void BooksKeyTest::everyCopyFollowsTheBooksKeyRowAndSalt()
{
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("в книгах"));
    f.open();
    saveBackup(f);
    QVERIFY(backups::makeDailyCopy().ok());
    data::setToday(QDate(2006, 3, 16));
    QVERIFY(backups::makeDailyCopy().ok());
    QVERIFY(f.clean());
    const QStringList copies = QStringList{f.data.backupFile()} + data::datedBackupFiles();
    QCOMPARE(copies.size(), 3);
    const QStringList keys{QString(), QStringLiteral("п1"), QStringLiteral("п2")};
    QByteArray previousSalt = saltOf(f.data.dataFile());
    for (const QString& password : {QStringLiteral("п1"), QStringLiteral("п2"), QString()}) {
        setPassword(f, password);
        QVERIFY(f.clean());
        QCOMPARE(f.lastText(), password.isEmpty() ? QStringLiteral("Пароль снят!") : QStringLiteral("Новый пароль задан!"));
        // A fresh salt for the new key: the books no longer share the salt of the old one.
        const QByteArray salt = saltOf(f.data.dataFile());
        QVERIFY(salt != previousSalt);
        previousSalt = salt;
        QCOMPARE(keyOf(f.data.dataFile(), keys), password);
        const QVariant row = passwordRowOf(f.data.dataFile(), password);
        QCOMPARE(row.isNull(), password.isEmpty());
        if (!password.isEmpty())
            QVERIFY(data::LoginPasswordMatches(password, row));
        QVERIFY(data::checkDataFile(f.data.dataFile(), rawKeyOf(f.data.dataFile(), password)).ok());
        QCOMPARE(countOf(f.data.dataFile(), password, "Bank"), 1);
        for (const QString& copy : copies) {
            QCOMPARE(keyOf(copy, keys), password);
            QCOMPARE(passwordRowOf(copy, password), row);
            QCOMPARE(saltOf(copy), salt);
            QVERIFY(data::checkDataFile(copy, rawKeyOf(copy, password)).ok());
            QCOMPARE(countOf(copy, password, "Bank"), 1);
        }
    }
}

void BooksKeyTest::restoreKeepsTheBooksPassword_data()
{
    QTest::addColumn<QString>("copy");      // "backup" (Восстановить) or "dated" (Резервные копии…)
    QTest::addColumn<QString>("copyKey");   // the password the copy is under; "" the database password
    QTest::addColumn<QString>("booksKey");  // the books' password when the copy is restored
    QTest::addColumn<QString>("answer");    // the copy's password when asked; "-" when not asked
    QTest::newRow("backup under the database password, books locked") << "backup" << "" << "п1" << "-";
    QTest::newRow("dated copy under the database password, books locked") << "dated" << "" << "п1" << "-";
    QTest::newRow("backup under an older password") << "backup" << "п1" << "п2" << "п1";
    QTest::newRow("dated copy under a password, books without one") << "dated" << "п1" << "" << "п1";
}

void BooksKeyTest::restoreKeepsTheBooksPassword()
{
    QFETCH(QString, copy);
    QFETCH(QString, copyKey);
    QFETCH(QString, booksKey);
    QFETCH(QString, answer);
    const QStringList keys{QString(), QStringLiteral("п1"), QStringLiteral("п2")};
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("в копии"));
    f.open();
    if (!copyKey.isEmpty())
        setPassword(f, copyKey);
    const QString copyPath = copy == u"backup" ? f.data.backupFile() : data::datedBackupPath(data::today());
    if (copy == u"backup")
        saveBackup(f);
    else
        QVERIFY(backups::makeDailyCopy().ok());
    QVERIFY(f.clean());
    // The books change their password; the copy is put back under its old key, as a re-key cut
    // off between two files or a copy from before leaves it.
    const QByteArray copyBytes = bytesOf(copyPath);
    setPassword(f, booksKey);
    QVERIFY(f.clean());
    putBack(copyPath, copyBytes);
    QCOMPARE(keyOf(copyPath, keys), copyKey);
    const QVariant booksRow = passwordRowOf(f.data.dataFile(), booksKey);
    f.data.addBank(QDate(2006, 3, 2), 5.0, QStringLiteral("после копии"));

    f.dialogs.clear();
    f.dialogs.answerQuestion(true);
    if (answer != u"-")
        f.dialogs.answerPrompt(answer);
    if (copy == u"backup") {
        f.click("C2");
    } else {
        backups::BackupsWindow window;
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("BackupsList"));
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RestoreButton")), Qt::LeftButton);
    }
    QVERIFY(f.clean());
    QVERIFY2(f.lastText().startsWith(QStringLiteral("База данных Сальдиро восстановлена на дату - ")), qPrintable(f.lastText()));
    // The copy's rows under the books' key, with the books' password row.
    QCOMPARE(keyOf(f.data.dataFile(), keys), booksKey);
    QCOMPARE(passwordRowOf(f.data.dataFile(), booksKey), booksRow);
    QVERIFY(data::checkDataFile(f.data.dataFile(), rawKeyOf(f.data.dataFile(), booksKey)).ok());
    QCOMPARE(countOf(f.data.dataFile(), booksKey, "Bank"), 1);
    QCOMPARE(modeOf(f.data.dataFile()), mode_t(0600));
    QCOMPARE(QDir(f.data.directory()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
    // The next start asks for the books' password (none when they have none) and opens.
    f.service.reset();
    f.dialogs.clear();
    bool asked = false;
    QVERIFY(startWith(booksKey, &asked));
    QCOMPARE(asked, !booksKey.isEmpty());
    QVERIFY(f.clean());
}

void BooksKeyTest::copiesLeftOpenAreLockedAtTheNextStart()
{
    const QStringList keys{QString(), QStringLiteral("п1"), QStringLiteral("п2")};
    ServiceFixture f(QDate(2006, 3, 14));
    f.data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("в копиях"));
    f.open();
    // A dated copy under another password, and the backup and a dated copy under the database
    // password, all as a re-key killed between files leaves them once the books are under п1.
    setPassword(f, QStringLiteral("п2"));
    QVERIFY(backups::makeDailyCopy().ok());
    const QString otherCopy = data::datedBackupPath(QDate(2006, 3, 14));
    const QByteArray otherBytes = bytesOf(otherCopy);
    setPassword(f, QString());
    data::setToday(QDate(2006, 3, 15));
    saveBackup(f);
    QVERIFY(backups::makeDailyCopy().ok());
    const QString openCopy = data::datedBackupPath(QDate(2006, 3, 15));
    const QByteArray openBackupBytes = bytesOf(f.data.backupFile());
    const QByteArray openCopyBytes = bytesOf(openCopy);
    setPassword(f, QStringLiteral("п1"));
    QVERIFY(f.clean());
    putBack(f.data.backupFile(), openBackupBytes);
    putBack(openCopy, openCopyBytes);
    putBack(otherCopy, otherBytes);
    f.service.reset();
    f.dialogs.clear();

    bool asked = false;
    QVERIFY(startWith(QStringLiteral("п1"), &asked));
    QVERIFY(asked);
    QVERIFY(f.clean());
    const QVariant booksRow = passwordRowOf(f.data.dataFile(), QStringLiteral("п1"));
    QVERIFY(data::LoginPasswordMatches(QStringLiteral("п1"), booksRow));
    for (const QString& copy : {f.data.backupFile(), openCopy}) {
        QCOMPARE(keyOf(copy, keys), QStringLiteral("п1"));
        QCOMPARE(passwordRowOf(copy, QStringLiteral("п1")), booksRow);
        QCOMPARE(saltOf(copy), saltOf(f.data.dataFile()));
        QVERIFY(data::checkDataFile(copy, rawKeyOf(copy, QStringLiteral("п1"))).ok());
        QCOMPARE(countOf(copy, QStringLiteral("п1"), "Bank"), 1);
        QCOMPARE(modeOf(copy), mode_t(0600));
    }
    // A copy under a password of its own is no public copy: it is left as it is.
    QCOMPARE(bytesOf(otherCopy), otherBytes);
    QCOMPARE(QDir(f.data.directory()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
    QCOMPARE(QDir(data::datedBackupFolder()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());

    // The next start finds nothing to lock and writes no copy.
    const QByteArray lockedBackup = bytesOf(f.data.backupFile());
    const QByteArray lockedCopy = bytesOf(openCopy);
    QVERIFY(startWith(QStringLiteral("п1"), &asked));
    QCOMPARE(bytesOf(f.data.backupFile()), lockedBackup);
    QCOMPARE(bytesOf(openCopy), lockedCopy);
}

void BooksKeyTest::aSecondCopyEnds()
{
    ServiceFixture f;
    const QByteArray before = f.data.fileBytes();
    const auto runProgram = [&] { return runTheProgram(f.data.directory()); };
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

void BooksKeyTest::theBooksThemselvesAreLocked_data()
{
    QTest::addColumn<QString>("way");  // how the second copy reaches the books of the first
    QTest::addColumn<bool>("replaced");  // the first copy replaced its books (a restore) before
    QTest::newRow("a hard link in another folder") << "hard link" << false;
    QTest::newRow("a symbolic link in another folder") << "symbolic link" << false;
    QTest::newRow("saldiro.lock deleted") << "lock deleted" << false;
    QTest::newRow("a symbolic link, the books restored meanwhile") << "symbolic link" << true;
    QTest::newRow("saldiro.lock deleted, the books restored meanwhile") << "lock deleted" << true;
}

// The first copy runs on the books with its locks (here, in this process); the second one
// reaches the same file by another way, and ends without writing anything.
void BooksKeyTest::theBooksThemselvesAreLocked()
{
    QFETCH(QString, way);
    QFETCH(bool, replaced);
    ServiceFixture f;
    QTemporaryDir other;
    QString secondFolder = other.path();

    auto folderLock = std::make_unique<QLockFile>(data::lockFilePath());
    QVERIFY(folderLock->tryLock(0));
    auto booksLock = std::make_unique<data::DataFileLock>(data::dataFilePath());
    QCOMPARE(booksLock->outcome(), data::DataFileLock::Outcome::Held);
    if (replaced) {
        // A restore renames a new file over the books: the lock goes with it.
        const ino_t before = inodeOf(f.data.dataFile());
        QVERIFY(data::copyFileSafely(f.data.dataFile(), f.data.backupFile()).ok());
        QVERIFY(data::restoreDataFileFrom(f.data.backupFile(), {}).ok());
        QVERIFY(inodeOf(f.data.dataFile()) != before);
    }
    const QString books = QDir(secondFolder).filePath(QStringLiteral("sr.mdb"));
    if (way == u"hard link") {
        QCOMPARE(::link(QFile::encodeName(f.data.dataFile()).constData(), QFile::encodeName(books).constData()), 0);
    } else if (way == u"symbolic link") {
        QVERIFY(QFile::link(f.data.dataFile(), books));
    } else {
        folderLock.reset();
        QFile::remove(data::lockFilePath());
        QVERIFY(!QFile::exists(data::lockFilePath()));
        secondFolder = f.data.directory();
    }
    const QByteArray bytes = f.data.fileBytes();
    {
        const auto [code, output] = runTheProgram(secondFolder);
        QCOMPARE(code, 1);
        QVERIFY2(output.startsWith(QStringLiteral("dialog|Сальдиро|Программа уже запущена\n")), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("dialog|")), 1);
        QCOMPARE(f.data.fileBytes(), bytes);
        QVERIFY(!QFile::exists(QDir(secondFolder).filePath(QStringLiteral("backups"))));
    }
    // The first copy ends: the second one starts on the same way.
    booksLock.reset();
    folderLock.reset();
    const auto [code, output] = runTheProgram(secondFolder);
    QCOMPARE(code, 0);
    QVERIFY2(!output.contains(QStringLiteral("dialog|")), qPrintable(output));
}

// The lock of the books and the engine's own locks do not meet: an action holds the file
// against another process while the lock is held, and another process's hold of the file
// is still seen. The lock follows the books to the file that replaces them and lets go of
// the old one.
void BooksKeyTest::theBooksLockLeavesTheEnginesLocksAlone()
{
    ServiceFixture f;
    const data::DataFileLock lock(data::dataFilePath());
    QCOMPARE(lock.outcome(), data::DataFileLock::Outcome::Held);
    QVERIFY(data::dataFileLockedElsewhere(f.data.dataFile()));
    const auto holdFromAnotherProcess = [&](QProcess& holder) {
        holder.start(QStringLiteral(RELIABILITY_CHILD), {QStringLiteral("hold"), f.data.directory()});
        holder.waitForReadyRead(10000);
        return holder.readAllStandardOutput().startsWith("ready");
    };
    {
        const bool ran = data::runAction([&] {
            data::Opening db;
            db.run("UPDATE Tech SET F2 = 5 WHERE F0 = 'OSTATOK'");
            // The action's own lock of the file keeps the other process out until it ends.
            QProcess holder;
            QVERIFY(!holdFromAnotherProcess(holder));
            holder.waitForFinished(10000);
            QCOMPARE(holder.state(), QProcess::NotRunning);
            QCOMPARE(holder.exitCode(), 1);
            db.commit();
        });
        QVERIFY(ran);
        QVERIFY(f.dialogs.shown().isEmpty());
    }
    QCOMPARE(f.data.remainder(), 5.0);
    {
        // Another process holding the file: the next action finds it locked, as without the lock.
        QProcess holder;
        QVERIFY(holdFromAnotherProcess(holder));
        QVERIFY(!data::runAction([] { data::Opening db; }));
        QCOMPARE(f.dialogs.shown().size(), 1);
        QVERIFY2(f.dialogs.shown().front().text.startsWith(QStringLiteral("Error number: 5\r")),
                 qPrintable(f.dialogs.shown().front().text));
        f.dialogs.clear();
        holder.kill();
        holder.waitForFinished();
    }
    // Replaced by a copy (a restore, a re-key): the new file is locked, the old one let go.
    QTemporaryDir other;
    const QString oldBooks = QDir(other.path()).filePath(QStringLiteral("sr.mdb"));
    QCOMPARE(::link(QFile::encodeName(f.data.dataFile()).constData(), QFile::encodeName(oldBooks).constData()), 0);
    QVERIFY(data::copyFileSafely(f.data.dataFile(), f.data.backupFile()).ok());
    QVERIFY(data::restoreDataFileFrom(f.data.backupFile(), {}).ok());
    QVERIFY(inodeOf(f.data.dataFile()) != inodeOf(oldBooks));
    QVERIFY(data::dataFileLockedElsewhere(f.data.dataFile()));
    QVERIFY(!data::dataFileLockedElsewhere(oldBooks));
    // A copy to any other file carries nothing.
    QVERIFY(data::copyFileSafely(f.data.dataFile(), f.data.backupFile()).ok());
    QVERIFY(!data::dataFileLockedElsewhere(f.data.backupFile()));
    QVERIFY(data::dataFileLockedElsewhere(f.data.dataFile()));
}

// Parts of copies cut off by a crash (here: half the books, a backup's and a dated copy's) are
// removed by the next copy of the program that holds the books, and by no other.
void BooksKeyTest::leftoverPartsAreRemovedAtTheStart()
{
    ServiceFixture f;
    QVERIFY(QDir().mkpath(data::datedBackupFolder()));
    const QByteArray books = f.data.fileBytes();
    const QDir folder(f.data.directory());
    const QStringList parts{QStringLiteral("sr.mdb.part-Ab12Cd"), QStringLiteral("sr_backup.mdb.part-x9Y8z7"),
                            QStringLiteral("backups/sr-2006-03-14.mdb.part-QwErTy")};
    const QStringList others{QStringLiteral("sr.mdb.partial"), QStringLiteral("notes.part-abcdef"),
                             QStringLiteral("backups/sr-2006-03-14.mdb")};
    for (const QString& name : parts + others)
        writeBytes(folder.filePath(name), books.left(books.size() / 2));
    const auto present = [&](const QStringList& names) {
        for (const QString& name : names) {
            if (!QFile::exists(folder.filePath(name)))
                return false;
        }
        return true;
    };
    {
        // Another copy runs: its parts may be in the making.
        QLockFile first(data::lockFilePath());
        QVERIFY(first.tryLock(0));
        QCOMPARE(runTheProgram(f.data.directory()).first, 1);
        QVERIFY(present(parts));
    }
    {
        const data::DataFileLock first(data::dataFilePath());
        QCOMPARE(runTheProgram(f.data.directory()).first, 1);
        QVERIFY(present(parts));
    }
    const auto [code, output] = runTheProgram(f.data.directory());
    QCOMPARE(code, 0);
    QVERIFY2(!output.contains(QStringLiteral("dialog|")), qPrintable(output));
    for (const QString& name : parts)
        QVERIFY2(!QFile::exists(folder.filePath(name)), qPrintable(name));
    QVERIFY(present(others));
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
        QVERIFY(data::checkDataFile(copy).ok());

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
    // A copy holds the books of the first start of its day: the window says so.
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("На начало дня"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("BackupsNote"))->text(),
             QStringLiteral("Копия делается при первом запуске за день и хранит книги такими, какими они были на начало дня."));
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
    QVERIFY(backups::makeDailyCopy().ok());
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

void BooksKeyTest::aRestoreKilledAtAnyMomentKeepsTheBooksLocked()
{
    ServiceFixture f;
    f.data.inOneAction([&] {
        for (int i = 0; i < kRowsSaved; ++i)  // some pages, so that a restore takes a while
            f.data.addBank(QDate(2006, 3, 1), 1.0, QString(100, u'ж'));
    });
    f.open();
    saveBackup(f);
    const QByteArray openBackup = bytesOf(f.data.backupFile());
    setPassword(f, QStringLiteral("п1"));
    QVERIFY(f.clean());
    f.service.reset();
    putBack(f.data.backupFile(), openBackup);
    const QStringList keys{QString(), QStringLiteral("п1")};
    QRandomGenerator random(1812);
    QSet<qint64> seen;
    for (int round = 0; round < 10; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kRestoreChild, f.data.directory()});
        QVERIFY(child.waitForReadyRead(30000));
        QTest::qWait(int(random.bounded(100, 1200)));
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        data::forgetDerivedKey();
        // The books never open with the database password: whole under п1, with its row, and
        // holding the backup's operations or those and the ones entered after it.
        const QString dataFile = f.data.dataFile();
        QCOMPARE(keyOf(dataFile, keys), QStringLiteral("п1"));
        QVERIFY(data::checkDataFile(dataFile, rawKeyOf(dataFile, QStringLiteral("п1"))).ok());
        QVERIFY(data::LoginPasswordMatches(QStringLiteral("п1"), passwordRowOf(dataFile, QStringLiteral("п1"))));
        const qint64 bank = countOf(dataFile, QStringLiteral("п1"), "Bank");
        QVERIFY2(bank == kRowsSaved || bank == kRowsSaved + kRowsEntered, qPrintable(QString::number(bank)));
        seen.insert(bank);
        QCOMPARE(bytesOf(f.data.backupFile()), openBackup);  // a restore never writes the copy
    }
    qInfo("states seen after the kills: %d", int(seen.size()));
    // The program starts on what is left, and the next restore takes the parts the kills left.
    bool asked = false;
    QVERIFY(startWith(QStringLiteral("п1"), &asked));
    QVERIFY(asked);
    QCOMPARE(testing::refusalOf(data::restoreDataFileFrom(f.data.backupFile(), {})), QString());
    QCOMPARE(QDir(f.data.directory()).entryList({QStringLiteral("*.part-*")}, QDir::Files), QStringList());
    QCOMPARE(keyOf(f.data.dataFile(), keys), QStringLiteral("п1"));
    QCOMPARE(countOf(f.data.dataFile(), QStringLiteral("п1"), "Bank"), kRowsSaved);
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
    // The tool derives at the shipped cost: so does the test, which also shows that the tool
    // uses the shipped cost.
    const testing::ShippedKeyCost shipped;
    testing::TestData data;
    const QString datedCopy = data::datedBackupPath(QDate(2006, 3, 1));
    QVERIFY(data::rekeyBooks(QStringLiteral("п1"), data::LoginPasswordStoredForm(QStringLiteral("п1"))).ok());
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
        const QByteArray newKey = newLoginKey(path);  // each derivation costs the shipped half second
        QCOMPARE(data::keyFits(path, newKey), data::KeyFit::Opens);
        QCOMPARE(data::keyFits(path, data::loginPasswordKeyOf(path, QStringLiteral("п1"))), data::KeyFit::WrongKey);
        QCOMPARE(testing::refusalOf(data::checkDataFile(path, newKey)), QString());
    }
    QCOMPARE(data::keyFits(datedCopy, QByteArrayLiteral("новый-7")), data::KeyFit::Opens);
}

int main(int argc, char** argv)
{
    saldiro::testing::useTestKeyCost();
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kChild) {
        QCoreApplication app(argc, argv);
        return rekeyForever(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kRestoreChild) {
        QCoreApplication app(argc, argv);
        return restoreForever(QString::fromLocal8Bit(argv[2]));
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    ui::installRussianQtTexts();
    BooksKeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bookskey.moc"
