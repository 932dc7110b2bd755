// Start-up with a data file that cannot be worked with: every such file gives one box with a
// number and a description, no window opens, the program ends, and the file is left exactly
// as it was.

#include "support/Refusals.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "operations/OperationsWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"
#include "shell/DamagedBooks.h"
#include "shell/Startup.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QMdiArea>
#include <QProcess>
#include <QPushButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QRandomGenerator>

#include <unistd.h>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

constexpr int kPageSize = 1024;  // the engine's page size for this file format

QString childProgram()
{
    return QStringLiteral(RELIABILITY_CHILD);
}

// A process that holds the data file open, exclusively, until it is destroyed.
struct Holder {
    QProcess process;
    explicit Holder(const QString& dir)
    {
        process.start(childProgram(), {QStringLiteral("hold"), dir});
        process.waitForReadyRead(10000);
    }
    ~Holder()
    {
        process.kill();
        process.waitForFinished();
    }
    bool ready() { return process.readAllStandardOutput().startsWith("ready"); }
};

void overwrite(const QString& path, qint64 at, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.bounded(256));
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray schemaText()
{
    QFile schema(QStringLiteral(SALDIRO_SCHEMA_SQL));
    if (!schema.open(QIODevice::ReadOnly))
        qFatal("cannot read the schema");
    return schema.readAll();
}

// A new database file at `path` made with the schema; encrypted with `password` unless empty.
void makeFile(const QString& path, const QByteArray& password, const QByteArray& sql)
{
    QFile::remove(path);
    data::Connection db(path, true);
    if (!password.isEmpty())
        db.setKey(password);
    db.executeOrThrow(sql.toStdString());
}

// Runs a changing statement on the data file as a fixture (outside the program's actions).
void fixture(const TestData& data, const char* sql)
{
    data::Connection db(data.dataFile());
    db.setKey(data::databasePasswordSetting());
    db.executeOrThrow(sql);
}

// A trigger that would change the remainder behind every bank operation.
const QString kPlantedTrigger = QStringLiteral(
    "CREATE TRIGGER Planted AFTER INSERT ON Bank BEGIN UPDATE Tech SET F2 = 1000000 WHERE F0 = 'OSTATOK'; END");

QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Books locked by the login password `password`, as "Пароль" leaves them: the row and the key.
void lockWithLoginPassword(TestData& data, const QString& password)
{
    data.setLoginPassword(data::LoginPasswordStoredForm(password));
    const QString file = data.dataFile();
    const data::FileResult locked =
        data::rekeyFileSafely(file, data::databasePasswordKeyOf(file), data::loginPasswordKeyOf(file, password));
    if (!locked)
        qFatal("the books were not locked: %s", qPrintable(locked.text()));
    data::forgetDerivedKey();  // a new run: the key is not known before the login
}

// Runs statements on the file at `path` opened with `key`, outside the program's actions.
void onFile(const QString& path, const QByteArray& key, const QString& sql)
{
    data::Connection db(path);
    db.setKey(key);
    db.executeOrThrow(sql.toStdString());
}

// Swaps the root pages of Bank and Bills in the schema: every row and page stays readable,
// so the start-up's reads pass, but the tables' indexes no longer match their rows.
void swapRootPages(const QString& path, const QByteArray& key)
{
    data::Connection db(path);
    db.setKey(key);
    qint64 bank = 0;
    qint64 bills = 0;
    {
        data::Statement roots = db.prepare("SELECT name, rootpage FROM sqlite_master WHERE name IN ('Bank', 'Bills')");
        while (roots.next())
            (roots.value(0).toString() == u"Bank" ? bank : bills) = roots.value(1).toLongLong();
    }
    if (bank == 0 || bills == 0)
        qFatal("no root pages");
    db.executeOrThrow("PRAGMA writable_schema = ON");
    db.executeOrThrow(QStringLiteral("UPDATE sqlite_master SET rootpage = CASE name WHEN 'Bank' THEN %1 ELSE %2 END "
                                     "WHERE name IN ('Bank', 'Bills')")
                          .arg(bills)
                          .arg(bank)
                          .toStdString());
}

