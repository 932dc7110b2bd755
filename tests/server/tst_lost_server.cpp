// The link to the server lost in the middle of an action, after its rows are written and before
// its commit: the backend ended by the server's administrator, or the server stopped (and
// started again on the same folder). Nothing of the action is stored, the user is told in
// words, and the next action works once the server is there.
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Expenses.h"
#include "data/Action.h"
#include "data/ErrorReporter.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/ServerEngine.h"
#include "data/Sqlite.h"

#include <QProcess>
#include <QTest>

#include <functional>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

class RecordingReporter : public data::ErrorReporter {
public:
    void databaseError(const data::EngineError& error) override { shown.append(error.description); }
    void fatalError(const data::FatalError& error) override { fatal.append(error.description); }
    QStringList shown;
    QStringList fatal;
};

// Runs `cut` once, when the watched action is about to commit.
class CutBeforeCommit : public data::ActionWatch {
public:
    explicit CutBeforeCommit(std::function<void()> cut) : cut_(std::move(cut)) { data::watchActions(this); }
    ~CutBeforeCommit() override { data::watchActions(nullptr); }
    void begun(const data::Opening&) override {}
    void committing(const data::Opening&) override
    {
        if (cut_)
            std::exchange(cut_, {})();
    }
    void ended() override {}

private:
    std::function<void()> cut_;
};

QString clusterFolder()
{
    return data::linkSettingsOf(TestData::testServer()).host;
}

bool testServer(const char* command)
{
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral(SALDIRO_SOURCE_DIR "/scripts/test-server.sh"),
                                          QString::fromLatin1(command), clusterFolder()});
    return script.waitForFinished(60000) && script.exitCode() == 0;
}

void endBackend()
{
    data::Connection admin(data::connectToServer(TestData::testServer()));
    admin.executeOrThrow("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                         "WHERE application_name = 'saldiro' AND pid <> pg_backend_pid() AND state LIKE 'idle in%'");
}

bool enterBread(qint64 kopecks)
{
    return data::runAction([kopecks] {
        data::Opening db;
        QVERIFY(books::enterExpense(db, {QDate(2006, 3, 10), 3, data::Money::fromKopecks(kopecks), QStringLiteral("Хлеб"),
                                         QString(), 1})
                    .ok());
        db.commit();
    });
}

}  // namespace

class LostServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void linkLostMidActionStoresNothing_data();
    void linkLostMidActionStoresNothing();

private:
    RecordingReporter reporter_;
};

void LostServerTest::initTestCase()
{
    if (TestData::testServer().isEmpty())
        QFAIL("SALDIRO_TEST_SERVER is not set: run through tests/support/with-test-server.sh");
    data::installErrorReporter(&reporter_);
}

void LostServerTest::cleanup()
{
    reporter_.shown.clear();
    reporter_.fatal.clear();
}

void LostServerTest::linkLostMidActionStoresNothing_data()
{
    QTest::addColumn<bool>("serverStops");
    QTest::newRow("backend ended") << false;
    QTest::newRow("server stopped") << true;
}

void LostServerTest::linkLostMidActionStoresNothing()
{
    QFETCH(bool, serverStops);
    TestData books;
    books.inOneAction([&books] {
        books.setRemainder(1000.0);
        books.addAccount(3, QStringLiteral("Еда"));
        books.addPurse(1, QStringLiteral("Кошелёк"), 200.0);
    });
    const auto booksNow = [&books] {
        return books.rows("SELECT (SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'), (SELECT F1 FROM Purse WHERE F0 = 1), "
                          "(SELECT count(*) FROM Bills), (SELECT count(*) FROM History), (SELECT count(*) FROM EntryOrder)");
    };
    const QList<QVariantList> before = booksNow();
    {
        const CutBeforeCommit cut([serverStops] {
            if (serverStops)
                QVERIFY(testServer("stop"));
            else
                endBackend();
        });
        QVERIFY(!enterBread(1234));
    }
    QVERIFY2(reporter_.fatal.isEmpty(), qPrintable(reporter_.fatal.join('\n')));
    QCOMPARE(reporter_.shown.size(), 1);
    QVERIFY2(reporter_.shown.first().startsWith(QStringLiteral("Нет связи с сервером книг")), qPrintable(reporter_.shown.first()));
    QVERIFY(reporter_.shown.first().contains(QStringLiteral("операция не выполнена")));
    if (serverStops) {
        // While the server is away every action says so, and none ends the program.
        QVERIFY(!enterBread(500));
        QCOMPARE(reporter_.shown.size(), 2);
        QVERIFY(reporter_.shown.last().startsWith(QStringLiteral("Нет связи с сервером книг")));
        QVERIFY(reporter_.fatal.isEmpty());
        QVERIFY(testServer("start"));
    }
    QCOMPARE(booksNow(), before);
    // The next action connects again and is stored whole.
    QVERIFY(enterBread(700));
    QCOMPARE(booksNow(), (QList<QVariantList>{{1000.0 - 7.0, 200.0 - 7.0, qint64(1), qint64(1), qint64(1)}}));
}

SALDIRO_TEST_MAIN(LostServerTest)
#include "tst_lost_server.moc"
