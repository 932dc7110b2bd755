// Backup and restore through the service window: safe copies, the check of the backup before
// it replaces the data file, and processes killed in the middle of a restore or a clearing.

#include "ServiceFixture.h"
#include "support/TestMain.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/LookupField.h"
#include "data/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

using namespace saldiro;
using saldiro::testing::ServiceFixture;

namespace {

bool yesAnd(ServiceFixture& f, const char* button)
{
    f.dialogs.answerQuestion(true);
    f.click(button);
    return f.clean();
}

// Files left beside the data file other than the data file and its backup.
QStringList strayFiles(const ServiceFixture& f)
{
    QStringList names = QDir(f.data.directory()).entryList(QDir::Files);
    names.removeAll(QStringLiteral("sr.mdb"));
    names.removeAll(QStringLiteral("sr_backup.mdb"));
    return names;
}

// A journal that holds an undo: its header was written (the engine ignores one that was not).
bool hotJournal(const QString& path)
{
    static const QByteArray kJournalMagic = QByteArray::fromHex("d9d505f920a163d7");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == kJournalMagic;
}

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    file.write(bytes);
}

// The crash child on the books in `folder`, run until it stops before its `n`-th change of the
// disk and killed there with SIGKILL (no clean-up of any kind); n = 0 lets it make one whole
// round and end, and returns the round's changes. A negative number when the child did not
// behave, with the reason as a test failure.
long runCrashChild(const QString& mode, const QString& folder, int count, long n)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(SERVICE_CRASH_CHILD), {mode, folder, QString::number(count), QString::number(n)});
    if (!child.waitForStarted()) {
        qWarning("the crash child did not start");
        return -1;
    }
    const QByteArray awaited = n == 0 ? QByteArrayLiteral("\nchanges ")
                                      : QByteArrayLiteral("\nstopped before change ") + QByteArray::number(n) + '\n';
    QByteArray output;
    const auto heard = [&] { return output.contains(awaited) && output.endsWith('\n'); };
    while (!heard()) {
        const bool more = child.waitForReadyRead(-1);
        output += child.readAllStandardOutput();
        if (!more && !heard() && child.state() == QProcess::NotRunning) {
            qWarning("the crash child ended by itself with %d before change %ld: %s", child.exitCode(), n,
                     output.constData());
            return -1;
        }
    }
    if (n == 0) {
        child.waitForFinished(-1);
        return output.mid(output.indexOf(awaited) + awaited.size()).trimmed().toLong();
    }
    child.kill();
    child.waitForFinished(-1);
    return n;
}

}  // namespace

class ServiceBackupTest : public QObject {
    Q_OBJECT
private slots:
    void savingMakesTheBackupAndNamesIt();
    void failedCopyKeepsTheOldBackupDate();
    void damagedDataFileNeverOverwritesTheBackup();
    void restoreBringsBackTheSavedBooks();
    void restoreWithoutBackupChangesNothing();
    void unsoundBackupIsRefused_data();
    void unsoundBackupIsRefused();
    void restoreAfterACrashNeverAppliesTheOldJournal();
    void killedInTheMiddleLeavesOneState_data();
    void killedInTheMiddleLeavesOneState();
};

void ServiceBackupTest::savingMakesTheBackupAndNamesIt()
{
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0);
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Сейчас будет выполнено спасение!\r\nВНИМАНИЕ!!! Предыдущее "
                                                       "спасение будет перезаписано! "));
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Информация"));
    QCOMPARE(f.lastText(), QStringLiteral("База данных Сальдиро спасена!!!\r\nРезервная копия базы данных "
                                          "расположена в\r\n")
                               + f.data.directory() + QStringLiteral("/sr_backup.mdb"));
    QCOMPARE(f.edit("T1")->text(), QStringLiteral("15.03.2006"));
    QCOMPARE(f.data.scalar("SELECT F3 FROM Tech WHERE F0 = 'BACKUP'").toString(), QStringLiteral("2006-03-15"));
    // The copy is the data file as it stands, its own date included.
    QCOMPARE(QFile(f.data.backupFile()).size(), QFile(f.data.dataFile()).size());
    QVERIFY(data::checkDataFile(f.data.backupFile()).ok());
    QCOMPARE(strayFiles(f), QStringList());

    // A second save on another day replaces it.
    data::setToday(QDate(2006, 3, 16));
    f.data.addBank(QDate(2006, 3, 16), 5.0);
    QVERIFY(yesAnd(f, "C1"));
    QCOMPARE(f.edit("T1")->text(), QStringLiteral("16.03.2006"));
    {
        data::Connection backup(f.data.backupFile());
        backup.setKey(data::databasePasswordSetting());
        data::Statement rows = backup.prepare("SELECT count(*) FROM Bank");
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 2);
    }
    QCOMPARE(strayFiles(f), QStringList());
}

