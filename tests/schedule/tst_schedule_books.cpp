// The regular operations in the books: the register with its refusals, what is due across a
// restart and at midnight, posting each kind as entering it by hand would, skipping and
// postponing, each undone; an occurrence never posted twice; the forecast of a hand-checked set;
// a file of the version before them upgraded.

#include "ScheduleFixtures.h"

#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/Budget.h"
#include "books/DueOperations.h"
#include "books/Forecast.h"
#include "books/History.h"
#include "books/Purses.h"
#include "data/Clock.h"
#include "data/DataFileCheck.h"
#include "data/Schema.h"
#include "support/ScriptedDialogService.h"

#include <QTest>

using namespace saldiro;
using books::ScheduleKind;
using data::Money;
using saldiro::testing::addSchedule;
using saldiro::testing::inAction;
using saldiro::testing::scheduleOf;
using saldiro::testing::TestData;

// Qt Test keeps the data rows as QVariant, so these types need meta-type declarations before
// addColumn and QFETCH can carry them. They stand at global scope because the macro specialises a
// Qt template.
Q_DECLARE_METATYPE(books::ScheduleFields)
Q_DECLARE_METATYPE(books::ScheduleKind)
Q_DECLARE_METATYPE(books::ScheduleRefusal)

namespace {

// The fixed day the expected dates are counted from; 10 January 2027 is a Sunday. Moving it shifts
// what is due, the hand-worked forecast and the postponement, so those figures must be reworked
// with it.
const QDate kToday(2027, 1, 10);

// Reads the due list in an action of its own and keeps only each occurrence's rule date, in the
// order given. That date identifies the occurrence when posting, skipping or postponing; the day
// it falls due after a postponement is a separate field, not seen here.
QList<QDate> dueDates(const QDate& today)
{
    QList<QDate> dates;
    for (const books::DueOccurrence& due : inAction([&](const data::Opening& db) { return books::dueOccurrences(db, today); }))
        dates.append(due.date);
    return dates;
}

// Reads the stored balance straight from the Purse table, past the books layer, so a posting is
// checked against what was really written.
double purse(TestData& data, qint64 code)
{
    return data.scalar("SELECT F1 FROM Purse WHERE F0 = ?", {code}).toDouble();
}

// Undoes the newest operation and returns its description. A failed undo gives an empty string, so
// comparing with the expected text checks both that something was undone and that it was the right
// step.
QString undo()
{
    const auto done = inAction([](const data::Opening& db) { return books::undoLast(db); });
    return done.ok() ? done.value() : QString();
}

// The counterpart of undo(): it gives the description of the step applied again, or an empty
// string if that failed.
QString redo()
{
    const auto done = inAction([](const data::Opening& db) { return books::redoNext(db); });
    return done.ok() ? done.value() : QString();
}

// An account 7, a purse 1 with 500 and a remainder of 1000.
void fillBooks(TestData& data)
{
    data.addAccount(7, QStringLiteral("Квартира"));
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.setRemainder(1000.0);
}

// Forecast figures are written as plain roubles and turned into Money here, so both sides of a
// comparison have the same type.
Money rub(double roubles)
{
    return Money::fromRoubles(roubles);
}

// An account 7, two purses, a remainder of 20 000 and regular operations of every kind: one due
// yesterday, one paused, one with its amount asked.
void fillHandCheckedSet(TestData& data)
{
    data.addAccount(7, QStringLiteral("Продукты"));
    data.addPurse(1, QStringLiteral("Наличные"), 2000.0);
    data.addPurse(2, QStringLiteral("Копилка"), 500.0);
    data.setRemainder(20000.0);
    // Each month the salary, the rent and the food change the remainder by 40 000 - 30 000 - 9 000
    // = +1 000, and Наличные by 10 000 - 9 000 = +1 000. Free money at the month's end therefore
    // stays at 48 000 until the yearly insurance falls in August.
    addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 40000.0, QDate(2027, 1, 25)));
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 30000.0, QDate(2027, 2, 5)));
    // Due yesterday and not posted: counted today.
    addSchedule(scheduleOf(ScheduleKind::PursePut, QStringLiteral("Наличные"), 10000.0, QDate(2027, 1, 9),
                           books::RepeatUnit::Months, 0, 1));
    addSchedule(scheduleOf(ScheduleKind::Expense, QStringLiteral("Продукты"), 9000.0, QDate(2027, 2, 1),
                           books::RepeatUnit::Months, 7, 1));
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Страховка"), 45000.0, QDate(2027, 8, 10), books::RepeatUnit::Years));
    books::ScheduleFields paused = scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Кредит"), 99999.0, QDate(2027, 1, 15));
    // The large amount makes a mistake plain: if paused operations were counted, every month from
    // January on would be 99 999 lower.
    paused.paused = true;
    addSchedule(paused);
    // With no amount there is nothing to add to the remainder, so the forecast is expected to name
    // this operation in askedAmounts and leave it out of the figures.
    addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Подработка"), std::nullopt, QDate(2027, 1, 20)));
}