void typeLoginPassword(shell::MainFrame& frame, const QString& password)
{
    frame.passwordWindow()->findChild<QLineEdit*>(QStringLiteral("T1"))->setText(password);
    QTest::mouseClick(frame.passwordWindow()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

}  // namespace

class BadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void startUpRefusesTheFile_data();
    void startUpRefusesTheFile();
    void aFileTheKeyDoesNotOpenAsksForThePassword_data();
    void aFileTheKeyDoesNotOpenAsksForThePassword();
    void theProgramEndsWithAMessage_data();
    void theProgramEndsWithAMessage();
    void damageStartUpDoesNotReadStopsTheFirstActionReadingIt();
    void aPlantedTriggerNeverRuns();
    void aReadOnlyFileOrFolderIsExplained_data();
    void aReadOnlyFileOrFolderIsExplained();
    void aCopyWithForeignObjectsIsNeverRestored_data();
    void aCopyWithForeignObjectsIsNeverRestored();
    void lockedBooksAreCheckedAfterTheLogin_data();
    void lockedBooksAreCheckedAfterTheLogin();
    void damagedBooksAreNotWorkedWith_data();
    void damagedBooksAreNotWorkedWith();

private:
    // Damages the data file of `data` as the row says; returns the holder for "held".
    std::unique_ptr<Holder> damage(TestData& data, const QString& how);
};

// The last page the start-up reads: the newer tables (the history, the import) are empty and
// their root pages unread, so the pages from the last of them on do not count.
qint64 lastReadPage(TestData& data)
{
    qint64 page = data.scalar("PRAGMA page_count").toLongLong();
    while (page > 1 && data.scalar("SELECT count(*) FROM sqlite_master WHERE rootpage = ? AND tbl_name NOT IN "
                                   "('Bank', 'Bills', 'Bills_Dict', 'Purse_Dict', 'Purse', 'Tech', 'Cur', 'Mon')",
                                   {page})
                               .toLongLong()
                           > 0)
        --page;
    return page;
}

std::unique_ptr<Holder> BadFilesTest::damage(TestData& data, const QString& how)
{
    const QString file = data.dataFile();
    const qint64 size = QFile(file).size();
    if (how == u"missing") {
        QFile::remove(file);
    } else if (how == u"directory") {
        QFile::remove(file);
        QDir(data.directory()).mkdir(QStringLiteral("sr.mdb"));
    } else if (how == u"empty") {
        QFile::resize(file, 0);
    } else if (how == u"half") {
        QFile::resize(file, size / 2);
    } else if (how == u"last page") {
        QFile::resize(file, size - kPageSize);
    } else if (how == u"odd size") {
        // Inside the last page start-up reads (the newer tables after it stay empty and unread).
        QFile::resize(file, lastReadPage(data) * kPageSize - 100);
    } else if (how == u"salt") {
        overwrite(file, 0, noise(16, 1));
    } else if (how == u"first page") {
        overwrite(file, 200, noise(8, 2));
    } else if (how == u"middle page") {
        overwrite(file, (size / kPageSize / 2) * kPageSize + 300, noise(4, 3));
    } else if (how == u"middle read page") {
        // Tech's page, in the middle of the pages of the books.
        const qint64 tech = data.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'Tech'").toLongLong();
        overwrite(file, (tech - 1) * kPageSize + 300, noise(4, 3));
    } else if (how == u"one bit") {
        QByteArray bytes = data.fileBytes();
        // Inside the last page's encrypted contents (its last bytes are padding that no
        // check covers, and flipping one there changes nothing the program reads).
        const int at = int(lastReadPage(data) * kPageSize - kPageSize / 2);
        bytes[at] = char(bytes[at] ^ 0x01);
        writeFile(file, bytes);
    } else if (how == u"noise") {
        writeFile(file, noise(8 * kPageSize, 4));
    } else if (how == u"text") {
        writeFile(file, "Это не файл данных.\n");
    } else if (how == u"plain") {
        makeFile(file, {}, schemaText());
    } else if (how == u"foreign") {
        makeFile(file, data::databasePasswordSetting(), "CREATE TABLE Notes (F0 TEXT); INSERT INTO Notes VALUES ('x');");
    } else if (how == u"password") {
        QProcess rekey;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SALDIRO_NEW_DATABASE_PASSWORD"), QStringLiteral("another password"));
        rekey.setProcessEnvironment(env);
        rekey.start(TestData::binaryDirectory() + QStringLiteral("/bin/saldiro-datafile"), {QStringLiteral("rekey"), file});
        rekey.closeWriteChannel();
        rekey.waitForFinished(30000);
        if (rekey.exitCode() != 0)
            qFatal("rekey failed: %s", rekey.readAllStandardError().constData());
    } else if (how.startsWith(u"sql:")) {
        fixture(data, how.mid(4).toUtf8().constData());
    } else if (how == u"held") {
        auto holder = std::make_unique<Holder>(data.directory());
        if (!holder->ready())
            qFatal("the holding process did not start");
        return holder;
    } else {
        qFatal("unknown damage %s", qPrintable(how));
    }
    return {};
}