void ServiceBackupTest::failedCopyKeepsTheOldBackupDate()
{
    ServiceFixture f;
    QVERIFY(QDir(f.data.directory()).mkdir(QStringLiteral("sr_backup.mdb")));  // the copy cannot land
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Ошибка"));
    QVERIFY(f.lastText().startsWith(QStringLiteral("Спасение не выполнено!\r\n")));
    QVERIFY(f.data.scalar("SELECT F3 FROM Tech WHERE F0 = 'BACKUP'").isNull());
    QCOMPARE(f.edit("T1")->text(), QString());
    QCOMPARE(strayFiles(f), QStringList());
}

void ServiceBackupTest::damagedDataFileNeverOverwritesTheBackup()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Продукты"));
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    const QByteArray goodBackup = [&] {
        QFile file(f.data.backupFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(!goodBackup.isEmpty());
    f.dialogs.clear();
    // A page in the middle of the data file is damaged after the window was opened.
    overwrite(f.data.dataFile(), 3 * 1024 + 100, QByteArray(64, '\x5a'));
    QVERIFY(yesAnd(f, "C1"));
    QVERIFY(f.lastText().startsWith(QStringLiteral("Спасение не выполнено!\r\n")));
    QVERIFY(f.lastText().endsWith(QStringLiteral("Предыдущая резервная копия не изменена.")));
    QFile backup(f.data.backupFile());
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), goodBackup);
    QCOMPARE(strayFiles(f), QStringList());
}

void ServiceBackupTest::restoreBringsBackTheSavedBooks()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addBank(QDate(2006, 3, 1), 100.0);
    f.data.setRemainder(100);
    f.open();
    QVERIFY(yesAnd(f, "C1"));

    // Later work, on a later day.
    data::setToday(QDate(2006, 4, 2));
    f.data.addBank(QDate(2006, 4, 2), 50.0);
    f.data.setRemainder(150);
    f.data.addAccount(2, QStringLiteral("Кино"));
    f.open();
    for (int time = 0; time < 2; ++time) {  // restoring twice restores the same copy
        f.dialogs.clear();
        QSignalSpy end(f.service.get(), &service::ServiceWindow::programEndRequested);
        QVERIFY(yesAnd(f, "C2"));
        QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Вы действительно хотите восстановить базу данных?\r\n"
                                                           "ВНИМАНИЕ! Все введенные данные с момента последнего "
                                                           "спасения будут утеряны!"));
        QCOMPARE(f.lastText(), QStringLiteral("База данных Сальдиро восстановлена на дату - 15.03.2006\r\n\r\n"
                                              "Для корректной работы необходимо повторно войти в Сальдиро!"));
        QCOMPARE(end.count(), 1);
        QCOMPARE(f.edit("T1")->text(), QStringLiteral("15.03.2006"));
        QCOMPARE(f.data.count("Bank"), 1);
        QCOMPARE(f.data.remainder(), 100.0);
        QCOMPARE(ServiceFixture::items(f.combo("Combo1A")), QStringList{"1 - Еда"});
        QCOMPARE(f.data.fileBytes(), [&] {
            QFile backup(f.data.backupFile());
            return backup.open(QIODevice::ReadOnly) ? backup.readAll() : QByteArray();
        }());
        QCOMPARE(strayFiles(f), QStringList());
        f.data.addBank(QDate(2006, 4, 3), 7.0);
    }
}

