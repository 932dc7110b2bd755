// The repeat rules against the dates they give: month ends, leap years, weekends, an end
// after N times or on a date, and the rules refused.

#include "support/TestMain.h"

#include "books/ScheduleRules.h"

#include <QTest>

using namespace saldiro::books;

// Qt Test stores table cells by metatype, so addColumn and QFETCH need these declarations for the
// two custom types. The macro specialises a Qt template and has to stay outside any namespace,
// with the type names written in full.
Q_DECLARE_METATYPE(saldiro::books::RepeatRule)
Q_DECLARE_METATYPE(std::optional<saldiro::books::RuleRefusal>)

namespace {

// Text that is not an ISO date gives an invalid QDate and no error, so a mistyped date in a row
// acts as "no date" instead of stopping the test.
QDate d(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// The braces fill RepeatRule by position, so the order here has to follow the order of its fields.
// An endCount of 0 sets no limit on the number of times.
RepeatRule rule(const char* first, RepeatUnit unit, int every = 1, WeekendRule weekend = WeekendRule::Keep,
                int endCount = 0, const char* endDate = "")
{
    return {d(first), unit, every, weekend, endCount, d(endDate)};
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, so the two
// names of a pair have to change together.
class ScheduleRulesTest : public QObject {
    Q_OBJECT
private slots:
    void theNextDateAfterADay_data();
    void theNextDateAfterADay();
    void theNthTimeCountsFromTheFirstDate();
    void refusedRules_data();
    void refusedRules();
};

void ScheduleRulesTest::theNextDateAfterADay_data()
{
    QTest::addColumn<RepeatRule>("rule");
    QTest::addColumn<QDate>("after");
    QTest::addColumn<QDate>("date");  // null: the rule has ended
    // The day after the weekend rule is applied, while "date" stays the day the repeat rule gives:
    // Sunday 2027-02-28 with Before is due on Friday 2027-02-26.
    QTest::addColumn<QDate>("due");
    const auto row = [](const char* name, RepeatRule r, const char* after, const char* date, const char* due) {
        QTest::newRow(name) << r << d(after) << d(date) << d(due);
    };
    row("nothing dealt with: the first date", rule("2027-01-05", RepeatUnit::Months), "", "2027-01-05", "2027-01-05");
    row("a day before the first", rule("2027-01-05", RepeatUnit::Months), "2027-01-04", "2027-01-05", "2027-01-05");
    row("the 31st in February is its last day", rule("2027-01-31", RepeatUnit::Months), "2027-01-31", "2027-02-28", "2027-02-28");
    row("the 31st again in March", rule("2027-01-31", RepeatUnit::Months), "2027-02-28", "2027-03-31", "2027-03-31");
    row("the 31st in a month of 30 days", rule("2027-03-31", RepeatUnit::Months), "2027-03-31", "2027-04-30", "2027-04-30");
    row("a leap February", rule("2028-01-31", RepeatUnit::Months), "2028-01-31", "2028-02-29", "2028-02-29");
    row("29 February in another year", rule("2028-02-29", RepeatUnit::Years), "2028-02-29", "2029-02-28", "2029-02-28");
    // Steps are counted from 2028-02-29: the third year gives 2031-02-28, and the fourth gets the
    // 29th back.
    row("29 February in the next leap year", rule("2028-02-29", RepeatUnit::Years), "2031-02-28", "2032-02-29", "2032-02-29");
    row("the last day of each month", rule("2027-04-30", RepeatUnit::MonthEnd), "2027-04-30", "2027-05-31", "2027-05-31");
    row("the last day from the 15th", rule("2027-01-15", RepeatUnit::MonthEnd), "2027-01-31", "2027-02-28", "2027-02-28");
    // The times are 5 January, March, May, July and September, so the first one after 1 August is
    // the fifth.
    row("every two months, far ahead", rule("2027-01-05", RepeatUnit::Months, 2), "2027-08-01", "2027-09-05", "2027-09-05");
    row("every ten days", rule("2027-01-05", RepeatUnit::Days, 10), "2027-01-25", "2027-02-04", "2027-02-04");
    row("every two weeks", rule("2027-01-05", RepeatUnit::Weeks, 2), "2027-01-05", "2027-01-19", "2027-01-19");
    row("a Sunday kept", rule("2027-01-31", RepeatUnit::Months), "2027-01-31", "2027-02-28", "2027-02-28");
    row("a Sunday to the Friday before", rule("2027-01-31", RepeatUnit::Months, 1, WeekendRule::Before), "2027-01-31", "2027-02-28", "2027-02-26");
    row("a Saturday to the Friday before", rule("2027-01-16", RepeatUnit::Months, 1, WeekendRule::Before), "", "2027-01-16", "2027-01-15");
    row("a Saturday to the Monday after", rule("2027-01-16", RepeatUnit::Months, 1, WeekendRule::After), "", "2027-01-16", "2027-01-18");
    row("a Sunday to the Monday after", rule("2027-01-17", RepeatUnit::Years, 1, WeekendRule::After), "", "2027-01-17", "2027-01-18");
    row("a weekday stays", rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::After), "", "2027-01-05", "2027-01-05");
    // The first date counts as one of the three: 5 January, 5 February, 5 March.
    row("the third and last time", rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::Keep, 3), "2027-02-05", "2027-03-05", "2027-03-05");
    row("after three times nothing", rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::Keep, 3), "2027-03-05", "", "");
    row("on the end date itself", rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::Keep, 0, "2027-03-05"), "2027-02-05", "2027-03-05", "2027-03-05");
    // The next time would be 5 March, one day past the end. With the end on 5 March, in the row
    // above, it still counts.
    row("after the end date nothing", rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::Keep, 0, "2027-03-04"), "2027-02-05", "", "");
}