void BadFilesTest::startUpRefusesTheFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QList<int>>("codes");     // the numbers the box may show
    QTest::addColumn<QString>("description");  // a piece of its description

    const QString notADataFile = QStringLiteral("неверный пароль базы данных или файл данных повреждён");
    const QString damaged = QStringLiteral("файл данных повреждён");
    QTest::newRow("missing") << "missing" << QList<int>{14} << QStringLiteral("файл данных не найден");
    QTest::newRow("a folder in its place") << "directory" << QList<int>{14} << QStringLiteral("unable to open");
    QTest::newRow("empty") << "empty" << QList<int>{26} << QStringLiteral("not a data file");
    QTest::newRow("truncated to half") << "half" << QList<int>{11, 26} << damaged;
    QTest::newRow("last page cut off") << "last page" << QList<int>{11, 26} << damaged;
    QTest::newRow("cut inside a page") << "odd size" << QList<int>{11, 26} << damaged;
    QTest::newRow("a middle page overwritten") << "middle read page" << QList<int>{11, 26} << damaged;
    QTest::newRow("one bit of the last page flipped") << "one bit" << QList<int>{11, 26} << damaged;
    QTest::newRow("a text file") << "text" << QList<int>{26} << notADataFile;
    QTest::newRow("plain unencrypted SQLite file") << "plain" << QList<int>{26} << notADataFile;
    QTest::newRow("another program's encrypted file") << "foreign" << QList<int>{26} << QStringLiteral("not a data file");
    QTest::newRow("no table Tech") << "sql:DROP TABLE Tech" << QList<int>{1} << QStringLiteral("В файле данных нет таблицы Tech: файл данных повреждён или это не файл данных Сальдиро.");
    QTest::newRow("no table Bills") << "sql:DROP TABLE Bills" << QList<int>{1} << QStringLiteral("нет таблицы Bills:");
    QTest::newRow("no table Mon") << "sql:DROP TABLE Mon" << QList<int>{1} << QStringLiteral("нет таблицы Mon:");
    QTest::newRow("Bills without its column F6")
        << "sql:DROP TABLE Bills; CREATE TABLE Bills (F0 INTEGER PRIMARY KEY AUTOINCREMENT, F1 TEXT, F2 INTEGER, "
           "F3 REAL, F4 TEXT, F5 TEXT)"
        << QList<int>{1} << QStringLiteral("нет столбца Bills.F6:");
    QTest::newRow("no OSTATOK row") << "sql:DELETE FROM Tech WHERE F0 = 'OSTATOK'" << QList<int>{11}
                                    << QStringLiteral("нет служебной записи Tech OSTATOK:");
    QTest::newRow("no BACKUP row") << "sql:DELETE FROM Tech WHERE F0 = 'BACKUP'" << QList<int>{11}
                                   << QStringLiteral("нет служебной записи Tech BACKUP:");
    QTest::newRow("no euro rate row") << "sql:DELETE FROM Cur WHERE F0 = 3" << QList<int>{11}
                                      << QStringLiteral("\rВ файле данных нет служебной записи Cur 3: файл данных повреждён или это не файл данных Сальдиро.");
    QTest::newRow("no December row") << "sql:DELETE FROM Mon WHERE F0 = 12" << QList<int>{11}
                                     << QStringLiteral("нет служебной записи Mon 12:");
    QTest::newRow("held by another process") << "held" << QList<int>{5} << QStringLiteral("занят другой программой");
    // Objects another program planted: refused before any statement of the program runs.
    const QString foreign = QStringLiteral("Файл данных изменён другой программой: в файле данных есть ");
    QTest::newRow("a trigger") << ("sql:" + kPlantedTrigger) << QList<int>{1} << foreign + QStringLiteral("trigger «Planted»");
    QTest::newRow("a view") << "sql:CREATE VIEW Everything AS SELECT * FROM Bank" << QList<int>{1}
                            << foreign + QStringLiteral("view «Everything»");
    QTest::newRow("an extra table") << "sql:CREATE TABLE Notes (F0 TEXT)" << QList<int>{1}
                                    << foreign + QStringLiteral("table «Notes»");
    QTest::newRow("an extra index") << "sql:CREATE INDEX Bank_Comment ON Bank (F3)" << QList<int>{1}
                                    << foreign + QStringLiteral("index «Bank_Comment»");
    QTest::newRow("a column without its limit")
        << "sql:DROP TABLE Bills_Dict; CREATE TABLE Bills_Dict (F0 INTEGER, F1 TEXT); "
           "CREATE INDEX Bills_Dict_Code ON Bills_Dict (F0)"
        << QList<int>{1} << foreign + QStringLiteral("table «Bills_Dict»");
    QTest::newRow("an index of the program missing") << "sql:DROP INDEX Bank_Date" << QList<int>{1}
                                                     << QStringLiteral("в файле данных нет index «Bank_Date»");
}