// The set above worked by hand, day by day from 10 January 2027: month, remainder, Наличные,
// free money at its end, its lowest (both before the 500 of Копилка).
const QList<QList<double>> kHandChecked{
    {1, 60000, 12000, 48000, 8000},    {2, 61000, 13000, 48000, 8000},    {3, 62000, 14000, 48000, 8000},
    {4, 63000, 15000, 48000, 8000},    {5, 64000, 16000, 48000, 8000},    {6, 65000, 17000, 48000, 8000},
    {7, 66000, 18000, 48000, 8000},    {8, 22000, 19000, 3000, -37000},   {9, 23000, 20000, 3000, -37000},
    {10, 24000, 21000, 3000, -37000},  {11, 25000, 22000, 3000, -37000},  {12, 26000, 23000, 3000, -37000},
    {1, 27000, 24000, 3000, -37000},   {2, 28000, 25000, 3000, -37000},
};

}  // namespace

// Qt Test runs init() before each test function and each data row, which puts the clock back to
// kToday even after a test has moved it. Each test then builds its own TestData, so no test relies
// on what another stored. A slot ending in _data supplies the rows for the slot of the same name.
class ScheduleBooksTest : public QObject {
    Q_OBJECT
private slots:
    void init() { data::setToday(kToday); }
    void theRegisterChangesAreEachUndone();
    void badFieldsAreRefusedAndNothingIsStored_data();
    void badFieldsAreRefusedAndNothingIsStored();
    void whatIsDueAcrossARestartAndAtMidnight();
    void postingIsTheOperationOfItsKind_data();
    void postingIsTheOperationOfItsKind();
    void anOccurrenceIsNeverPostedTwice();
    void skippingAndPostponingAreUndone();
    void anAskedAmountIsGivenWhenPosting();
    void aRegisterEntryGoneMeanwhileRefusesThePosting();
    void deletingWhatARegularOperationUsesPausesIt_data();
    void deletingWhatARegularOperationUsesPausesIt();
    void theForecastOfAHandCheckedSet();
    void theForecastCountsTheRestOfTheBudgets();
    void aVersionFourFileGetsTheTables();
};

