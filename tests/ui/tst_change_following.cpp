// How a window follows the books' changes: once per action, not after its own refresh, a
// hidden window when it is shown, at once when the acting window settles the changes.

#include "support/TestMain.h"

#include "data/BooksChange.h"
#include "ui/ChangeFollowing.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace saldiro;

class ChangeFollowingTest : public QObject {
    Q_OBJECT
private slots:
    void refreshesOnceWhatItsOwnActionLeftBehind_data();
    void refreshesOnceWhatItsOwnActionLeftBehind();
    void waitsForTheMessageItsActionShows_data();
    void waitsForTheMessageItsActionShows();
    void aHiddenWindowCatchesUpWhenShown();
    void aWindowWithoutTheNoticeFollowsNothing();
};

void ChangeFollowingTest::refreshesOnceWhatItsOwnActionLeftBehind_data()
{
    QTest::addColumn<QStringList>("tables");  // of each change told, in one turn of the loop
    QTest::addColumn<bool>("ownRefresh");      // the window shows the books itself after the change
    QTest::addColumn<bool>("settled");         // the acting window settles the changes
    QTest::addColumn<int>("refreshesAtOnce");  // right after the action
    QTest::addColumn<int>("refreshes");        // once the action is over
    const QStringList bills{QStringLiteral("Bills")};
    QTest::newRow("another window's change") << bills << false << false << 0 << 1;
    QTest::newRow("two changes of one turn") << (bills + QStringList{QStringLiteral("Bank")}) << false << false << 0 << 1;
    QTest::newRow("its own action, refreshed by itself") << bills << true << false << 0 << 0;
    QTest::newRow("settled by the acting window") << bills << false << true << 1 << 1;
    QTest::newRow("settled after its own refresh") << bills << true << true << 0 << 0;
    QTest::newRow("the history alone") << QStringList{QStringLiteral("History")} << false << true << 0 << 0;
    QTest::newRow("the backup date alone") << QStringList{QStringLiteral("Tech")} << false << true << 0 << 0;
}

void ChangeFollowingTest::refreshesOnceWhatItsOwnActionLeftBehind()
{
    QFETCH(QStringList, tables);
    QFETCH(bool, ownRefresh);
    QFETCH(bool, settled);
    QFETCH(int, refreshesAtOnce);
    QFETCH(int, refreshes);
    data::ChangeNotice notice;
    QWidget window;
    window.show();
    int refreshed = 0;
    auto* following = new ui::ChangeFollowing(&window, [&] { ++refreshed; });
    for (const QString& table : tables)
        notice.announce({{table}});
    if (ownRefresh)
        following->shown();
    if (settled)
        notice.settle();
    QCOMPARE(refreshed, refreshesAtOnce);
    QTest::qWait(20);
    QCOMPARE(refreshed, refreshes);
    QVERIFY(!following->isBehind());
}

void ChangeFollowingTest::waitsForTheMessageItsActionShows_data()
{
    QTest::addColumn<bool>("ownRefresh");  // after the message, as the windows' actions do
    QTest::addColumn<int>("refreshes");
    QTest::newRow("the acting window, refreshed by itself") << true << 0;
    QTest::newRow("another window") << false << 1;
}

// A real message box runs an event loop of its own between the commit and the acting window's
// refresh: nothing catches up inside it.
void ChangeFollowingTest::waitsForTheMessageItsActionShows()
{
    QFETCH(bool, ownRefresh);
    QFETCH(int, refreshes);
    data::ChangeNotice notice;
    QWidget window;
    window.show();
    int refreshed = 0;
    auto* following = new ui::ChangeFollowing(&window, [&] { ++refreshed; });
    // The action runs in the program's loop; its message in one of its own.
    QEventLoop program;
    int duringMessage = -1;
    QTimer::singleShot(0, &program, [&] {
        notice.announce({{QStringLiteral("Bills")}});
        QEventLoop message;
        QTimer::singleShot(200, &message, &QEventLoop::quit);
        message.exec();
        duringMessage = refreshed;
        if (ownRefresh)
            following->shown();
        QTimer::singleShot(150, &program, &QEventLoop::quit);
    });
    program.exec();
    QCOMPARE(duringMessage, 0);
    QCOMPARE(refreshed, refreshes);
}

void ChangeFollowingTest::aHiddenWindowCatchesUpWhenShown()
{
    data::ChangeNotice notice;
    QWidget window;
    int refreshed = 0;
    auto* following = new ui::ChangeFollowing(&window, [&] { ++refreshed; });
    notice.announce({{QStringLiteral("Bank")}});
    notice.settle();
    QTest::qWait(20);
    QCOMPARE(refreshed, 0);  // hidden: nothing read now
    QVERIFY(following->isBehind());
    window.show();
    QTRY_COMPARE(refreshed, 1);
    QTest::qWait(20);
    QCOMPARE(refreshed, 1);
}

void ChangeFollowingTest::aWindowWithoutTheNoticeFollowsNothing()
{
    QWidget window;
    window.show();
    int refreshed = 0;
    ui::ChangeFollowing* following = nullptr;
    {
        data::ChangeNotice gone;
        following = new ui::ChangeFollowing(&window, [&] { ++refreshed; });
    }
    // A notice made after the window and one that is gone reach it not.
    data::ChangeNotice later;
    later.announce({{QStringLiteral("Bank")}});
    data::announceChange({{QStringLiteral("Bills")}});
    QTest::qWait(20);
    QCOMPARE(refreshed, 0);
    QVERIFY(!following->isBehind());
    QCOMPARE(data::ChangeNotice::installed(), &later);
}

SALDIRO_TEST_MAIN(ChangeFollowingTest)
#include "tst_change_following.moc"