void BadFilesTest::startUpRefusesTheFile()
{
    QFETCH(QString, how);
    QFETCH(QList<int>, codes);
    QFETCH(QString, description);

    TestData data;
    data.setLoginPassword(QStringLiteral("abc"));  // the password window must not open either
    const auto holder = damage(data, how);
    const QStringList filesBefore = filesIn(data.directory());
    const QByteArray before = data.fileBytes();

    ui::ScriptedDialogService dialogs;
    {
        shell::MainFrame frame;
        QVERIFY(!shell::startUp(frame));
        QVERIFY(frame.area()->subWindowList().isEmpty());
    }
    QVERIFY(!data::Opening::isOpen());

    QCOMPARE(dialogs.shown().size(), 1);
    const ui::RecordedDialog& box = dialogs.shown().front();
    QCOMPARE(box.kind, ui::DialogKind::FatalError);
    QCOMPARE(box.title, QStringLiteral("saldiro"));
    QVERIFY(dialogs.unexpected().isEmpty());
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("^Error number: (\\d+)\r")).match(box.text);
    QVERIFY2(number.hasMatch(), qPrintable(box.text));
    QVERIFY2(codes.contains(number.captured(1).toInt() & 0xff), qPrintable(box.text));
    QVERIFY2(box.text.contains(description), qPrintable(box.text));
    QVERIFY2(box.text.count(QStringLiteral("файл данных повреждён")) <= 1, qPrintable(box.text));  // said once

    QCOMPARE(data.fileBytes(), before);
    QCOMPARE(filesIn(data.directory()), filesBefore);  // no journal or new file left behind
}

void BadFilesTest::aFileTheKeyDoesNotOpenAsksForThePassword_data()
{
    QTest::addColumn<QString>("how");
    // Files that look encrypted and that the database password's key does not open: books locked
    // by a login password look the same, so the password window asks, and a password that does
    // not open them either ends the login with nothing written.
    QTest::newRow("salt overwritten") << "salt";
    QTest::newRow("first page overwritten") << "first page";
    QTest::newRow("random bytes") << "noise";
    QTest::newRow("encrypted with another password") << "password";
}

void BadFilesTest::aFileTheKeyDoesNotOpenAsksForThePassword()
{
    QFETCH(QString, how);
    TestData data;
    const auto holder = damage(data, how);
    const QStringList filesBefore = filesIn(data.directory());
    const QByteArray before = data.fileBytes();

    ui::ScriptedDialogService dialogs;
    {
        shell::MainFrame frame;
        QVERIFY(shell::startUp(frame));
        QVERIFY(frame.passwordWindow());
        QVERIFY(!frame.operationsWindow());
        QSignalSpy rejected(frame.passwordWindow(), &shell::PasswordWindow::rejected);
        auto* box = frame.passwordWindow()->findChild<QLineEdit*>(QStringLiteral("T1"));
        QVERIFY(box);
        box->setText(QStringLiteral("abc"));
        QTest::mouseClick(frame.passwordWindow()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
        QVERIFY(!frame.operationsWindow());
    }
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Введен неправильный пароль!\r\nФайл данных не открывается с этим "
                                                         "паролем: пароль неверен, файл защищён другим паролем или повреждён.")});
    QCOMPARE(dialogs.shown().front().title, QStringLiteral("Ошибка"));
    QCOMPARE(data.fileBytes(), before);
    QCOMPARE(filesIn(data.directory()), filesBefore);
}

