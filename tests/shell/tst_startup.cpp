// Start-up, the splash and the password window, through the real main frame.

#include "support/Refusals.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/Typing.h"

#include "data/FileCheck.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "data/Sqlite.h"
#include "shell/MainFrame.h"
#include "shell/SplashPixels.h"
#include "support/ScriptedDialogService.h"
#include "shell/Startup.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QResource>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// Every file under a folder, sorted.
QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    // Directory iteration has no guaranteed order, so sorting is what lets two snapshots be
    // compared as lists. The paths keep the folder as their prefix, which is why a test can append
    // a full path to an earlier snapshot.
    found.sort();
    return found;
}

// Every row of a data file's tables, under the database password's key.
QStringList booksOf(const QString& path)
{
    QStringList rows;
    data::Connection file(path);
    // The key is derived from the file at this path, so two files with different salts can each be
    // opened and compared by content. It has to be set before the first statement reads the
    // encrypted pages.
    file.setKey(data::databasePasswordKeyOf(path));
    for (const char* table : {"Bank", "Bills", "Bills_Dict", "Purse", "Purse_Dict", "Tech", "Cur", "Mon"}) {
        // A table name cannot be bound as a parameter, so it is joined in from the fixed list
        // above. The rowid order makes the result repeatable for two files with the same rows.
        data::Statement st = file.prepare(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
        while (st.next()) {
            QStringList cells;
            for (int i = 0; i < st.columnCount(); ++i)
                cells << st.value(i).toString();
            // The table name leads each row, as in "Bank|...", so equal cells in two different
            // tables do not pass for the same row.
            rows << QString::fromLatin1(table) + u'|' + cells.join(u'|');
        }
    }
    return rows;
}

// Names come back in the fixed order of the list, not in creation or stacking order, so callers
// can compare against a literal list. The search is recursive and ignores visibility: a name is
// missing only if the window was never made or is already destroyed, not because it is hidden.
QStringList childWindows(const shell::MainFrame& frame)
{
    QStringList names;
    for (const char* name : {"Form1", "Form5", "Form6"}) {
        if (frame.findChild<QWidget*>(QLatin1String(name)))
            names << QLatin1String(name);
    }
    return names;
}

}  // namespace

// Tests that need a frame declare TestData and the scripted dialog service before it. Locals are
// destroyed in reverse order, so the frame goes first, while its data folder and the dialog
// service still exist. The service is never handed to the frame: constructing it is enough for its
// shown() list to record the dialogs.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithoutPassword_data();
    void startsWithoutPassword();
    void splashShowsThePictureAtTheClientArea();
    void passwordSetShowsOnlyThePasswordWindow();
    void password_data();
    void password();
    void storedFormIsSaltedAndNeverThePassword();
    void unreadableDataFileEndsBeforeAnyWindow();
    void closingTheFrameDuringTheSplashEndsAtOnce();
    void helpOpensAtItsContents();
    void programFolders_data();
    void programFolders();
};

void StartupTest::startsWithoutPassword_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("no PW row") << QVariant();
    QTest::newRow("empty F1") << QVariant(QString(""));
    // A QVariant built from a type alone is null but still valid, so this case inserts a PW row
    // without a text. The plain QVariant() of the first case is invalid and inserts no row at all.
    QTest::newRow("null F1") << QVariant(QMetaType(QMetaType::QString));
}

void StartupTest::startsWithoutPassword()
{
    QFETCH(QVariant, stored);
    TestData data;
    ui::ScriptedDialogService dialogs;
    if (stored.isValid()) {
        data.exec("INSERT INTO Tech (F0, F1) VALUES ('PW', ?)", {stored});
    }
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    QCOMPARE(childWindows(frame), (QStringList{"Form1", "Form6"}));
    // The splash lies on top, then goes after its interval (cut short here: its timer runs out).
    QCOMPARE(frame.area()->subWindowList(QMdiArea::StackingOrder).last()->widget()->objectName(), QStringLiteral("Form6"));
    auto* timer = frame.splashWindow()->findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    // Lets the event loop run briefly, to show that the splash stays up while its interval is
    // still running and is not removed by the first events after start-up.
    QTest::qWait(50);
    QVERIFY(frame.findChild<QWidget*>(QStringLiteral("Form6")));
    // Restarting the same timer with a zero interval fires its real timeout connection on the next
    // pass of the event loop, so the normal closing path is tested without waiting the 3000 ms.
    timer->start(0);
    QTRY_VERIFY(!frame.findChild<QWidget*>(QStringLiteral("Form6")));
    QVERIFY(frame.findChild<QWidget*>(QStringLiteral("Form1"))->isVisible());
    QVERIFY(dialogs.shown().isEmpty());
}

