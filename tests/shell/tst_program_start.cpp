// The real program started as a user starts it: from a build tree, installed under a prefix
// (by `cmake --install`) with an empty HOME, with --data-dir, and with command lines that end
// before any window (--help and --version with no display, wrong options).

#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/FileCheck.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Write permission off (or on) for everything under `folder`.
void setWritable(const QString& folder, bool writable)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isSymLink())
            continue;
        QFile::Permissions permissions = info.permissions();
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(path, writable ? permissions | QFile::WriteOwner : permissions & ~write);
    }
}

}  // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void start_data();
    void start();
    void wrongLoginPasswordEndsWithOne();

private:
    QTemporaryDir prefix_;  // the program installed by `cmake --install`, then read-only
};

void ProgramStartTest::initTestCase()
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SALDIRO_CMAKE_COMMAND),
                  {QStringLiteral("--install"), TestData::binaryDirectory(), QStringLiteral("--prefix"), prefix_.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    QVERIFY(QFile::exists(prefix_.filePath(QStringLiteral("bin/saldiro"))));
    setWritable(prefix_.path(), false);
}

void ProgramStartTest::cleanupTestCase()
{
    setWritable(prefix_.path(), true);
}

void ProgramStartTest::start_data()
{
    QTest::addColumn<QString>("layout");      // "tree": a folder with saldiro and sr.mdb; "installed"
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");  // "@ROOT" stands for the row's temporary folder
    QTest::addColumn<QString>("dataDir");     // SALDIRO_DATA_DIR, relative to the root
    QTest::addColumn<bool>("display");        // false: no display at all
    QTest::addColumn<int>("exitCode");        // -1: the program keeps running with its windows
    QTest::addColumn<QString>("output");      // a piece of what it prints
    QTest::addColumn<QStringList>("created"); // the files it makes under the root, mode 0600

    const QStringList none;
    // A running program holds the lock of its data folder; books that open get today's copy.
    const QString todaysCopy = QStringLiteral("backups/sr-%1.mdb").arg(QDate::currentDate().toString(Qt::ISODate));
    const QString userData = QStringLiteral("home/.local/share/saldiro/");
    QTest::newRow("build tree") << "tree" << "saldiro" << none << "" << true << -1 << ""
                                << QStringList{"tree/saldiro.lock", "tree/" + todaysCopy};
    QTest::newRow("installed, empty HOME") << "installed" << "saldiro" << none << "" << true << -1 << ""
                                           << QStringList{userData + "sr.mdb", userData + "saldiro.lock", userData + todaysCopy};
    QTest::newRow("installed, --data-dir") << "installed" << "saldiro" << QStringList{"--data-dir", "@ROOT/books"}
                                           << "" << true << -1 << "" << QStringList{"books/saldiro.lock"};
    QTest::newRow("installed, SALDIRO_DATA_DIR") << "installed" << "saldiro" << none << "books" << true << -1 << ""
                                                 << QStringList{"books/saldiro.lock"};
    QTest::newRow("--help, no display") << "installed" << "saldiro" << QStringList{"--help"} << "" << false << 0
                                        << "--data-dir <DIR>" << none;
    QTest::newRow("--version, no display") << "installed" << "saldiro" << QStringList{"--version"} << "" << false << 0
                                           << "saldiro 2.0" << none;
    QTest::newRow("unknown option") << "tree" << "saldiro" << QStringList{"--colour"} << "" << false << 2
                                    << "Unknown option 'colour'" << none;
    QTest::newRow("--data-dir without a folder") << "tree" << "saldiro" << QStringList{"--data-dir"} << "" << false
                                                 << 2 << "--data-dir" << none;
    QTest::newRow("a stray argument") << "tree" << "saldiro" << QStringList{"books"} << "" << false << 2
                                      << "Unexpected argument 'books'" << none;
    QTest::newRow("saldiro-datafile --help") << "installed" << "saldiro-datafile" << QStringList{"--help"} << ""
                                             << false << 0 << "create|rekey FILE" << none;
    QTest::newRow("saldiro-datafile --version") << "installed" << "saldiro-datafile" << QStringList{"--version"}
                                                << "" << false << 0 << "saldiro-datafile 2.0" << none;
    QTest::newRow("saldiro-datafile, unknown option") << "installed" << "saldiro-datafile" << QStringList{"--force"}
                                                      << "" << false << 2 << "Unknown option 'force'" << none;
}