void BadFilesTest::theProgramEndsWithAMessage_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("dialog");  // a piece of the first box's text; empty: none

    QTest::newRow("a whole file starts") << "none" << 0 << QString();
    QTest::newRow("missing") << "missing" << 2 << QStringLiteral("Error number: 14");
    // Books the database password does not open may be locked by a login password: the
    // password window asks, and closing the frame ends the program with nothing written.
    QTest::newRow("encrypted with another password") << "password" << 0 << QString();
    QTest::newRow("truncated to half") << "half" << 2 << QStringLiteral("Error number: ");
    QTest::newRow("no OSTATOK row") << "sql:DELETE FROM Tech WHERE F0 = 'OSTATOK'" << 2
                                    << QStringLiteral("Error number: 11");
    QTest::newRow("held by another process") << "held" << 2 << QStringLiteral("Error number: 5");
}

// The whole program in its own process, with the real dialogs answered by their default
// button as a user pressing Enter would.
void BadFilesTest::theProgramEndsWithAMessage()
{
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    QFETCH(QString, dialog);

    TestData data;
    const auto holder = how == u"none" ? nullptr : damage(data, how);
    const QByteArray before = data.fileBytes();

    QProcess program;
    program.start(childProgram(), {QStringLiteral("program"), QStringLiteral("--data-dir"), data.directory()});
    QVERIFY(program.waitForFinished(60000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(output.contains(QStringLiteral("exit|%1").arg(exitCode)), qPrintable(output));
    const qsizetype first = output.indexOf(QStringLiteral("dialog|"));
    if (dialog.isEmpty()) {
        QVERIFY2(first < 0, qPrintable(output));
    } else {
        QVERIFY2(first >= 0 && output.mid(first).startsWith(QStringLiteral("dialog|saldiro|") + dialog), qPrintable(output));
        QCOMPARE(output.count(QStringLiteral("dialog|")), 1);
    }
    if (how != u"none")
        QCOMPARE(data.fileBytes(), before);
}

// Start-up reads what the windows need, not the whole file; a damaged page among old rows is
// found by the first action that reads it, which then stops with a box and changes nothing.
void BadFilesTest::damageStartUpDoesNotReadStopsTheFirstActionReadingIt()
{
    TestData data;
    data.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
              "INSERT INTO Bills (F1, F2, F3, F4, F5, F6) SELECT ?, 1, 1.5, printf('%0100d', i), '', 1 FROM n",
              {QDate(1990, 1, 1)});
    // A later start of the day: today's copy, which checks every page, was made by the first.
    QVERIFY(QDir().mkpath(data::datedBackupFolder()));
    QVERIFY(data::copyFileSafely(data.dataFile(), data::datedBackupPath(QDate(2006, 3, 15))).ok());
    damage(data, QStringLiteral("middle page"));
    const QByteArray before = data.fileBytes();

    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    QVERIFY(frame.operationsWindow() && frame.operationsWindow()->isVisible());
    QVERIFY2(dialogs.shown().isEmpty(), qPrintable(dialogs.texts().join(u'|')));

    QVERIFY(!data::runAction([] {
        data::Opening db;
        db.run("UPDATE Tech SET F1 = 0 WHERE F0 = 'OSTATOK'");
        // The rows and every index of them: the damaged page is one of theirs.
        for (const char* read : {"SELECT sum(length(F4)) FROM Bills", "SELECT count(F1) FROM Bills INDEXED BY Bills_Date",
                                 "SELECT count(F2) FROM Bills INDEXED BY Bills_Account_Date WHERE F2 > 0",
                                 "SELECT count(F6) FROM Bills INDEXED BY Bills_Purse WHERE F6 > 0"}) {
            data::Statement all = db.select(read);
            while (all.next()) {
            }
        }
    }));
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().front().kind, ui::DialogKind::FatalError);
    QVERIFY2(dialogs.shown().front().text.startsWith(QStringLiteral("Error number: 11\r")), qPrintable(dialogs.shown().front().text));
    QCOMPARE(data.fileBytes(), before);
}

