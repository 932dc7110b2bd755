// saldiro-datafile due: lists what is due on the real today, posts it with --post, and a second
// run (a second cron job) posts nothing twice.

#include "ScheduleFixtures.h"

#include "support/TestData.h"
#include "support/TestMain.h"

#include "support/ScriptedDialogService.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

using namespace saldiro;
using saldiro::testing::addSchedule;
using saldiro::testing::scheduleOf;
using saldiro::testing::TestData;

namespace {

// Results and refusals are kept apart, as the tests look for the lists in out and for the reason
// of a refusal in err. The -1 stands until a run has filled it in.
struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The tool speaks English under `locale` "en_US.UTF-8", Russian under "ru_RU.UTF-8".
Run tool(const QStringList& arguments, const QString& locale = QStringLiteral("en_US.UTF-8"))
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE can outrank LC_ALL in the choice of the message language, so one inherited from the
    // desktop could make the expected texts fail.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SALDIRO_DATAFILE_TOOL), arguments);
    process.waitForStarted();
    // Gives the tool an end of input, so it cannot sit waiting for an answer until the timeout.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class DueCommandTest : public QObject {
    Q_OBJECT
private slots:
    void listsThenPostsOnce();
    void aFileThatIsNoDataFileIsRefused();
};

// Weekly operations that began seven days ago have two dates due, that day and today: two
// withdrawals, two puts into the purse and one deposit starting today make 5. The deposit has no
// amount, so posting enters 4 and leaves 1 for the second run.
void DueCommandTest::listsThenPostsOnce()
{
    // The tool runs on the real today.
    const QDate today = QDate::currentDate();
    TestData data(today);
    ui::ScriptedDialogService dialogs;
    data.addPurse(1, QStringLiteral("Наличные"), 100.0);
    data.setRemainder(1000.0);
    addSchedule(scheduleOf(books::ScheduleKind::Withdrawal, QStringLiteral("Связь"), 25.5, today.addDays(-7), books::RepeatUnit::Weeks));
    addSchedule(scheduleOf(books::ScheduleKind::Deposit, QStringLiteral("Подработка"), std::nullopt, today, books::RepeatUnit::Weeks));
    books::ScheduleFields rule = scheduleOf(books::ScheduleKind::PursePut, QStringLiteral("Наличные"), 10.0, today.addDays(-7),
                                            books::RepeatUnit::Weeks, 0, 1);
    addSchedule(rule);
    // Listing has to be pure reading: the runs in both languages must leave the file the same to
    // the byte.
    const QByteArray before = data.fileBytes();

    const Run listed = tool({QStringLiteral("due"), data.dataFile()});
    QCOMPARE(listed.code, 0);
    QVERIFY2(listed.out.endsWith(QStringLiteral("due 5, posted 0\n")), qPrintable(listed.out));
    QVERIFY(listed.out.contains(QStringLiteral("«Связь» bank withdrawal 25.50: due")));
    QVERIFY(listed.out.contains(QStringLiteral("«Подработка» bank deposit (amount asked): due")));
    const Run russian = tool({QStringLiteral("due"), data.dataFile()}, QStringLiteral("ru_RU.UTF-8"));
    QVERIFY2(russian.out.endsWith(QStringLiteral("к проведению 5, проведено 0\n")), qPrintable(russian.out));
    QVERIFY(russian.out.contains(QStringLiteral("«Подработка» поступление в банк (сумма спрашивается): к проведению")));
    QCOMPARE(data.fileBytes(), before);

    const Run posted = tool({QStringLiteral("due"), data.dataFile(), QStringLiteral("--post")});
    QCOMPARE(posted.code, 0);
    QVERIFY2(posted.out.endsWith(QStringLiteral("due 5, posted 4\n")), qPrintable(posted.out));
    QVERIFY(posted.out.contains(QStringLiteral("not posted: its amount is asked when posting")));
    QCOMPARE(data.count("Bank"), 2);
    // Two withdrawals of 25.50 take 51; the two puts of 10 raise the purse from 100 to 120 and
    // leave Bank and the remainder alone.
    QCOMPARE(data.remainder(), 1000.0 - 51.0);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 120.0);

    // The deposit is still due, as nobody gave its amount, and the four posted ones are not due
    // again.
    const Run again = tool({QStringLiteral("due"), data.dataFile(), QStringLiteral("--post")});
    QCOMPARE(again.code, 0);
    QVERIFY2(again.out.endsWith(QStringLiteral("due 1, posted 0\n")), qPrintable(again.out));
    QCOMPARE(data.count("Bank"), 2);
}

// Exit code 1 goes with a refused file name, 2 with a call that names no file at all.
void DueCommandTest::aFileThatIsNoDataFileIsRefused()
{
    TestData data;
    const Run run = tool({QStringLiteral("due"), data.directory() + QStringLiteral("/other.mdb")});
    QCOMPARE(run.code, 1);
    QVERIFY(run.err.contains(QStringLiteral("must be sr.mdb")));
    QCOMPARE(tool({QStringLiteral("due")}).code, 2);
}

SALDIRO_TEST_MAIN(DueCommandTest)
#include "tst_due_command.moc"