// Adds, changes, pauses and deletes one operation, taking the steps back in reverse order. The
// undo texts show which step was reverted, and the due dates show that the rule came back along
// with the fields.
void ScheduleBooksTest::theRegisterChangesAreEachUndone()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const qint64 rent = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 30000.0, QDate(2027, 1, 5)));
    QCOMPARE(data.count("Schedule"), 1);
    QCOMPARE(data.count("ScheduleRule"), 1);

    // Nearly every field differs from the rent it replaces, so a field that changeSchedule failed
    // to store would show up in the comparisons below.
    books::ScheduleFields changed = scheduleOf(ScheduleKind::Expense, QStringLiteral("Квартплата"), 4500.5, QDate(2027, 1, 31),
                                               books::RepeatUnit::MonthEnd, 7, 1);
    changed.rule.weekend = books::WeekendRule::Before;
    changed.rule.endCount = 12;
    changed.postsItself = true;
    QVERIFY(inAction([&](const data::Opening& db) { return books::changeSchedule(db, rent, changed); }).ok());
    const auto stored = inAction([&](const data::Opening& db) { return books::schedule(db, rent); });
    QVERIFY(stored);
    QCOMPARE(stored->fields.name, changed.name);
    QCOMPARE(stored->fields.amount, changed.amount);
    QCOMPARE(stored->fields.account, 7);
    QCOMPARE(stored->fields.purse, 1);
    QCOMPARE(stored->fields.rule.unit, books::RepeatUnit::MonthEnd);
    QCOMPARE(stored->fields.rule.weekend, books::WeekendRule::Before);
    QCOMPARE(stored->fields.rule.endCount, 12);
    // The rule ends by a count of 12, so no end date may appear when it is read back.
    QVERIFY(!stored->fields.rule.endDate.isValid());
    QVERIFY(stored->fields.postsItself);

    QVERIFY(inAction([&](const data::Opening& db) { return books::pauseSchedule(db, rent, true); }).ok());
    QVERIFY(dueDates(kToday).isEmpty());
    QCOMPARE(undo(), QStringLiteral("Пауза регулярной операции — Квартплата"));
    // Now on the month's last day: nothing yet on the 10th.
    QVERIFY(dueDates(kToday).isEmpty());
    // The description carries the name the operation had after the change, while the register is
    // back to Аренда once the undo is done.
    QCOMPARE(undo(), QStringLiteral("Изменение регулярной операции — Квартплата"));
    QCOMPARE(inAction([&](const data::Opening& db) { return books::schedule(db, rent); })->fields.name, QStringLiteral("Аренда"));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 5)}));

    // Deleting has to take the rule row along with the operation's own row; the undo must restore
    // both, which the due date of 5 January confirms.
    QVERIFY(inAction([&](const data::Opening& db) { return books::deleteSchedule(db, rent); }).ok());
    QCOMPARE(data.count("Schedule"), 0);
    QCOMPARE(data.count("ScheduleRule"), 0);
    QCOMPARE(undo(), QStringLiteral("Удаление регулярной операции — Аренда"));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 5)}));
    QCOMPARE(undo(), QStringLiteral("Новая регулярная операция — Аренда"));
    QCOMPARE(data.count("Schedule"), 0);
    // The deletion and the creation were both undone, the creation last, so redo starts with the
    // creation.
    QCOMPARE(redo(), QStringLiteral("Новая регулярная операция — Аренда"));
    QCOMPARE(data.count("ScheduleRule"), 1);
}

// Each row spoils one thing in otherwise acceptable fields, so the refusal can only come from
// that. fillBooks registers account 7 and purse 1 only, which is why account 9 and purse 4 are
// unknown.
void ScheduleBooksTest::badFieldsAreRefusedAndNothingIsStored_data()
{
    QTest::addColumn<books::ScheduleFields>("fields");
    QTest::addColumn<books::ScheduleRefusal>("refusal");
    const QDate first(2027, 1, 5);
    // A name of nothing but blanks counts as no name.
    QTest::newRow("no name") << scheduleOf(ScheduleKind::Deposit, QStringLiteral("  "), 10.0, first) << books::ScheduleRefusal::NoName;
    QTest::newRow("an amount of 0") << scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 0.0, first)
                                    << books::ScheduleRefusal::AmountNotPositive;
    QTest::newRow("a negative amount") << scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), -5.0, first)
                                       << books::ScheduleRefusal::AmountNotPositive;
    QTest::newRow("an account not in the register")
        << scheduleOf(ScheduleKind::Expense, QStringLiteral("Кино"), 10.0, first, books::RepeatUnit::Months, 9, 1)
        << books::ScheduleRefusal::NoAccount;
    // The name matches a registered purse, yet the operation is refused: the purse is found by its
    // code, not by the text.
    QTest::newRow("a purse not in the register")
        << scheduleOf(ScheduleKind::PursePut, QStringLiteral("Наличные"), 10.0, first, books::RepeatUnit::Months, 0, 4)
        << books::ScheduleRefusal::NoPurse;
    books::ScheduleFields endBefore = scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 10.0, first);
    // The end is 4 January and the first date the 5th, so the rule would have no occurrence at
    // all.
    endBefore.rule.endDate = first.addDays(-1);
    QTest::newRow("an end before the start") << endBefore << books::ScheduleRefusal::Rule;
    books::ScheduleFields farAway = scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 10.0, first, books::RepeatUnit::Years);
    // The first date itself is fine; it is the step of 101 years, from 2027 to 2128, that makes
    // the rule unacceptable.
    farAway.rule.every = 101;
    QTest::newRow("the next date over 100 years away") << farAway << books::ScheduleRefusal::Rule;
}