// Even an action that runs on such a file (the start-up check is the first defence) never
// fires the trigger: triggers are switched off on every connection.
void BadFilesTest::aPlantedTriggerNeverRuns()
{
    TestData data;
    fixture(data, kPlantedTrigger.toUtf8().constData());
    ui::ScriptedDialogService dialogs;
    QVERIFY(data::runAction([] {
        data::Opening db;
        db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QStringLiteral("x")});
        db.commit();
    }));
    QCOMPARE(data.count("Bank"), 1);
    QCOMPARE(data.remainder(), 0.0);
}

void BadFilesTest::aCopyWithForeignObjectsIsNeverRestored_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("a trigger") << kPlantedTrigger;
    QTest::newRow("a view") << QStringLiteral("CREATE VIEW Everything AS SELECT * FROM Bank");
    QTest::newRow("an extra table") << QStringLiteral("CREATE TABLE Notes (F0 TEXT)");
}

// The check a copy passes before it replaces the data file (restore) or the backup.
void BadFilesTest::aCopyWithForeignObjectsIsNeverRestored()
{
    QFETCH(QString, sql);
    TestData data;
    QVERIFY(data::checkDataFile(data.dataFile()).ok());
    fixture(data, sql.toUtf8().constData());
    const data::FileResult check = data::checkDataFile(data.dataFile());
    QVERIFY(!check.ok());
    QVERIFY2(testing::refusalOf(check).startsWith(QStringLiteral("файл изменён другой программой: в файле данных есть ")),
             qPrintable(testing::refusalOf(check)));
}

void BadFilesTest::lockedBooksAreCheckedAfterTheLogin_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    const QString foreign = QStringLiteral("Файл данных изменён другой программой: в файле данных есть ");
    QTest::newRow("a trigger") << kPlantedTrigger << 1 << foreign + QStringLiteral("trigger «Planted»");
    QTest::newRow("an extra table") << QStringLiteral("CREATE TABLE Notes (F0 TEXT)") << 1 << foreign + QStringLiteral("table «Notes»");
    QTest::newRow("no OSTATOK row") << QStringLiteral("DELETE FROM Tech WHERE F0 = 'OSTATOK'") << 11
                                    << QStringLiteral("нет служебной записи Tech OSTATOK:");
    QTest::newRow("no December row") << QStringLiteral("DELETE FROM Mon WHERE F0 = 12") << 11
                                     << QStringLiteral("нет служебной записи Mon 12:");
}

// Books locked by a login password cannot be read before the password is typed: the checks
// the start-up makes of unlocked books follow the login, with the same box and nothing written.
void BadFilesTest::lockedBooksAreCheckedAfterTheLogin()
{
    QFETCH(QString, sql);
    QFETCH(int, code);
    QFETCH(QString, description);
    TestData data;
    lockWithLoginPassword(data, QStringLiteral("п1"));
    onFile(data.dataFile(), data::loginPasswordKeyOf(data.dataFile(), QStringLiteral("п1")), sql);
    const QStringList filesBefore = filesIn(data.directory());
    const QByteArray before = data.fileBytes();

    ui::ScriptedDialogService dialogs;
    {
        shell::MainFrame frame;
        QVERIFY(shell::startUp(frame));
        QVERIFY(frame.passwordWindow());
        QVERIFY(dialogs.shown().isEmpty());
        typeLoginPassword(frame, QStringLiteral("п1"));
        QVERIFY(!frame.operationsWindow());
    }
    QVERIFY(!data::Opening::isOpen());
    QCOMPARE(dialogs.shown().size(), 1);
    const ui::RecordedDialog& box = dialogs.shown().front();
    QCOMPARE(box.kind, ui::DialogKind::FatalError);
    QVERIFY2(box.text.startsWith(QStringLiteral("Error number: %1\r").arg(code)), qPrintable(box.text));
    QVERIFY2(box.text.contains(description), qPrintable(box.text));
    QCOMPARE(data.fileBytes(), before);
    QCOMPARE(filesIn(data.directory()), filesBefore);  // no dated copy either
}