void ServiceBackupTest::restoreWithoutBackupChangesNothing()
{
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0);
    f.open();
    const QByteArray before = f.data.fileBytes();
    QSignalSpy end(f.service.get(), &service::ServiceWindow::programEndRequested);
    QVERIFY(yesAnd(f, "C2"));
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Ошибка"));
    QVERIFY(f.lastText().startsWith(QStringLiteral("Резервная копия базы данных не найдена:\r\n")
                                    + f.data.backupFile()));
    QCOMPARE(f.data.fileBytes(), before);
    QCOMPARE(end.count(), 0);

    // Answering No changes nothing either.
    f.data.addBank(QDate(2006, 3, 2), 1.0);
    QVERIFY(yesAnd(f, "C1"));
    f.data.addBank(QDate(2006, 3, 3), 1.0);
    const QByteArray later = f.data.fileBytes();
    f.dialogs.answerQuestion(false);
    f.click("C2");
    QCOMPARE(f.data.fileBytes(), later);
    QCOMPARE(end.count(), 0);
}

void ServiceBackupTest::unsoundBackupIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem");
    QTest::newRow("bytes overwritten in a page") << "middle" << "повреждён";
    QTest::newRow("first page overwritten") << "header" << "другим паролем или повреждён";
    QTest::newRow("another password") << "password" << "другим паролем или повреждён";
    QTest::newRow("not a database") << "text" << "другим паролем или повреждён";
    // Files that open with the database password but are not the program's data files.
    QTest::newRow("another application id") << "application" << "это не файл данных Сальдиро";
    QTest::newRow("a database without an application id") << "foreign" << "это не файл данных Сальдиро";
    QTest::newRow("journal beside the backup") << "journal" << "журнал";
}

void ServiceBackupTest::unsoundBackupIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    ServiceFixture f;
    f.data.inOneAction([&] {
        for (int i = 0; i < 200; ++i)  // a few pages
            f.data.addBank(QDate(2006, 3, 1), i, QString(200, u'щ'));
    });
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    const QString backup = f.data.backupFile();
    if (damage == u"middle") {
        overwrite(backup, QFile(backup).size() / 2, QByteArray(64, '\x5a'));
    } else if (damage == u"header") {
        overwrite(backup, 0, QByteArray(32, '\0'));
    } else if (damage == u"password") {
        data::Connection other(backup);
        other.setKey(data::databasePasswordSetting());
        other.executeOrThrow("SELECT count(*) FROM sqlite_master");
        other.rekey("another password");
    } else if (damage == u"application") {
        data::Connection other(backup);
        other.setKey(data::databasePasswordSetting());
        other.executeOrThrow("PRAGMA application_id = 1145258561");
    } else if (damage == u"foreign") {
        QVERIFY(QFile::remove(backup));
        data::Connection other(backup, true);
        other.setKey(data::databasePasswordSetting());
        other.executeOrThrow("CREATE TABLE Bank (F0 INTEGER PRIMARY KEY, F1 TEXT, F2 REAL, F3 TEXT)");
    } else if (damage == u"text") {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(8192, 'x'));
    } else if (damage == u"journal") {
        QFile journal(backup + QStringLiteral("-journal"));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("undo");
    }
    f.data.addBank(QDate(2006, 3, 2), 1.0);
    const QByteArray before = f.data.fileBytes();
    f.dialogs.clear();
    QSignalSpy end(f.service.get(), &service::ServiceWindow::programEndRequested);
    // A copy that looks encrypted and opens with neither the books' key nor the database
    // password's may be locked by a login password of its own: its password is asked for.
    const bool asks = damage == u"header" || damage == u"password" || damage == u"text";
    f.dialogs.answerQuestion(true);
    if (asks)
        f.dialogs.answerPrompt(QStringLiteral("не тот пароль"));
    f.click("C2");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown().size(), asks ? 3 : 2);
    if (asks)
        QCOMPARE(f.dialogs.shown()[1].echo, ui::PromptEcho::Password);
    QCOMPARE(f.dialogs.shown().back().title, QStringLiteral("Ошибка"));
    QVERIFY2(f.lastText().startsWith(QStringLiteral("Восстановление не выполнено!\r\n")), qPrintable(f.lastText()));
    QVERIFY2(f.lastText().contains(problem), qPrintable(f.lastText()));
    QVERIFY(f.lastText().endsWith(QStringLiteral("База данных не изменена.")));
    QCOMPARE(f.data.fileBytes(), before);
    QCOMPARE(end.count(), 0);
    QCOMPARE(f.data.count("Bank"), 201);
    QStringList stray = strayFiles(f);
    stray.removeAll(QStringLiteral("sr_backup.mdb-journal"));
    QCOMPARE(stray, QStringList());
}