void ProgramStartTest::start()
{
    QFETCH(QString, layout);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, dataDir);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QStringList, created);

    QTemporaryDir root;
    const QDir at(root.path());
    QVERIFY(at.mkpath(QStringLiteral("home")) && at.mkpath(QStringLiteral("books")));
    QString executable = prefix_.filePath(QStringLiteral("bin/") + program);
    if (layout == u"tree") {
        // Any folder with sr.mdb beside the executable keeps its books there.
        QVERIFY(at.mkpath(QStringLiteral("tree")));
        executable = at.filePath(QStringLiteral("tree/saldiro"));
        QVERIFY(QFile::copy(TestData::binaryDirectory() + QStringLiteral("/bin/saldiro"), executable));
        QVERIFY(QFile::copy(TestData::pristineDataFile(), at.filePath(QStringLiteral("tree/sr.mdb"))));
    }
    const QStringList before = filesUnder(root.path());
    const QStringList prefixBefore = filesUnder(prefix_.path());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "SALDIRO_DATA_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), at.filePath(QStringLiteral("home")));
    // The pieces looked for are the English of the command lines (tst_language: the Russian).
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    if (!dataDir.isEmpty())
        env.insert(QStringLiteral("SALDIRO_DATA_DIR"), at.filePath(dataDir));
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("@ROOT"), root.path());

    QProcess started;
    started.setProcessEnvironment(env);
    started.start(executable, arguments);
    QVERIFY(started.waitForStarted());
    if (exitCode >= 0) {
        QVERIFY(started.waitForFinished(30000));
        QCOMPARE(started.exitStatus(), QProcess::NormalExit);
        QCOMPARE(started.exitCode(), exitCode);
        const QString printed = QString::fromLocal8Bit(started.readAllStandardOutput() + started.readAllStandardError());
        QVERIFY2(printed.contains(output), qPrintable(printed));
    } else {
        // It has started when its files are made; a start that makes none gets a moment.
        // The lock file exists before its mode is narrowed (QLockFile makes it, then syncs it to
        // the disk, which takes long on a busy machine): the program has made its files when
        // each has its final mode.
        for (const QString& file : created)
            QTRY_COMPARE_WITH_TIMEOUT(modeOf(at.filePath(file)), mode_t(0600), 20000);
        QTest::qWait(created.isEmpty() ? 3000 : 500);
        QVERIFY2(started.state() == QProcess::Running, started.readAllStandardError().constData());
        started.kill();
        started.waitForFinished();
    }

    QStringList expected = before + created;
    expected.sort();
    QCOMPARE(filesUnder(root.path()), expected);
    QCOMPARE(filesUnder(prefix_.path()), prefixBefore);  // the prefix is never written
    for (const QString& file : created) {
        QCOMPARE(modeOf(at.filePath(file)), mode_t(0600));
        if (file.endsWith(QStringLiteral("sr.mdb"))) {
            // The shipped books, under a salt of their own: no two installations share it.
            const QString made = at.filePath(file);
            const QByteArray shipped = bytesOf(prefix_.filePath(QStringLiteral("share/saldiro/sr.mdb")));
            QVERIFY(bytesOf(made).left(data::kFileSaltBytes) != shipped.left(data::kFileSaltBytes));
            QVERIFY(data::checkDataFile(made, data::databasePasswordKeyOf(made)).ok());
        }
    }
}

// A login that ends on a wrong password is a clean end, but not a success.
void ProgramStartTest::wrongLoginPasswordEndsWithOne()
{
    TestData data;
    data.setLoginPassword(data::LoginPasswordStoredForm(QStringLiteral("Секрет1")));
    // The user: types a wrong password into the password window, then closes the message.
    bool typed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            message->close();  // "Введен неправильный пароль!"
            return;
        }
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* T1 = window->findChild<QLineEdit*>(QStringLiteral("T1"));
            if (T1 && !typed) {
                typed = true;
                T1->setText(QStringLiteral("секрет1"));
                // Clicked from the event loop: the message's own loop must see this timer again.
                QTimer::singleShot(0, window->findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::click);
            }
        }
    });
    user.start(50);
    QCOMPARE(shell::runProgram(data.directory()), 1);
    QVERIFY(typed);
}

SALDIRO_TEST_MAIN(ProgramStartTest)
#include "tst_program_start.moc"