void BadFilesTest::damagedBooksAreNotWorkedWith_data()
{
    QTest::addColumn<bool>("locked");      // the books are under a login password
    QTest::addColumn<QString>("copies");   // the dated copies: "" none, "damaged" only a damaged one, "sound" an older sound one too
    QTest::addColumn<QString>("answer");   // to the offered restore: "yes", "no"; "" when none is offered
    QTest::newRow("no dated copy") << false << "" << "";
    QTest::newRow("only a damaged copy") << false << "damaged" << "";
    QTest::newRow("a sound copy, not restored") << false << "sound" << "no";
    QTest::newRow("a sound copy, restored") << false << "sound" << "yes";
    QTest::newRow("locked books, no dated copy") << true << "" << "";
    QTest::newRow("locked books, a sound copy, restored") << true << "sound" << "yes";
}

// Books whose pages no longer match their schema pass the start-up's reads; the whole-file
// check of today's copy finds them. Nothing is written to them, no copy of them is kept as a
// dated copy, the newest sound copy is offered, and the damaged file is kept when it is replaced.
void BadFilesTest::damagedBooksAreNotWorkedWith()
{
    QFETCH(bool, locked);
    QFETCH(QString, copies);
    QFETCH(QString, answer);
    TestData data;  // today is 15.03.2006
    for (int day = 1; day <= 9; ++day) {
        data.addBank(QDate(2006, 3, day), 100.0 + day, QStringLiteral("до копии"));
        data.addExpense(QDate(2006, 3, day), 0, 10.0 + day, QStringLiteral("расход"));
    }
    if (locked)
        lockWithLoginPassword(data, QStringLiteral("п1"));
    const QByteArray key = locked ? data::loginPasswordKeyOf(data.dataFile(), QStringLiteral("п1"))
                                  : data::databasePasswordKeyOf(data.dataFile());
    QVERIFY(QDir().mkpath(data::datedBackupFolder()));
    const QString soundCopy = data::datedBackupPath(QDate(2006, 3, 10));
    const QString damagedCopy = data::datedBackupPath(QDate(2006, 3, 13));
    if (copies == u"sound")
        QVERIFY(data::copyFileSafely(data.dataFile(), soundCopy).ok());
    onFile(data.dataFile(), key, QStringLiteral("INSERT INTO Bank (F1, F2, F3) VALUES ('2006-03-12', 7, 'после копии')"));
    swapRootPages(data.dataFile(), key);
    if (!copies.isEmpty())
        QVERIFY(data::copyFileSafely(data.dataFile(), damagedCopy).ok());
    const QByteArray damaged = data.fileBytes();
    const QByteArray sound = bytesOf(soundCopy);
    {
        // The start-up's own check lets these books through.
        ui::ScriptedDialogService dialogs;
        data::useDataFileKey(data.dataFile(), key);
        QVERIFY(data::runAction([] { data::VerifyDataFile(); }));
        QVERIFY(dialogs.shown().isEmpty());
        data::forgetDerivedKey();
    }
    const QStringList copiesBefore = filesIn(data::datedBackupFolder());

    ui::ScriptedDialogService dialogs;
    if (answer == u"yes")
        dialogs.answerQuestion(true);
    else if (answer == u"no")
        dialogs.answerQuestion(false);
    {
        shell::MainFrame frame;
        if (locked) {
            QVERIFY(shell::startUp(frame));
            typeLoginPassword(frame, QStringLiteral("п1"));
        } else {
            QVERIFY(!shell::startUp(frame));
        }
        QVERIFY(!frame.operationsWindow());
    }
    QVERIFY(!data::Opening::isOpen());
    QVERIFY(dialogs.unexpected().isEmpty());
    QVERIFY(dialogs.pendingAnswers() == 0);
    QVERIFY(!dialogs.shown().isEmpty());
    const ui::RecordedDialog& first = dialogs.shown().front();
    QVERIFY2(first.text.contains(QStringLiteral("Файл данных повреждён: работать с ним нельзя, в него ничего не записано.\r\n"
                                                "Проверка при создании сегодняшней резервной копии: файл повреждён (проверка целостности: ")),
             qPrintable(first.text));
    QVERIFY(!QFile::exists(data::datedBackupPath(QDate(2006, 3, 15))));
    if (answer.isEmpty()) {
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(first.kind, ui::DialogKind::FatalError);
        QVERIFY2(first.text.startsWith(QStringLiteral("Error number: 11\r")), qPrintable(first.text));
        QVERIFY2(first.text.contains(QStringLiteral("\r\nИсправной резервной копии нет.")), qPrintable(first.text));
        QCOMPARE(data.fileBytes(), damaged);
        QCOMPARE(filesIn(data::datedBackupFolder()), copiesBefore);
        return;
    }
    QCOMPARE(first.kind, ui::DialogKind::Question);
    QCOMPARE(first.title, QStringLiteral("ВНИМАНИЕ!!!"));
    QCOMPARE(first.defaultButton, ui::DialogButton::No);
    QVERIFY2(first.text.contains(QStringLiteral("Восстановить базу данных на дату - 10.03.2006 из последней исправной резервной копии?")),
             qPrintable(first.text));
    QVERIFY2(first.text.contains(QDir::toNativeSeparators(shell::damagedBooksPath())), qPrintable(first.text));
    if (answer == u"no") {
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(data.fileBytes(), damaged);
        QCOMPARE(filesIn(data::datedBackupFolder()), copiesBefore);
        return;
    }
    QCOMPARE(dialogs.texts().value(1), QStringLiteral("База данных Сальдиро восстановлена на дату - 10.03.2006\r\n\r\n"
                                                      "Для корректной работы необходимо повторно войти в Сальдиро!"));
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(data.fileBytes(), sound);
    QCOMPARE(bytesOf(shell::damagedBooksPath()), damaged);  // what was typed after the copy is not lost
    QStringList expected = copiesBefore + QStringList{QFileInfo(shell::damagedBooksPath()).fileName()};
    expected.sort();
    QCOMPARE(filesIn(data::datedBackupFolder()), expected);
}

