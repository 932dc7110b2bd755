// A statement row that is a due regular operation (same amount, within 3 days, a similar name)
// is imported as that occurrence's posting, not as a second operation; one posted already is a
// probable duplicate; one posted meanwhile is not imported twice.

#include "ScheduleFixtures.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/DueOperations.h"
#include "books/History.h"
#include "books/statements/ImportPlan.h"
#include "books/statements/StatementReader.h"
#include "data/Clock.h"

#include <QTest>

using namespace saldiro;
using books::ScheduleKind;
using saldiro::testing::addSchedule;
using saldiro::testing::inAction;
using saldiro::testing::scheduleOf;
using saldiro::testing::TestData;

namespace {

const QDate kToday(2027, 1, 28);

statements::Statement generic(const QStringList& lines)
{
    return statements::readStatement((QStringLiteral("Дата;Сумма;Описание\n") + lines.join(u'\n')).toUtf8());
}

QList<QDate> dueDates()
{
    QList<QDate> dates;
    for (const books::DueOccurrence& due : inAction([](const data::Opening& db) { return books::dueOccurrences(db, kToday); }))
        dates.append(due.date);
    return dates;
}

}  // namespace

class ScheduleImportTest : public QObject {
    Q_OBJECT
private slots:
    void init() { data::setToday(kToday); }
    void aDueOccurrenceIsImportedAsItsPosting();
    void anOccurrencePostedMeanwhileIsNotImportedTwice();
};

void ScheduleImportTest::aDueOccurrenceIsImportedAsItsPosting()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    data.setRemainder(100000.0);
    const qint64 rent = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда квартиры"), 30000.0, QDate(2027, 1, 5)));
    const qint64 salary = addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 50000.0, QDate(2027, 1, 25)));
    const qint64 phone = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Телефон"), 500.0, QDate(2027, 1, 10)));
    inAction([&](const data::Opening& db) { books::postOccurrence(db, phone, QDate(2027, 1, 10)); });
    QCOMPARE(dueDates(), (QList<QDate>{QDate(2027, 1, 5), QDate(2027, 1, 25)}));

    const statements::Statement statement = generic({
        QStringLiteral("04.01.2027;-30000,00;Мебельный магазин"),  // the rent's amount and days, another name
        QStringLiteral("06.01.2027;-30000,00;АРЕНДА КВАРТИРЫ ИП Иванов"),
        QStringLiteral("25.01.2027;50000,00;Зарплата ООО Ромашка"),
        QStringLiteral("12.01.2027;-500,00;Телефон МТС"),
        QStringLiteral("20.01.2027;-30000,00;Аренда квартиры"),  // 15 days after the rent's day
    });
    statements::ImportPlan plan = inAction([&](const data::Opening& db) { return statements::planImport(db, statement); });
    QCOMPARE(plan.rows.size(), 5);
    QCOMPARE(plan.rows[0].occurrenceSchedule, 0);
    QCOMPARE(plan.rows[1].occurrenceSchedule, rent);
    QCOMPARE(plan.rows[1].occurrenceOf, QStringLiteral("Аренда квартиры за 05.01.2027"));
    QCOMPARE(plan.rows[2].occurrenceSchedule, salary);
    QVERIFY(plan.rows[3].probableDuplicate());  // the phone posted on the 10th
    QCOMPARE(plan.rows[3].occurrenceSchedule, 0);
    QCOMPARE(plan.rows[4].occurrenceSchedule, 0);

    const auto done = inAction([&](const data::Opening& db) { return statements::importPlan(db, plan, std::nullopt); });
    QCOMPARE(done->imported, 4);
    QCOMPARE(done->occurrences, 2);
    // Neither is due any more, and each is in the books once, as the statement dates it.
    QVERIFY(dueDates().isEmpty());
    QCOMPARE(data.scalar("SELECT count(*) FROM Bank WHERE F2 = -30000").toInt(), 3);
    QCOMPARE(data.rows("SELECT F1, F2 FROM ScheduleDone WHERE F0 = ? ", {rent}),
             (QList<QVariantList>{{QStringLiteral("2027-01-05"), 1}}));
    QCOMPARE(data.remainder(), 100000.0 - 500 - 30000 + 50000 - 30000 - 30000);
    // One undo takes back the import and the postings with it.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    QCOMPARE(dueDates(), (QList<QDate>{QDate(2027, 1, 5), QDate(2027, 1, 25)}));
    QCOMPARE(data.remainder(), 100000.0 - 500);
}

void ScheduleImportTest::anOccurrencePostedMeanwhileIsNotImportedTwice()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    data.setRemainder(100000.0);
    const qint64 rent = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 30000.0, QDate(2027, 1, 5)));
    const statements::Statement statement = generic({QStringLiteral("05.01.2027;-30000,00;Аренда")});
    const statements::ImportPlan plan = inAction([&](const data::Opening& db) { return statements::planImport(db, statement); });
    QCOMPARE(plan.rows[0].occurrenceSchedule, rent);
    // Posted from Form11 while the import window showed the plan.
    inAction([&](const data::Opening& db) { books::postOccurrence(db, rent, QDate(2027, 1, 5)); });
    const auto done = inAction([&](const data::Opening& db) { return statements::importPlan(db, plan, std::nullopt); });
    QCOMPARE(done->imported, 0);
    QCOMPARE(done->skipped, 1);
    QCOMPARE(data.count("Bank"), 1);
    QCOMPARE(data.remainder(), 70000.0);
}

SALDIRO_TEST_MAIN(ScheduleImportTest)
#include "tst_schedule_import.moc"