// Runs each bad set through both ways into the register, adding and changing. Comparing the file's
// bytes is stricter than counting rows: a refusal may leave no trace in any table.
void ScheduleBooksTest::badFieldsAreRefusedAndNothingIsStored()
{
    QFETCH(books::ScheduleFields, fields);
    QFETCH(books::ScheduleRefusal, refusal);
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const QByteArray before = data.fileBytes();
    const auto added = inAction([&](const data::Opening& db) { return books::addSchedule(db, fields); });
    QCOMPARE((added).kind().refusal, refusal);
    QCOMPARE(data.fileBytes(), before);
    // Nor does a good one take such a change.
    const qint64 code = addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 10.0, QDate(2027, 1, 5)));
    // Taken after the good operation is stored, since adding it has changed the file; the earlier
    // bytes would no longer serve.
    const QByteArray stored = data.fileBytes();
    QCOMPARE(inAction([&](const data::Opening& db) { return books::changeSchedule(db, code, fields); }).kind().refusal, refusal);
    QCOMPARE(data.fileBytes(), stored);
}

void ScheduleBooksTest::whatIsDueAcrossARestartAndAtMidnight()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    // Monthly from 5 December 2026: by 10 January two dates have passed, and neither has been
    // posted.
    const qint64 rent = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 300.0, QDate(2026, 12, 5)));
    // Missed in December and January: both due, oldest first.
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2026, 12, 5), QDate(2027, 1, 5)}));
    QVERIFY((inAction([&](const data::Opening& db) {
        return books::postOccurrence(db, rent, QDate(2026, 12, 5));
    })).ok());
    // The next start reads what the file keeps: the one posted is not due again.
    data::forgetDerivedKey();
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 5)}));
    QVERIFY((inAction([&](const data::Opening& db) {
        return books::postOccurrence(db, rent, QDate(2027, 1, 5));
    })).ok());
    // The rule's next date is 5 February, so with both missed ones posted nothing is left for
    // January.
    QVERIFY(dueDates(kToday).isEmpty());
    // Just before midnight of the 4th of February nothing; on the 5th the next one.
    QVERIFY(dueDates(QDate(2027, 2, 4)).isEmpty());
    QCOMPARE(dueDates(QDate(2027, 2, 5)), (QList<QDate>{QDate(2027, 2, 5)}));
}

// The expected state after posting 100.25 against a remainder of 1000 and a purse of 500. Bank
// operations move only the remainder, purse transfers move only the purse, and an expense lowers
// both: 1000 - 100.25 = 899.75 and 500 - 100.25 = 399.75. Purse transfers write neither a Bank nor
// a Bills row.
void ScheduleBooksTest::postingIsTheOperationOfItsKind_data()
{
    QTest::addColumn<ScheduleKind>("kind");
    QTest::addColumn<double>("remainder");
    QTest::addColumn<double>("purse");
    QTest::addColumn<int>("bankRows");
    QTest::addColumn<int>("expenseRows");
    QTest::newRow("bank deposit") << ScheduleKind::Deposit << 1100.25 << 500.0 << 1 << 0;
    QTest::newRow("bank withdrawal") << ScheduleKind::Withdrawal << 899.75 << 500.0 << 1 << 0;
    QTest::newRow("expense from a purse") << ScheduleKind::Expense << 899.75 << 399.75 << 0 << 1;
    QTest::newRow("put into a purse") << ScheduleKind::PursePut << 1000.0 << 600.25 << 0 << 0;
    QTest::newRow("taken from a purse") << ScheduleKind::PurseTake << 1000.0 << 399.75 << 0 << 0;
}

void ScheduleBooksTest::postingIsTheOperationOfItsKind()
{
    QFETCH(ScheduleKind, kind);
    QFETCH(double, remainder);
    QFETCH(double, purse);
    QFETCH(int, bankRows);
    QFETCH(int, expenseRows);
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    // The 9th of January 2027 is a Saturday: posted on Friday the 8th.
    books::ScheduleFields fields =
        scheduleOf(kind, QStringLiteral("Регулярно"), 100.25, QDate(2027, 1, 9), books::RepeatUnit::Months, 7, 1);
    fields.rule.weekend = books::WeekendRule::Before;
    const qint64 code = addSchedule(fields);
    const auto posted = inAction([&](const data::Opening& db) { return books::postOccurrence(db, code, QDate(2027, 1, 9)); });
    // The occurrence is still named by its rule date, the 9th, while the operation is booked on
    // the 8th. Passing the shifted date to postOccurrence would name a date that is not the
    // rule's.
    QCOMPARE((posted).value().date, QDate(2027, 1, 8));
    QCOMPARE(data.remainder(), remainder);
    // The fetched variable hides the helper function of the same name, so the call needs the
    // global qualifier.
    QCOMPARE(::purse(data, 1), purse);
    QCOMPARE(data.count("Bank"), bankRows);
    QCOMPARE(data.count("Bills"), expenseRows);
    if (bankRows)
        QCOMPARE(data.rows("SELECT F1, F3 FROM Bank"), (QList<QVariantList>{{QStringLiteral("2027-01-08"), QStringLiteral("Регулярно")}}));
    if (expenseRows)
        QCOMPARE(data.rows("SELECT F1, F2, F3, F4, F6 FROM Bills"),
                 (QList<QVariantList>{{QStringLiteral("2027-01-08"), 7, 100.25, QStringLiteral("Регулярно"), 1}}));
    QVERIFY(dueDates(kToday).isEmpty());

    // One undo takes back the operation and the occurrence: it is due again.
    QCOMPARE(undo(), QStringLiteral("Регулярная операция 100,25 — Регулярно"));
    QCOMPARE(data.remainder(), 1000.0);
    QCOMPARE(::purse(data, 1), 500.0);
    QCOMPARE(data.count("Bank") + data.count("Bills"), 0);
    // The due list gives the rule date again, the Saturday, not the Friday it was booked on.
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 9)}));
    QCOMPARE(redo(), QStringLiteral("Регулярная операция 100,25 — Регулярно"));
    QCOMPARE(data.remainder(), remainder);
    QVERIFY(dueDates(kToday).isEmpty());
}