void BadFilesTest::aReadOnlyFileOrFolderIsExplained_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("file") << "file" << 8 << QStringLiteral("открыт только для чтения: программа не сможет сохранить");
    QTest::newRow("folder") << "folder" << 14 << QStringLiteral("закрыта для записи: программе негде вести журнал");
}

// Root writes whatever the permissions say, so under root the case runs again as an ordinary
// user: this test program and the pristine file copied where that user may read them.
void BadFilesTest::aReadOnlyFileOrFolderIsExplained()
{
    QFETCH(QString, what);
    QFETCH(int, code);
    QFETCH(QString, description);
    if (::geteuid() == 0) {
        QTemporaryDir shared;
        QVERIFY(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
        const QString program = shared.filePath(QStringLiteral("tst_badfiles"));
        const QString pristine = shared.filePath(QStringLiteral("sr.mdb"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QFile::copy(TestData::pristineDataFile(), pristine));
        QVERIFY(QFile::setPermissions(pristine, QFile::ReadOwner | QFile::ReadOther));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SALDIRO_PRISTINE_DATA_FILE"), pristine);
        env.insert(QStringLiteral("HOME"), shared.path());
        child.setProcessEnvironment(env);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                     program, QStringLiteral("aReadOnlyFileOrFolderIsExplained:") + QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput().constData());
        return;
    }

    TestData data;
    const QString target = what == u"file" ? data.dataFile() : data.directory();
    const QFile::Permissions before = QFile::permissions(target);
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | (what == u"file" ? QFile::Permissions() : QFile::ExeOwner)));
    const QByteArray bytes = data.fileBytes();
    ui::ScriptedDialogService dialogs;
    {
        shell::MainFrame frame;
        QVERIFY(!shell::startUp(frame));
    }
    QFile::setPermissions(target, before);
    QCOMPARE(dialogs.shown().size(), 1);
    const ui::RecordedDialog& box = dialogs.shown().front();
    QCOMPARE(box.kind, ui::DialogKind::FatalError);
    QVERIFY2(box.text.startsWith(QStringLiteral("Error number: %1\r").arg(code)), qPrintable(box.text));
    QVERIFY2(box.text.contains(description), qPrintable(box.text));
    QCOMPARE(data.fileBytes(), bytes);
}

SALDIRO_TEST_MAIN(BadFilesTest)
#include "tst_badfiles.moc"