void StartupTest::splashShowsThePictureAtTheClientArea()
{
    const QSize size = shell::MainFrame::initialClientSize();
    const QImage expected = shell::splashPictureAt(QImage(QStringLiteral(":/resources/splash.png")), size);
    // The pixels the build prepared are the picture at the frame's size, so the start-up uses them.
    const QResource prepared(QStringLiteral(":/resources/splash.pixels"));
    // data() hands out the stored bytes as they are. With a compressed resource those would not be
    // pixels, and size() would not be the pixel byte count, so the comparison below depends on
    // this.
    QCOMPARE(prepared.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(shell::splashPictureOver(prepared.data(), prepared.size(), size), expected);
    // A size one pixel wider than the prepared one must give a null image, not rows read at the
    // wrong width.
    QVERIFY(shell::splashPictureOver(prepared.data(), prepared.size(), size + QSize(1, 0)).isNull());

    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    auto* picture = frame.splashWindow()->findChild<QLabel*>(QStringLiteral("Image1"));
    // QImage equality takes the pixel format into account, and a pixmap may come back in another
    // one, so the image is converted before it is compared.
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void StartupTest::passwordSetShowsOnlyThePasswordWindow()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.setLoginPassword(data::LoginPasswordStoredForm(QStringLiteral("секрет")));
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    // Form1 must not exist yet, not even hidden: it is made after the password is accepted, as the
    // password test checks.
    QCOMPARE(childWindows(frame), (QStringList{"Form5", "Form6"}));
    auto* T1 = frame.findChild<QLineEdit*>(QStringLiteral("T1"));
    QVERIFY(T1);
    QCOMPARE(T1->echoMode(), QLineEdit::Password);
    QVERIFY(T1->text().isEmpty());
    QCOMPARE(frame.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Вход"));
}

void StartupTest::password_data()
{
    QTest::addColumn<QString>("stored");  // "hash:<password>" for the hashed form
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right password") << "hash:Секрет1" << "Секрет1" << false << true;
    QTest::newRow("right password, Enter") << "hash:Секрет1" << "Секрет1" << true << true;
    QTest::newRow("other letter case") << "hash:Секрет1" << "секрет1" << false << false;
    QTest::newRow("empty text") << "hash:Секрет1" << "" << false << false;
    // The stored text after "hash:" is a single blank. It is a real password, so neither the
    // stored nor the typed text may be trimmed to nothing.
    QTest::newRow("a password of one blank") << "hash: " << " " << false << true;
    QTest::newRow("legacy clear text") << "abc" << "abc" << false << true;
    QTest::newRow("legacy clear text, other case") << "abc" << "ABC" << false << false;
    // The clear text must match as a whole: "abcd" begins with "abc" and is still refused.
    QTest::newRow("legacy clear text, longer") << "abc" << "abcd" << false << false;
}

void StartupTest::password()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    QFETCH(bool, accepted);
    TestData data;
    ui::ScriptedDialogService dialogs;
    // mid(5) drops the five characters of "hash:", so "hash:Секрет1" is stored as the hashed form
    // of "Секрет1", while "abc" is stored as it stands, the legacy form.
    data.setLoginPassword(stored.startsWith(u"hash:") ? data::LoginPasswordStoredForm(stored.mid(5)) : stored);
    // Taken after the password is stored and before start-up, so the comparison at the end shows
    // that a refused login changes no byte of the data file.
    const QByteArray before = data.fileBytes();

    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    auto* T1 = frame.findChild<QLineEdit*>(QStringLiteral("T1"));
    testing::typeText(T1, typed);
    if (byEnter)
        QTest::keyClick(T1, Qt::Key_Return);
    else
        QTest::mouseClick(frame.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    // Objects released with deleteLater() are destroyed by the event loop, which this test does
    // not enter here. Without this call a closed window could still be found by name below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (accepted) {
        QVERIFY(dialogs.shown().isEmpty());
        QVERIFY(!frame.findChild<QWidget*>(QStringLiteral("Form5")));
        QVERIFY(frame.findChild<QWidget*>(QStringLiteral("Form1")));
        QVERIFY(frame.isVisible());
    } else {
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown()[0].title, QStringLiteral("Ошибка"));
        QCOMPARE(dialogs.shown()[0].text, QStringLiteral("Введен неправильный пароль!"));
        QCOMPARE(dialogs.shown()[0].icon, ui::DialogIcon::Information);
        // One wrong password ends the session: the frame closes and no child window is left for a
        // second try.
        QVERIFY(!frame.isVisible());
        QVERIFY(childWindows(frame).isEmpty());
        QCOMPARE(data.fileBytes(), before);
    }
}