// An occurrence is identified by the operation and its rule date. A repeated post is refused by
// the books, and beneath them the table itself rejects a duplicate row, so the rule holds even for
// a writer that skips the first check.
void ScheduleBooksTest::anOccurrenceIsNeverPostedTwice()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const qint64 salary = addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 500.0, QDate(2027, 1, 5)));
    const auto post = [&](const QDate& date) {
        return inAction([&](const data::Opening& db) { return books::postOccurrence(db, salary, date); });
    };
    QVERIFY((post(QDate(2027, 1, 5))).ok());
    const QByteArray once = data.fileBytes();
    // Posted again (a second window, a second computer that read the list before): refused.
    QCOMPARE((post(QDate(2027, 1, 5))).kind(), books::PostRefusal::NotOpen);
    // A date that is none of the rule's is no occurrence at all.
    QCOMPARE((post(QDate(2027, 1, 6))).kind(), books::PostRefusal::NotOpen);
    // Neither refused attempt may change a single byte, and the deposit of 500 is counted once:
    // 1000 + 500 = 1500.
    QCOMPARE(data.fileBytes(), once);
    QCOMPARE(data.remainder(), 1500.0);
    // The file itself refuses a second row of the same occurrence.
    data::Opening db;
    // Goes past the books on purpose: the row repeats the operation and date already stored, and
    // the statement must come back with an error code.
    data::Statement again = db.select("INSERT INTO ScheduleDone (F0, F1, F2) VALUES (?, '2027-01-05', 1)", {salary});
    QVERIFY(again.execute().code != 0);
}

