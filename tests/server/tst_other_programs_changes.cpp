// Another program's change reaching this program's open windows by themselves: a second
// process (books_driver) enters operations on the same server books while the window is open,
// and the window shows what a window opened afterwards shows, with no action of its own; also
// when the server was stopped and started again while the window was open.
#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/BooksChange.h"
#include "data/ServerEngine.h"
#include "data/ServerListener.h"
#include "journal/JournalWindow.h"
#include "operations/OperationsWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <functional>
#include <memory>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// A window of the books and the text it shows of them.
struct Shown {
    std::function<std::unique_ptr<QWidget>()> open;
    std::function<QString(QWidget*)> text;
};

template <typename Control>
QString textOf(QWidget* window, const char* name)
{
    Control* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control->text();
}

bool testServer(const char* command)
{
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral(SALDIRO_SOURCE_DIR "/scripts/test-server.sh"),
                                          QString::fromLatin1(command),
                                          data::linkSettingsOf(TestData::testServer()).host});
    return script.waitForFinished(60000) && script.exitCode() == 0;
}

}  // namespace

Q_DECLARE_METATYPE(Shown)

class OtherProgramsChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openWindowShowsAnotherProgramsChange_data();
    void openWindowShowsAnotherProgramsChange();
};

void OtherProgramsChangesTest::initTestCase()
{
    if (TestData::testServer().isEmpty())
        QFAIL("SALDIRO_TEST_SERVER is not set: run through tests/support/with-test-server.sh");
}

void OtherProgramsChangesTest::openWindowShowsAnotherProgramsChange_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<bool>("serverRestarts");
    const Shown form1{[] { return std::make_unique<operations::OperationsWindow>(); },
                      [](QWidget* w) { return textOf<QLineEdit>(w, "T11"); }};
    const Shown journal{[] { return std::make_unique<journal::JournalWindow>(); },
                        [](QWidget* w) { return textOf<QLabel>(w, "JournalCount"); }};
    QTest::newRow("Form1: in the bank") << form1 << false;
    QTest::newRow("journal: the count") << journal << false;
    QTest::newRow("Form1, the server restarted") << form1 << true;
}

void OtherProgramsChangesTest::openWindowShowsAnotherProgramsChange()
{
    QFETCH(Shown, shown);
    QFETCH(bool, serverRestarts);
    TestData books;
    books.setRemainder(1000.0);
    data::ChangeNotice notice;
    data::ServerListener listener;
    const std::unique_ptr<QWidget> window = shown.open();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(!shown.text(window.get()).isEmpty());
    const QString before = shown.text(window.get());
    if (serverRestarts) {
        QVERIFY(testServer("stop"));
        QVERIFY(testServer("start"));
    }

    QProcess other;
    other.start(QCoreApplication::applicationDirPath() + QStringLiteral("/books_driver"),
                {QStringLiteral("other"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("bank")});
    // The event loop runs meanwhile, as in the program.
    QTRY_VERIFY_WITH_TIMEOUT(other.state() == QProcess::NotRunning, 60000);
    QVERIFY2(other.exitCode() == 0, other.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).count(QStringLiteral(" ok ")), 3);

    const std::unique_ptr<QWidget> fresh = shown.open();
    fresh->show();
    QTRY_VERIFY(shown.text(fresh.get()) != before);
    QTRY_COMPARE_WITH_TIMEOUT(shown.text(window.get()), shown.text(fresh.get()), 20000);
}

SALDIRO_TEST_MAIN(OtherProgramsChangesTest)
#include "tst_other_programs_changes.moc"