void StartupTest::storedFormIsSaltedAndNeverThePassword()
{
    const QString first = data::LoginPasswordStoredForm(QStringLiteral("пароль"));
    const QString second = data::LoginPasswordStoredForm(QStringLiteral("пароль"));
    QVERIFY(first.startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!first.contains(QStringLiteral("пароль")));
    // Each call salts anew, so the same password gives two different texts. Both must still
    // verify, which is why a stored form cannot be checked by hashing again and comparing strings.
    QVERIFY(first != second);
    QVERIFY(data::LoginPasswordMatches(QStringLiteral("пароль"), first));
    QVERIFY(data::LoginPasswordMatches(QStringLiteral("пароль"), second));
    // A stored form typed as the password is no match: the form is verified, never compared.
    QVERIFY(!data::LoginPasswordMatches(first, first));
    // With nothing stored there is no match, not even for empty text. Starting without a password
    // therefore has to be decided before any matching.
    QVERIFY(!data::LoginPasswordMatches(QString(), QVariant()));
}

void StartupTest::unreadableDataFileEndsBeforeAnyWindow()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The case tested is a data file that is missing altogether. Start-up must report it and
    // return false, and must not put an empty file in its place.
    QFile::remove(data.dataFile());
    shell::MainFrame frame;
    QVERIFY(!shell::startUp(frame));
    QVERIFY(childWindows(frame).isEmpty());
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown()[0].kind, ui::DialogKind::FatalError);
    QVERIFY(dialogs.shown()[0].text.startsWith(QStringLiteral("Error number: 14\r")));
    QVERIFY(!QFile::exists(data.dataFile()));  // never created
}

void StartupTest::closingTheFrameDuringTheSplashEndsAtOnce()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    // The splash timer is still pending here. Closing the frame must take the splash and Form1
    // with it, without waiting for the interval.
    frame.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(childWindows(frame).isEmpty());
    QVERIFY(!frame.isVisible());
}

void StartupTest::helpOpensAtItsContents()
{
    // The data folder holds no help file: the help is the program's own, beside the executable.
    TestData data;
    ui::ScriptedDialogService dialogs;
    // Guards the premise of the test: if the data folder had a help file, finding the text below
    // would not show where it came from.
    QVERIFY(!QFile::exists(data.directory() + QStringLiteral("/saldiro.hlp")));
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    auto* form1 = frame.findChild<QWidget*>(QStringLiteral("Form1"));
    QTest::mouseClick(form1->findChild<QPushButton*>(QStringLiteral("B4")), Qt::LeftButton);
    auto* viewer = frame.findChild<QWidget*>(QStringLiteral("HelpViewer"));
    QVERIFY(viewer && viewer->isVisible());
    auto* text = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    QVERIFY(text->toPlainText().contains(QStringLiteral("Сальдиро")));
    QVERIFY(!text->toPlainText().contains(QStringLiteral("не найден")));

    // Read down the page, close, and ask again: the help opens at its contents again.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    viewer->close();
    QTest::keyClick(form1, Qt::Key_F1);
    // The same viewer pointer is used after close(), so the test relies on the window being hidden
    // and shown again, not deleted.
    QVERIFY(viewer->isVisible());
    QCOMPARE(text->verticalScrollBar()->value(), 0);
}