// One operation with two missed dates: December is skipped, January is postponed and then posted.
// Three undos must walk back through exactly these states.
void ScheduleBooksTest::skippingAndPostponingAreUndone()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const qint64 phone = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Телефон"), 10.0, QDate(2026, 12, 8)));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2026, 12, 8), QDate(2027, 1, 8)}));
    QVERIFY(inAction([&](const data::Opening& db) { return books::skipOccurrence(db, phone, QDate(2026, 12, 8)); }).ok());
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 8)}));
    // Skipping settles the occurrence without moving money.
    QCOMPARE(data.remainder(), 1000.0);

    // Postponed to a later day: not due until then, then due on it and posted on it.
    const auto postpone = [&](const QDate& to) {
        return inAction([&](const data::Opening& db) { return books::postponeOccurrence(db, phone, QDate(2027, 1, 8), to, kToday); });
    };
    // Postponing needs a day strictly after today, so the 10th is refused on the 10th.
    QCOMPARE(postpone(kToday).kind(), books::PostponeRefusal::NotAfterToday);
    QVERIFY(postpone(QDate(2027, 1, 12)).ok());
    QVERIFY(dueDates(kToday).isEmpty());
    const auto dueOn12 = inAction([](const data::Opening& db) { return books::dueOccurrences(db, QDate(2027, 1, 12)); });
    QCOMPARE(dueOn12.size(), 1);
    // A postponed occurrence keeps its rule date, 8 January, as its identity and carries the new
    // day in due. The posting below therefore still asks for the 8th.
    QCOMPARE(dueOn12[0].date, QDate(2027, 1, 8));
    QCOMPARE(dueOn12[0].due, QDate(2027, 1, 12));
    QVERIFY(dueOn12[0].postponed);
    data::setToday(QDate(2027, 1, 12));
    QVERIFY((inAction([&](const data::Opening& db) {
        return books::postOccurrence(db, phone, QDate(2027, 1, 8));
    })).ok());
    // Booked on the day it was postponed to, not on the rule's 8 January; the withdrawal is stored
    // as a negative sum.
    QCOMPARE(data.rows("SELECT F1, F2 FROM Bank"), (QList<QVariantList>{{QStringLiteral("2027-01-12"), -10.0}}));
    QVERIFY(dueDates(QDate(2027, 1, 12)).isEmpty());

    QCOMPARE(undo(), QStringLiteral("Регулярная операция 10 — Телефон"));
    // Undoing the posting brings back the postponed state: still due on the 12th, and the
    // postponement itself needs its own undo.
    QCOMPARE(dueDates(QDate(2027, 1, 12)), (QList<QDate>{QDate(2027, 1, 8)}));
    QCOMPARE(undo(), QStringLiteral("Регулярная операция отложена до 12.01.2027 — Телефон"));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 8)}));
    QCOMPARE(undo(), QStringLiteral("Пропуск регулярной операции 08.12.2026 — Телефон"));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2026, 12, 8), QDate(2027, 1, 8)}));
    // With all three steps undone no mark is left behind, so both dates are open as at the start.
    QCOMPARE(data.count("ScheduleDone"), 0);
    QCOMPARE(data.remainder(), 1000.0);
}

// An operation without a stored amount needs one at posting. Leaving it out and giving zero are
// refused for different reasons, and neither may mark the occurrence as done.
void ScheduleBooksTest::anAskedAmountIsGivenWhenPosting()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const qint64 power = addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Свет"), std::nullopt, QDate(2027, 1, 5)));
    const auto post = [&](std::optional<Money> amount) {
        return inAction([&](const data::Opening& db) { return books::postOccurrence(db, power, QDate(2027, 1, 5), amount); });
    };
    QCOMPARE((post(std::nullopt)).kind(), books::PostRefusal::AmountNeeded);
    QCOMPARE((post(Money())).kind(), books::PostRefusal::AmountNotPositive);
    QCOMPARE(data.count("ScheduleDone"), 0);
    QCOMPARE((post(rub(1234.56))).value().amount, rub(1234.56));
    // The withdrawal exceeds the 1000 available and is still posted, leaving -234.56: the
    // remainder may go below zero.
    QCOMPARE(data.remainder(), 1000.0 - 1234.56);
}

// Takes away what the expense refers to piece by piece, and checks that each gap has its own
// refusal and that none of the attempts leaves a half-written posting.
void ScheduleBooksTest::aRegisterEntryGoneMeanwhileRefusesThePosting()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const qint64 food = addSchedule(
        scheduleOf(ScheduleKind::Expense, QStringLiteral("Продукты"), 50.0, QDate(2027, 1, 5), books::RepeatUnit::Weeks, 7, 1));
    const auto post = [&] {
        return inAction([&](const data::Opening& db) { return books::postOccurrence(db, food, QDate(2027, 1, 5)); });
    };
    // Plain SQL rather than books::deleteAccount, which would pause the operation; here it must
    // stay active with its account missing.
    data.exec("DELETE FROM Bills_Dict WHERE F0 = 7");
    QCOMPARE((post()).kind(), books::PostRefusal::NoAccount);
    // Restored under the same code with another name, so the account no longer stands in the way
    // and the purse checks are reached.
    data.addAccount(7, QStringLiteral("Еда"));
    // Only the balance row goes; the purse is still in Purse_Dict, and that is a different refusal
    // from a purse missing in the register.
    data.exec("DELETE FROM Purse WHERE F0 = 1");
    QCOMPARE((post()).kind(), books::PostRefusal::NoPurseBalance);
    data.exec("DELETE FROM Purse_Dict WHERE F0 = 1");
    QCOMPARE((post()).kind(), books::PostRefusal::NoPurse);
    QCOMPARE(data.count("Bills"), 0);
    QCOMPARE(data.count("ScheduleDone"), 0);
    QCOMPARE(data.remainder(), 1000.0);
    inAction([&](const data::Opening& db) { books::deleteSchedule(db, food); });
    QCOMPARE((post()).kind(), books::PostRefusal::Gone);
}