void ScheduleRulesTest::theNextDateAfterADay()
{
    QFETCH(RepeatRule, rule);
    QFETCH(QDate, after);
    QFETCH(QDate, date);
    QFETCH(QDate, due);
    const std::optional<Occurrence> next = occurrenceAfter(rule, after);
    // This has to come before next is read. A failed QCOMPARE leaves the function, and a row with
    // no expected date skips the block below, so its "due" is not compared.
    QCOMPARE(next.has_value(), date.isValid());
    if (next) {
        QCOMPARE(next->date, date);
        QCOMPARE(next->due, due);
        // The index found leads back to the same date.
        QCOMPARE(occurrence(rule, next->index)->date, date);
    }
}

void ScheduleRulesTest::theNthTimeCountsFromTheFirstDate()
{
    // The 31st stays the 31st after a short month: counted from the first date, not the last.
    const RepeatRule monthly = rule("2027-01-31", RepeatUnit::Months);
    QList<QDate> dates;
    // Indexes start at 0, which is the first date itself. The result is dereferenced unchecked,
    // which holds because this rule has no end.
    for (int i = 0; i < 5; ++i)
        dates.append(occurrence(monthly, i)->date);
    // Stepping on from 28 February would give 28 March here instead of the 31st.
    QCOMPARE(dates, (QList<QDate>{d("2027-01-31"), d("2027-02-28"), d("2027-03-31"), d("2027-04-30"), d("2027-05-31")}));
    // Two times take indexes 0 and 1, 5 and 12 January, so index 2 is already past the end.
    const RepeatRule twice = rule("2027-01-05", RepeatUnit::Weeks, 1, WeekendRule::Keep, 2);
    QVERIFY(occurrence(twice, 1));
    QVERIFY(!occurrence(twice, 2));
}

void ScheduleRulesTest::refusedRules_data()
{
    QTest::addColumn<RepeatRule>("rule");
    QTest::addColumn<std::optional<RuleRefusal>>("refusal");
    // An empty optional means the rule is accepted.
    QTest::newRow("every month") << rule("2027-01-05", RepeatUnit::Months) << std::optional<RuleRefusal>();
    QTest::newRow("every 100 years") << rule("2027-01-05", RepeatUnit::Years, 100) << std::optional<RuleRefusal>();
    QTest::newRow("no first date") << rule("", RepeatUnit::Months) << std::optional(RuleRefusal::NoFirstDate);
    QTest::newRow("every 0 months") << rule("2027-01-05", RepeatUnit::Months, 0) << std::optional(RuleRefusal::EveryBelowOne);
    QTest::newRow("every 101 years") << rule("2027-01-05", RepeatUnit::Years, 101) << std::optional(RuleRefusal::StepOverHundredYears);
    // 1200 months make 100 years, so 1201 is one month over; the limit is held in the rule's own
    // unit.
    QTest::newRow("every 1201 months") << rule("2027-01-05", RepeatUnit::Months, 1201) << std::optional(RuleRefusal::StepOverHundredYears);
    // 100 years are about 36,525 days, so 40,000 is well over.
    QTest::newRow("every 40000 days") << rule("2027-01-05", RepeatUnit::Days, 40000) << std::optional(RuleRefusal::StepOverHundredYears);
    QTest::newRow("the end before the start")
        << rule("2027-01-05", RepeatUnit::Months, 1, WeekendRule::Keep, 0, "2027-01-04") << std::optional(RuleRefusal::EndBeforeStart);
}

void ScheduleRulesTest::refusedRules()
{
    QFETCH(RepeatRule, rule);
    QFETCH(std::optional<RuleRefusal>, refusal);
    QCOMPARE(checkRule(rule), refusal);
    // A refused rule must also give no date, so a caller that skips checkRule gets nothing from
    // it, even with a step of 0.
    if (refusal)
        QVERIFY(!occurrenceAfter(rule, {}));
}

SALDIRO_TEST_MAIN(ScheduleRulesTest)
#include "tst_schedule_rules.moc"