void StartupTest::programFolders_data()
{
    // Paths are relative to a temporary root; "user" is the user's data location.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<bool>("made");  // the first start copies the shipped data file there
    const QStringList tree{"bin/sr.mdb", "bin/saldiro.hlp"};
    const QStringList installed{"share/saldiro/sr.mdb", "share/saldiro/saldiro.hlp"};
    QTest::newRow("build tree") << tree << "" << "" << "bin" << "bin" << false;
    // Shows the precedence: the option is taken before the environment, and the environment before
    // a data file beside the executable. The shared folder stays "bin" whichever one wins.
    QTest::newRow("build tree, --data-dir") << tree << "books" << "env" << "books" << "bin" << false;
    QTest::newRow("build tree, environment") << tree << "" << "env" << "env" << "bin" << false;
    QTest::newRow("installed, first start") << installed << "" << "" << "user" << "share/saldiro" << true;
    QTest::newRow("installed, later start") << installed + QStringList{"user/sr.mdb"} << "" << "" << "user"
                                            << "share/saldiro" << false;
    // A folder named by the user gets no copy of the shipped books, even when it holds no data
    // file. The copy is made for the user's own data location alone.
    QTest::newRow("installed, --data-dir") << installed << "books" << "" << "books" << "share/saldiro" << false;
    QTest::newRow("installed, environment") << installed << "" << "env" << "env" << "share/saldiro" << false;
    // A data file beside the executable wins over the user's location, but the shared files still
    // come from share/saldiro.
    QTest::newRow("sr.mdb beside an installed executable") << installed + QStringList{"bin/sr.mdb"} << "" << ""
                                                           << "bin" << "share/saldiro" << false;
    QTest::newRow("no data file anywhere") << QStringList{} << "" << "" << "bin" << "bin" << false;
}

void StartupTest::programFolders()
{
    QFETCH(QStringList, files);
    QFETCH(QString, option);
    QFETCH(QString, environment);
    QFETCH(QString, data);
    QFETCH(QString, shared);
    QFETCH(bool, made);
    QTemporaryDir root;
    const QDir at(root.path());
    // An empty name must stay empty, meaning "not given". filePath() would turn it into the root
    // folder, and an unset option would then look like a chosen one.
    const auto path = [&](const QString& relative) { return relative.isEmpty() ? QString() : at.filePath(relative); };
    const QString shipped = QStringLiteral("share/saldiro/sr.mdb");
    for (const QString& file : files) {
        QVERIFY(at.mkpath(QFileInfo(file).path()));
        if (file == shipped) {  // the real empty data file: the first start writes it anew
            QVERIFY(QFile::copy(TestData::pristineDataFile(), at.filePath(file)));
            continue;
        }
        QFile out(at.filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.toUtf8());  // each file holds its own name
    }
    QVERIFY(at.mkpath(QStringLiteral("bin")));
    const QStringList before = filesUnder(root.path());

    const shell::ProgramFolders folders =
        shell::programFoldersFor(path(option), path(environment), path(QStringLiteral("bin")), path(QStringLiteral("user")));
    QCOMPARE(folders.data, path(data));
    QCOMPARE(folders.shared, path(shared));
    // Checked for every row: where there is nothing to make, the call must succeed quietly instead
    // of refusing. In the first-start row the "user" folder does not exist yet, so the call has to
    // create that too.
    QCOMPARE(testing::refusalOf(shell::makeDataFileOnFirstStart(folders)), QString());

    const QString dataFile = path(data) + QStringLiteral("/sr.mdb");
    QStringList expected = before;
    if (made)
        expected << dataFile;
    expected.sort();
    // The whole tree is compared, so a leftover temporary file or a copy in the wrong folder fails
    // the test as well.
    QCOMPARE(filesUnder(root.path()), expected);
    if (made) {
        // The shipped books under a salt of their own: every installation's key differs.
        QFile copy(dataFile);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QFile original(at.filePath(shipped));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(copy.read(data::kFileSaltBytes) != original.read(data::kFileSaltBytes));
        // Qt also reports the current user's rights as ReadUser and WriteUser, so these are masked
        // out. What remains must be exactly the owner's read and write, and a single group or
        // other bit fails.
        QCOMPARE(copy.permissions() & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(data::checkDataFile(dataFile, data::databasePasswordKeyOf(dataFile)).ok());
        // The salts differ, so the encrypted bytes cannot be compared. The rows are read through
        // each file's own key instead.
        QCOMPARE(booksOf(dataFile), booksOf(at.filePath(shipped)));
    } else if (QFile::exists(dataFile)) {
        QFile kept(dataFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(files.contains(at.relativeFilePath(dataFile)));
        // The file was written with its own relative path as content, so an untouched
        // "user/sr.mdb" still reads "user/sr.mdb".
        QCOMPARE(kept.readAll(), at.relativeFilePath(dataFile).toUtf8());  // never overwritten
    }
}

SALDIRO_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