// Account 7 is used by Продукты and Кафе, purse 1 by Продукты and Наличные. Старое uses both but
// is paused beforehand, so it is expected in neither list.
void ScheduleBooksTest::deletingWhatARegularOperationUsesPausesIt_data()
{
    QTest::addColumn<bool>("purse");  // else the account
    QTest::addColumn<QStringList>("paused");
    QTest::newRow("the account") << false << QStringList{QStringLiteral("Продукты"), QStringLiteral("Кафе")};
    QTest::newRow("the purse") << true << QStringList{QStringLiteral("Продукты"), QStringLiteral("Наличные")};
}

void ScheduleBooksTest::deletingWhatARegularOperationUsesPausesIt()
{
    QFETCH(bool, purse);
    QFETCH(QStringList, paused);
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    data.addPurse(2, QStringLiteral("Карта"), 100.0);
    addSchedule(scheduleOf(ScheduleKind::Expense, QStringLiteral("Продукты"), 100.0, QDate(2027, 1, 5), books::RepeatUnit::Months, 7, 1));
    addSchedule(scheduleOf(ScheduleKind::Expense, QStringLiteral("Кафе"), 100.0, QDate(2027, 1, 5), books::RepeatUnit::Months, 7, 2));
    addSchedule(scheduleOf(ScheduleKind::PursePut, QStringLiteral("Наличные"), 100.0, QDate(2027, 1, 5), books::RepeatUnit::Months, 0, 1));
    addSchedule(scheduleOf(ScheduleKind::Withdrawal, QStringLiteral("Аренда"), 100.0, QDate(2027, 1, 5)));
    books::ScheduleFields old = scheduleOf(ScheduleKind::Expense, QStringLiteral("Старое"), 100.0, QDate(2027, 1, 5),
                                           books::RepeatUnit::Months, 7, 1);
    // Paused before the deletion, it must remain so after the undo; resuming everything that used
    // the account or purse would be caught by this one.
    old.paused = true;
    addSchedule(old);
    const auto pausedNames = [] {
        QStringList names;
        for (const books::Schedule& one : inAction([](const data::Opening& db) { return books::schedules(db); })) {
            if (one.fields.paused)
                names.append(one.fields.name);
        }
        return names;
    };
    const QStringList using_ = inAction([&](const data::Opening& db) {
        QStringList names;
        // These lists name what the deletion is about to pause, so they must match the names in
        // the data row, without those already paused.
        for (const books::Schedule& one : purse ? books::schedulesUsingPurse(db, 1) : books::schedulesUsingAccount(db, 7))
            names.append(one.fields.name);
        return names;
    });
    QCOMPARE(using_, paused);

    inAction([&](const data::Opening& db) {
        if (purse)
            books::deletePurse(db, 1);
        else
            QVERIFY(books::deleteAccount(db, 7).ok());
    });
    // The names come in register order; Старое was added last and so stands at the end.
    QCOMPARE(pausedNames(), paused + QStringList{QStringLiteral("Старое")});
    // Four operations were active, each due once on 5 January; two are now paused, so two remain
    // due.
    QVERIFY(inAction([](const data::Opening& db) { return books::dueOccurrences(db, kToday); }).size() == 4 - paused.size());
    // One undo brings back the deleted one and resumes exactly what it paused.
    QVERIFY(undo().startsWith(purse ? QStringLiteral("Удаление кошелька 1") : QStringLiteral("Удаление счета 7")));
    QCOMPARE(pausedNames(), QStringList{QStringLiteral("Старое")});
    // The purse register has both purses again, or the account register its single account.
    QCOMPARE(data.count(purse ? "Purse_Dict" : "Bills_Dict"), purse ? 2 : 1);
}

// Compares the default length of 12 months with the first 12 hand-worked rows. No budgets are set
// here, so the rest of the budgets must be zero in every month.
void ScheduleBooksTest::theForecastOfAHandCheckedSet()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillHandCheckedSet(data);
    const books::Forecast f = inAction([](const data::Opening& db) { return books::forecast(db, kToday); });
    QCOMPARE(f.purses.size(), 2);
    QCOMPARE(f.askedAmounts, QStringList{QStringLiteral("Подработка")});
    QCOMPARE(f.months.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const books::ForecastMonth& m = f.months[i];
        const QList<double>& e = kHandChecked[i];
        QCOMPARE(m.month, QDate(2027, static_cast<int>(e[0]), 1));
        QCOMPARE(m.remainder, rub(e[1]));
        QCOMPARE(m.purses, (QList<Money>{rub(e[2]), rub(500)}));
        // The table leaves out the 500 held in Копилка, which no operation touches, so it is taken
        // off both the free money and its lowest: January's 48 000 becomes 47 500.
        QCOMPARE(m.free, rub(e[3] - 500));
        QCOMPARE(m.lowestFree, rub(e[4] - 500));
        QCOMPARE(m.budgetRest, Money());
    }
}