// The undo journal of an action cut off by a crash lies beside the data file when
// "Восстановить" is pressed: it belongs to the old file and must never reach the new one.
void ServiceBackupTest::restoreAfterACrashNeverAppliesTheOldJournal()
{
    ServiceFixture f;
    for (int i = 0; i < 10; ++i)
        f.data.addBank(QDate(2006, 3, 1), 1.0);
    f.data.setRemainder(10);
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    // A child killed inside its clearing transaction leaves the undo journal beside the file: it
    // is killed before its first change, its second, ... until one kill leaves it. The window
    // stays open and reads nothing meanwhile.
    const QString journal = f.data.dataFile() + QStringLiteral("-journal");
    for (long n = 1; n <= 400 && !hotJournal(journal); ++n) {
        QFile::remove(journal);
        QCOMPARE(runCrashChild(QStringLiteral("clear"), f.data.directory(), 150, n), n);
    }
    QVERIFY2(hotJournal(journal), "no kill before a change of the clearing left its undo journal");
    f.dialogs.clear();
    QVERIFY(yesAnd(f, "C2"));
    QVERIFY2(f.lastText().startsWith(QStringLiteral("База данных Сальдиро восстановлена на дату - 15.03.2006")),
             qPrintable(f.lastText()));
    QVERIFY(!QFile::exists(journal));
    QVERIFY(data::checkDataFile(f.data.dataFile()).ok());
    QCOMPARE(f.data.count("Bank"), 10);
    QCOMPARE(f.data.remainder(), 10.0);
}

void ServiceBackupTest::killedInTheMiddleLeavesOneState_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("restore") << "restore";
    QTest::newRow("clear") << "clear";
}

void ServiceBackupTest::killedInTheMiddleLeavesOneState()
{
    QFETCH(QString, mode);
    constexpr int kSaved = 50;    // bank operations in the backup
    constexpr int kEntered = 150; // bank operations each round of the child enters
    ServiceFixture f;
    f.data.inOneAction([&] {
        for (int i = 0; i < kSaved; ++i)
            f.data.addBank(QDate(2006, 3, 1), 1.0);
        f.data.setRemainder(kSaved);
    });
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    f.service.reset();

    // One whole round first: how many changes of the disk the child's round makes.
    const long changes = runCrashChild(mode, f.data.directory(), kEntered, 0);
    QVERIFY(changes > 0);
    const QList<int> states = mode == u"restore" ? QList<int>{kSaved, kEntered} : QList<int>{0, kEntered};
    QSet<int> seen;
    // A kill before every change of a round and the first of the next; each child starts on
    // what the previous one left.
    for (long n = 1; n <= changes + 1; ++n) {
        QCOMPARE(runCrashChild(mode, f.data.directory(), kEntered, n), n);

        // The program starts on what is left: the file opens and holds one whole state.
        f.dialogs.clear();
        int bank = -1;
        double remainder = -1;
        QVERIFY(data::runAction([&] {
            data::LookupField("Tech", "F1", QStringLiteral("PW"));
            bank = f.data.count("Bank");
            remainder = f.data.remainder();
        }));
        QVERIFY(!f.dialogs.fatalErrorShown());
        QVERIFY2(states.contains(bank),
                 qPrintable(QStringLiteral("killed before change %1: %2 operations").arg(n).arg(bank)));
        QCOMPARE(remainder, double(bank));
        QVERIFY(data::checkDataFile(f.data.dataFile()).ok());
        QVERIFY(!QFile::exists(f.data.dataFile() + QStringLiteral("-journal")));
        seen.insert(bank);
    }
    // Kills before the round's commit and after it.
    QCOMPARE(seen, QSet<int>(states.begin(), states.end()));
    qInfo("%ld changes a round", changes);
    // Parts of copies cut off by the kills go with the next copy.
    f.open();
    QVERIFY(yesAnd(f, mode == u"restore" ? "C2" : "C1"));
    QCOMPARE(strayFiles(f), QStringList());
}

SALDIRO_TEST_MAIN(ServiceBackupTest)

#include "tst_service_backup.moc"