// Same set as before, with budgets on two accounts. What is left of a budget counts as money still
// to be spent, so it lowers the remainder and the free money but not the purses.
void ScheduleBooksTest::theForecastCountsTheRestOfTheBudgets()
{
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    fillHandCheckedSet(data);
    data.addAccount(8, QStringLiteral("Кафе"));
    data.addExpense(QDate(2027, 1, 3), 7, 4000.0);
    data.addExpense(QDate(2027, 1, 4), 8, 1000.0);
    data.addExpense(QDate(2027, 6, 15), 8, 500.0);  // entered ahead of its day
    // Account 7 has a general budget and one for March alone, which replaces the general one in
    // that month; account 8 also carries over what is left.
    inAction([](const data::Opening& db) {
        books::setBudget(db, {7, std::nullopt}, rub(10000));
        books::setBudget(db, {7, books::BudgetMonth{2027, 3}}, rub(5000));
        books::setBudget(db, {8, std::nullopt}, rub(3000));
        books::setCarryOver(db, 8, true);
    });
    // By hand: Продукты 10 000 a month, less the regular 9 000 from February (March's own 5 000
    // leaves nothing), January less the 4 000 spent; Кафе 3 000 a month, January less 1 000,
    // June less 500, and nothing carried, since each month's rest counts as spent.
    const QList<double> rests{8000, 4000, 3000, 4000, 4000, 3500, 4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000};
    const books::Forecast f = inAction([](const data::Opening& db) { return books::forecast(db, kToday, 14); });
    QCOMPARE(f.months.size(), 14);
    double counted = 0;
    for (int i = 0; i < 14; ++i) {
        const books::ForecastMonth& m = f.months[i];
        const QList<double>& e = kHandChecked[i];
        // Each month's rest stays spent in the months after it, so the deductions add up: 8 000 in
        // January, 12 000 by February, which turns February's 61 000 into 49 000.
        counted += rests[i];
        // The table holds only month numbers, and this forecast runs into 2028, so the expected
        // month is counted from January 2027.
        QCOMPARE(m.month, QDate(2027, 1, 1).addMonths(i));
        QCOMPARE(m.budgetRest, rub(rests[i]));
        // The rest is spent at the month's start: every day of the month is that much lower.
        QCOMPARE(m.remainder, rub(e[1] - counted));
        QCOMPARE(m.purses, (QList<Money>{rub(e[2]), rub(500)}));
        QCOMPARE(m.free, rub(e[3] - 500 - counted));
        QCOMPARE(m.lowestFree, rub(e[4] - 500 - counted));
    }
}

// Starts from a file in the version 4 layout and expects it to be current once the books have been
// used. Adding and posting an operation then shows that the new tables work, not merely that the
// version number has changed.
void ScheduleBooksTest::aVersionFourFileGetsTheTables()
{
    if (!TestData::testServer().isEmpty())
        QSKIP("the upgrade of an older version is the data file's");
    TestData data(kToday);
    ui::ScriptedDialogService dialogs;
    // The file as version 4 made it.
    data.asVersion(4);
    fillBooks(data);
    // Checked after fillBooks, because the file is still in the old layout right after
    // asVersion(4).
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), data::kSchemaVersion);
    data::VerifyDataFile();
    const qint64 code = addSchedule(scheduleOf(ScheduleKind::Deposit, QStringLiteral("Зарплата"), 10.0, QDate(2027, 1, 5)));
    QCOMPARE(dueDates(kToday), (QList<QDate>{QDate(2027, 1, 5)}));
    QVERIFY((inAction([&](const data::Opening& db) {
        return books::postOccurrence(db, code, QDate(2027, 1, 5));
    })).ok());
    QCOMPARE(data.remainder(), 1010.0);
}

// The class with Q_OBJECT is declared in this source file, not in a header, so the generated moc
// code has to be included after it.
SALDIRO_TEST_MAIN(ScheduleBooksTest)
#include "tst_schedule_books.moc"
