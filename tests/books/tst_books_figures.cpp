// The figures the analytics and charts windows show, read from the books inside one opening:
// the month and year totals and their date ranges, the yearly table, the details of a month,
// the expenses by account and the month's item.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/ChartFigures.h"
#include "books/Details.h"
#include "books/Lists.h"
#include "books/OperationsFigures.h"
#include "books/Period.h"
#include "books/Totals.h"
#include "books/YearlyTable.h"
#include "data/Values.h"
#include "data/Opening.h"
#include "support/MoneyLiterals.h"
#include "support/ScriptedDialogService.h"

using namespace saldiro;
using saldiro::testing::TestData;
using namespace saldiro::testing;

namespace {

data::Currency currency(double value)
{
    return data::Currency::fromDouble(value);
}

// The amounts of a year as the table holds them: -1 for a month without a value.
QList<double> amountsOf(const books::MonthAmounts& months)
{
    // The -1 marker works because no month in these tests is expected to total -1.
    QList<double> amounts;
    for (const auto& month : months)
        amounts << (month ? month->roubles() : -1.0);
    return amounts;
}

// Bank operations and expenses on the first and last day of March and December 2006, and on
// the first day of the month after each.
void fillMonthEdges(TestData& data)
{
    // expenseDetails leaves out an expense whose purse is not registered, so a purse is set up
    // here along with the account.
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"));
    // Each day has its own power of ten, so a total shows which days were counted. March gives 1 +
    // 10 = 11, and a range that wrongly took in 1 April would give 111.
    const QList<std::pair<QDate, double>> days{
        {QDate(2006, 3, 1), 1},        {QDate(2006, 3, 31), 10},      {QDate(2006, 4, 1), 100},
        {QDate(2006, 12, 1), 1000},    {QDate(2006, 12, 31), 10000},  {QDate(2007, 1, 1), 100000},
        {QDate(2006, 2, 28), 1000000},
    };
    for (const auto& [day, amount] : days) {
        data.addBank(day, amount);
        // Expenses are half the bank amount, so a figure read from the wrong table cannot match by
        // chance.
        data.addExpense(day, 1, amount / 2);
    }
}

}  // namespace

// The tests that read the books share one order: TestData first, then the bookings, then
// data::Opening, and only then the figures. Each test builds its own data, so no booking carries
// over to the next. Where a ScriptedDialogService is present, the closing check that it showed
// nothing proves that the reading raised no dialog. Slots ending in _data supply the rows for the
// slot of the same name.
class BooksFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void analysisPeriodFromTheListTexts_data();
    void analysisPeriodFromTheListTexts();
    void rangesRunFromTheFirstDayToTheFirstDayAfter_data();
    void rangesRunFromTheFirstDayToTheFirstDayAfter();
    void totalsAndDetailsCountOnlyTheMonthsOwnDays_data();
    void totalsAndDetailsCountOnlyTheMonthsOwnDays();
    void yearlyTableSumsEveryAccountIntoTheMonthTotals();
    void receiptsDetailsAreByDateNewestFirst();
    void expenseDetailsOfOneAccountWithAnExistingPurse();
    void expensesByAccountInTextOrder();
    void monthItemOfTheMonthList();
    void bankFigureIsTheRemainderLessThePurses_data();
    void bankFigureIsTheRemainderLessThePurses();
    void monthStatisticsOfTheMonthAndTheOneBefore_data();
    void monthStatisticsOfTheMonthAndTheOneBefore();
    void chartedExpenseAgainstTheThreshold_data();
    void chartedExpenseAgainstTheThreshold();
    void listsCarryTheirCodes_data();
    void listsCarryTheirCodes();
    void monthAndYearListsCarryTheirNumbers();
};

void BooksFiguresTest::analysisPeriodFromTheListTexts_data()
{
    QTest::addColumn<QString>("monthText");
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    // Today is 15.03.2006.
    QTest::newRow("nothing chosen: today") << "" << "" << 3 << 2006;
    QTest::newRow("both chosen") << "12 - Декабрь" << "2005" << 12 << 2005;
    // Month and year fall back separately: the empty month becomes today's 3 while the chosen 2004
    // is kept.
    QTest::newRow("only the year") << "" << "2004" << 3 << 2004;
    QTest::newRow("a month item without a number") << "Декабрь" << "2005" << 3 << 2005;
    // The year must be a number as a whole. The leading 2005 is not picked out of the text, so
    // today's 2006 is used, while the month 11 is still read from its item.
    QTest::newRow("a year that is no number") << "11 - Ноябрь" << "2005 г." << 11 << 2006;
    QTest::newRow("a code no int holds is no month") << "4294967299 - x" << "2005" << 3 << 2005;
}

void BooksFiguresTest::analysisPeriodFromTheListTexts()
{
    QFETCH(QString, monthText);
    QFETCH(QString, yearText);
    QFETCH(int, month);
    QFETCH(int, year);
    TestData data;
    const books::Period period = books::analysisPeriod(monthText, yearText);
    QCOMPARE(period.month, month);
    QCOMPARE(period.year, year);
}

void BooksFiguresTest::rangesRunFromTheFirstDayToTheFirstDayAfter_data()
{
    QTest::addColumn<int>("month");  // 0: the year's range
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The end is the first day after the range and does not belong to it, so neighbouring ranges
    // meet without sharing a day.
    QTest::newRow("January") << 1 << 2006 << "2006-01-01" << "2006-02-01";
    QTest::newRow("March") << 3 << 2006 << "2006-03-01" << "2006-04-01";
    // Month 12 has to carry into the year, since a plain month + 1 would give month 13 of 2006.
    QTest::newRow("December ends in the next year") << 12 << 2006 << "2006-12-01" << "2007-01-01";
    QTest::newRow("the year") << 0 << 2006 << "2006-01-01" << "2007-01-01";
}

void BooksFiguresTest::rangesRunFromTheFirstDayToTheFirstDayAfter()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // A month of 0 counts as false and selects the year's range. Period is filled month first,
    // then year.
    const books::DateRange range = month ? books::monthRange({month, year}) : books::yearRange(year);
    QCOMPARE(range.from, from);
    QCOMPARE(range.to, to);
}

void BooksFiguresTest::totalsAndDetailsCountOnlyTheMonthsOwnDays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("monthTotal");  // of the bank; the expenses are half of it
    QTest::addColumn<QStringList>("days");   // of the details, newest first
    // 1 + 10 = 11, from the first and last day of March. The 100 booked on 1 April must stay out.
    QTest::newRow("March") << 3 << 11.0 << QStringList{"2006-03-31", "2006-03-01"};
    // 1000 + 10000 = 11000. The 100000 of 1 January 2007 is the day on which the range ends, so it
    // is left out.
    QTest::newRow("December") << 12 << 11000.0 << QStringList{"2006-12-31", "2006-12-01"};
}

void BooksFiguresTest::totalsAndDetailsCountOnlyTheMonthsOwnDays()
{
    QFETCH(int, month);
    QFETCH(double, monthTotal);
    QFETCH(QStringList, days);
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillMonthEdges(data);

    // The opening is made after the bookings are written, and the totals and both details lists
    // are read through this same one.
    data::Opening db;
    const books::Period period{month, 2006};
    const books::Totals totals = books::monthAndYearTotals(db, period);
    QCOMPARE(totals.receiptsMonth, data::Money::fromRoubles(monthTotal));
    QCOMPARE(totals.expensesMonth, data::Money::fromRoubles(monthTotal / 2));
    // The year: both months, April's first day and February, not 1 January 2007.
    QCOMPARE(totals.receiptsYear, 1011111_rub);
    // Half of 1 + 10 + 100 + 1000 + 10000 + 1000000 = 1011111. The missing hundred thousands digit
    // is the booking of 1 January 2007.
    QCOMPARE(totals.expensesYear, 505555.5_rub);

    QStringList receiptDays;
    for (const books::ReceiptRow& row : books::receiptsDetails(db, period))
        receiptDays << row.date.toString(Qt::ISODate);
    // Comparing whole lists checks three things at once: the days included, their number and the
    // newest-first order.
    QCOMPARE(receiptDays, days);
    QStringList expenseDays;
    for (const books::ExpenseRow& row : books::expenseDetails(db, period, 1))
        expenseDays << row.date.toString(Qt::ISODate);
    QCOMPARE(expenseDays, days);
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::yearlyTableSumsEveryAccountIntoTheMonthTotals()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The accounts are registered out of order on purpose. The table must sort them by number, as
    // 2, 7, 10, 1500; sorting as text would put 10 and 1500 before 2.
    data.addAccount(10, QStringLiteral("Транспорт"));
    data.addAccount(2, QStringLiteral("Еда"));
    data.addAccount(1500, QStringLiteral("Дача"));
    data.addAccount(3, QStringLiteral("Пусто"));  // no expenses: no row
    // A registered account without a name still gets its row, with an empty name, which is why "7
    // " is expected below with a trailing space.
    data.exec("INSERT INTO Bills_Dict (F0, F1) VALUES (7, NULL)");
    // Two expenses of one account in one month add up in a single cell: 30 + 20 = 50.
    data.addExpense(QDate(2006, 3, 7), 10, 30);
    data.addExpense(QDate(2006, 3, 31), 10, 20);
    data.addExpense(QDate(2006, 3, 2), 2, 5.25);    // the same month on a second account
    data.addExpense(QDate(2006, 1, 5), 10, 100);
    data.addExpense(QDate(2006, 12, 1), 1500, 1);
    // Account 9 is not in the dictionary, so its 1000 appears neither as a row nor in the March
    // total, which stays at 55.25.
    data.addExpense(QDate(2006, 3, 6), 9, 1000);    // an account no longer registered
    data.addExpense(QDate(2007, 3, 7), 10, 10000);  // another year
    // An expense without an amount is enough to give account 7 a row, but its months remain
    // without a value.
    data.exec("INSERT INTO Bills (F1, F2, F3) VALUES ('2006-05-05', 7, NULL)");  // no amount

    data::Opening db;
    const books::YearlyTable table = books::yearlyTable(db, 2006);
    QStringList accounts;
    for (const books::AccountYear& account : table.accounts)
        accounts << QStringLiteral("%1 %2").arg(account.code).arg(account.name);
    QCOMPARE(accounts, (QStringList{"2 Еда", "7 ", "10 Транспорт", "1500 Дача"}));

    // Months are indexed from 0, so March is element 2 and December element 11.
    const QList<double> none(12, -1.0);
    QList<double> food = none;
    food[2] = 5.25;
    QCOMPARE(amountsOf(table.accounts[0].months), food);
    QCOMPARE(amountsOf(table.accounts[1].months), none);  // only an expense without amount
    QList<double> transport = none;
    transport[0] = 100;
    transport[2] = 50;
    QCOMPARE(amountsOf(table.accounts[2].months), transport);
    QCOMPARE(books::yearTotal(table.accounts[2].months), 150_rub);

    // The totals add up the accounts month by month: March is 5.25 + 50 = 55.25, and December is
    // the 1 of account 1500. May keeps no value, because its only expense has no amount.
    QList<double> totals = none;
    totals[0] = 100;
    totals[2] = 55.25;
    totals[11] = 1;
    QCOMPARE(amountsOf(table.monthTotals), totals);
    // 100 + 55.25 + 1 = 156.25, with the months that have no value skipped.
    QCOMPARE(books::yearTotal(table.monthTotals), 156.25_rub);
    // A year made up only of empty months totals zero; the sum itself is never missing.
    QCOMPARE(books::yearTotal(table.accounts[1].months), 0_rub);
    // A year without expenses gives no account rows, although the accounts are still registered.
    QVERIFY(books::yearlyTable(db, 2005).accounts.isEmpty());
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::receiptsDetailsAreByDateNewestFirst()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The numbers after # in the expected texts follow the order of entry, not the date, so the
    // sorted list reads 1, 4, 3, 2.
    data.addBank(QDate(2006, 3, 20), 2000, QStringLiteral("зарплата"));
    data.addBank(QDate(2006, 3, 5), -500);                            // entered later, back-dated
    data.addBank(QDate(2006, 3, 10), 12.34567, QStringLiteral("проценты"));
    // Null amount and comment must not drop the row. The amount comes back unset, shown here as
    // "-", and the comment as empty text.
    data.exec("INSERT INTO Bank (F1, F2, F3) VALUES ('2006-03-15', NULL, NULL)");
    data.addBank(QDate(2006, 4, 1), 99);

    data::Opening db;
    const QList<books::ReceiptRow> rows = books::receiptsDetails(db, {3, 2006});
    QStringList shown;
    // Amounts are printed in kopecks so that rounding is visible: 12.34567 roubles is expected as
    // 1235. The amount is tested before it is read because a row may have none.
    for (const books::ReceiptRow& row : rows)
        shown << QStringLiteral("%1 #%2 %3 %4")
                     .arg(row.date.toString(Qt::ISODate))
                     .arg(row.number)
                     .arg(row.amount ? QString::number(row.amount->kopecks()) : QStringLiteral("-"), row.comment);
    // An amount off the kopeck (written by hand) is rounded once, as it is read.
    QCOMPARE(shown, (QStringList{"2006-03-20 #1 200000 зарплата", "2006-03-15 #4 - ",
                                 "2006-03-10 #3 1235 проценты", "2006-03-05 #2 -50000 "}));
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::expenseDetailsOfOneAccountWithAnExistingPurse()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(4, QStringLiteral("Дом"));
    data.addAccount(5, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"));
    data.addPurse(3, QStringLiteral("Карта"));
    // The arguments after the amount are comment, note and purse. This row leaves the first two
    // empty, so its line below has nothing around the purse name.
    data.addExpense(QDate(2006, 3, 14), 4, 3, {}, {}, 3);
    data.addExpense(QDate(2006, 3, 10), 4, 15, QStringLiteral("Лампа"), QStringLiteral("в коридор"), 1);
    // This row has the right account and month, so only the missing purse can keep it out of the
    // list.
    data.addExpense(QDate(2006, 3, 12), 4, 25, QStringLiteral("Стол"), {}, 2);  // purse 2 is gone
    data.addExpense(QDate(2006, 3, 11), 5, 7, QStringLiteral("Хлеб"), {}, 1);  // another account
    // Entered last but dated the 13th, this expense must appear between the 14th and the 10th.
    data.addExpense(QDate(2006, 3, 13), 4, 1, QStringLiteral("Гвозди"), {}, 1);  // entered later

    data::Opening db;
    QStringList shown;
    // The amount is read without a check, which holds only because each expense booked in this
    // test has one.
    for (const books::ExpenseRow& row : books::expenseDetails(db, {3, 2006}, 4))
        shown << QStringLiteral("%1 #%2 %3|%4|%5|%6")
                     .arg(row.date.toString(Qt::ISODate))
                     .arg(row.number)
                     .arg(row.amount->roubles())
                     .arg(row.comment, row.purse, row.note);
    // The numbers 1, 5, 2 belong to the bookings themselves. Numbers 3 and 4, left out for their
    // purse and account, are not reused to close the gap.
    QCOMPARE(shown, (QStringList{"2006-03-14 #1 3||Карта|", "2006-03-13 #5 1|Гвозди|Наличные|",
                                 "2006-03-10 #2 15|Лампа|Наличные|в коридор"}));
    QVERIFY(books::expenseDetails(db, {4, 2006}, 4).isEmpty());
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::expensesByAccountInTextOrder()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The list is ordered by its label as text, so "10 - ..." comes before "2 - ..." and "5 -
    // ...". This differs from the yearly table, which sorts by the number of the account.
    data.addAccount(2, QStringLiteral("Транспорт"));
    data.addAccount(10, QStringLiteral("Связь"));
    data.exec("INSERT INTO Bills_Dict (F0, F1) VALUES (5, NULL)");
    data.addExpense(QDate(2006, 3, 1), 2, 20.0);
    data.addExpense(QDate(2006, 3, 2), 10, 100.0);
    data.addExpense(QDate(2006, 3, 3), 10, 5.5);
    // An expense on an account missing from the dictionary gets no line, not even one without a
    // name.
    data.addExpense(QDate(2006, 3, 6), 7, 7.0);  // never registered
    data.addExpense(QDate(2006, 4, 1), 2, 1.0);  // the next month
    // With only a null amount, account 5 is still listed and its sum is 0. The yearly table leaves
    // such a month without a value instead.
    data.exec("INSERT INTO Bills (F1, F2, F3) VALUES ('2006-03-09', 5, NULL)");

    data::Opening db;
    QStringList shown;
    for (const books::AccountExpense& expense : books::expensesByAccount(db, books::monthRange({3, 2006})))
        shown << QStringLiteral("%1=%2").arg(expense.label).arg(expense.sum.roubles());
    QCOMPARE(shown, (QStringList{"10 - Связь=105.5", "2 - Транспорт=20", "5 - =0"}));
    // Over the whole year the booking of 1 April counts too: 20 + 1 = 21. Account 2 is still
    // second in text order, hence index 1.
    QCOMPARE(books::expensesByAccount(db, books::yearRange(2006)).at(1).sum, 21_rub);
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::monthItemOfTheMonthList()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // With row 11 gone, December is no longer the twelfth row, so finding it below shows that the
    // lookup goes by number and not by position.
    data.exec("DELETE FROM Mon WHERE F0 = 11");
    data::Opening db;
    QCOMPARE(books::monthItem(db, 3), QStringLiteral("3 - Март"));
    QCOMPARE(books::monthItem(db, 12), QStringLiteral("12 - Декабрь"));
    // A month missing from the table gives an empty text. QString() compares equal to any empty
    // string, so this does not tell null from empty.
    QCOMPARE(books::monthItem(db, 11), QString());
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::bankFigureIsTheRemainderLessThePurses_data()
{
    QTest::addColumn<double>("remainder");
    QTest::addColumn<QList<double>>("purses");  // the balance rows
    QTest::addColumn<double>("inBank");
    QTest::newRow("nothing anywhere") << 0.0 << QList<double>{} << 0.0;
    QTest::newRow("no purse: all of it") << 1000.0 << QList<double>{} << 1000.0;
    QTest::newRow("two purses") << 1000.0 << QList<double>{150, 50} << 800.0;
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so a plain subtraction would leave a tiny
    // negative rest. Exactly zero is expected.
    QTest::newRow("cents summed in floating point") << 0.3 << QList<double>{0.1, 0.2} << 0.0;
    // In doubles 0.3 - 0.1 comes out just under 0.2, so the result has to be rounded to the
    // kopeck.
    QTest::newRow("a difference of cents, rounded") << 0.3 << QList<double>{0.1} << 0.2;
    // The purses hold 0.1 + 0.2 + 99.7 = 100, which leaves 900.01.
    QTest::newRow("cents left over") << 1000.01 << QList<double>{0.1, 0.2, 99.7} << 900.01;
    // The figure may go below zero; it is not cut off at 0.
    QTest::newRow("more in purses than in the books") << 100.0 << QList<double>{150} << -50.0;
    // A negative balance is subtracted like any other, which raises the figure: 100 + 25.5 =
    // 125.5.
    QTest::newRow("a purse in debt") << 100.0 << QList<double>{-25.5} << 125.5;
}

void BooksFiguresTest::bankFigureIsTheRemainderLessThePurses()
{
    QFETCH(double, remainder);
    QFETCH(QList<double>, purses);
    QFETCH(double, inBank);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.setRemainder(remainder);
    // Purse codes start at 1, and the list value becomes the balance of the purse.
    for (qsizetype i = 0; i < purses.size(); ++i)
        data.addPurse(i + 1, QStringLiteral("Кошелек %1").arg(i + 1), purses[i]);
    data::Opening db;
    // Exactly the kopeck: what the box shows is read back as typed.
    const data::Money figure = books::bankFigure(db);
    QCOMPARE(figure, data::Money::fromRoubles(inBank));
    // The text is checked as well as the value, so a figure that is right but formatted
    // differently from numberText still fails.
    QCOMPARE(figure.text(), data::numberText(inBank));
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::monthStatisticsOfTheMonthAndTheOneBefore_data()
{
    // On the bookings of fillMonthEdges; the expenses are half of the bank's amounts.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<double>("bankOfMonth");
    QTest::addColumn<double>("bankOfPrevious");
    // The only February booking is the 1000000 of the 28th, so this also shows that the last day
    // of the previous month is counted.
    QTest::newRow("March: February before") << QDate(2006, 3, 15) << 11.0 << 1000000.0;
    // The 30th is the last day of April, and the month's only booking is on the 1st. The figure
    // covers the month of the given day, wherever in it that day falls.
    QTest::newRow("April: March before") << QDate(2006, 4, 30) << 100.0 << 11.0;
    // November has no bookings, so the previous figure is zero, while December already includes
    // the amount booked on the 31st, after the given day.
    QTest::newRow("the first day of a month") << QDate(2006, 12, 1) << 11000.0 << 0.0;
    // The previous month crosses the year: December 2006 gives 1000 + 10000 = 11000.
    QTest::newRow("January: December of the year before") << QDate(2007, 1, 1) << 100000.0 << 11000.0;
    QTest::newRow("nothing in either month") << QDate(2006, 7, 10) << 0.0 << 0.0;
}

void BooksFiguresTest::monthStatisticsOfTheMonthAndTheOneBefore()
{
    QFETCH(QDate, today);
    QFETCH(double, bankOfMonth);
    QFETCH(double, bankOfPrevious);
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillMonthEdges(data);
    data::Opening db;
    const books::MonthStatistics stats = books::monthStatistics(db, today);
    QCOMPARE(stats.bankOfMonth, data::Money::fromRoubles(bankOfMonth));
    QCOMPARE(stats.expensesOfMonth, data::Money::fromRoubles(bankOfMonth / 2));
    QCOMPARE(stats.bankOfPrevious, data::Money::fromRoubles(bankOfPrevious));
    QCOMPARE(stats.expensesOfPrevious, data::Money::fromRoubles(bankOfPrevious / 2));
    const books::Period month{today.month(), today.year()};
    const books::Period before = books::previousMonth(month);
    // previousMonth is checked against Qt's own calendar. Both sides use the first of the month,
    // so month length plays no part, and {1, 2007} must give {12, 2006}.
    QCOMPARE(QDate(before.year, before.month, 1), QDate(month.year, month.month, 1).addMonths(-1));
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::chartedExpenseAgainstTheThreshold_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("threshold");  // -1: the default threshold
    QTest::addColumn<double>("charted");
    QTest::newRow("below") << 99.99 << 100.0 << 99.99;
    // The threshold is inclusive: a total equal to it keeps its value.
    QTest::newRow("equal is charted") << 100.0 << 100.0 << 100.0;
    // A total above the threshold is charted as 0; it is not capped at the threshold.
    QTest::newRow("a cent above") << 100.01 << 100.0 << 0.0;
    // As doubles the total is slightly above 0.3 and would be dropped. Compared as money, both are
    // 30 kopecks and the total stays.
    QTest::newRow("cents summed in floating point equal it") << 0.1 + 0.2 << 0.3 << 0.1 + 0.2;
    // The comparison keeps the sign: -50 is below 0 and is charted, although its size is larger.
    QTest::newRow("below a threshold of 0") << -50.0 << 0.0 << -50.0;
    QTest::newRow("above a threshold of 0") << 0.01 << 0.0 << 0.0;
    QTest::newRow("the default: one hundred million") << 100000000.0 << -1.0 << 100000000.0;
    QTest::newRow("the default: a cent above") << 100000000.01 << -1.0 << 0.0;
    // A total this large must still count as above the threshold and give 0.
    QTest::newRow("beyond the currency's range") << 1e15 << -1.0 << 0.0;
    // The threshold must not be rounded to the kopeck before comparing. Rounded up to 100.01 it
    // would equal this total and let it through.
    QTest::newRow("a threshold between kopecks: above") << 100.01 << 100.005 << 0.0;
    QTest::newRow("a threshold between kopecks: below") << 100.0 << 100.005 << 100.0;
    QTest::newRow("a negative threshold between kopecks") << -0.01 << -0.005 << -0.01;
}

void BooksFiguresTest::chartedExpenseAgainstTheThreshold()
{
    QFETCH(double, total);
    QFETCH(double, threshold);
    QFETCH(double, charted);
    const data::Currency limit = threshold < 0 ? books::kDefaultChartThreshold : currency(threshold);
    QCOMPARE(books::chartedExpense(data::Money::fromRoubles(total), limit), data::Money::fromRoubles(charted));
}

void BooksFiguresTest::listsCarryTheirCodes_data()
{
    QTest::addColumn<bool>("purses");  // else the accounts
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("carried");  // invalid: the item has no code
    // The same five cases run against both dictionaries, and the prefix in the row name keeps the
    // test names distinct.
    for (const bool purses : {false, true}) {
        const char* list = purses ? "purse: " : "account: ";
        QTest::addRow("%sa whole code", list) << purses << QVariant(12) << QVariant("Продукты") << "12 - Продукты"
                                              << QVariant(12);
        // The separator stays when the name is null, so the text ends in a space.
        QTest::addRow("%sno name", list) << purses << QVariant(5) << QVariant() << "5 - " << QVariant(5);
        // An entry without a code is still listed, its text starting with the separator, but the
        // item carries no code.
        QTest::addRow("%sa null code", list) << purses << QVariant() << QVariant("Без кода") << " - Без кода"
                                             << QVariant();
        // The fraction is shown with a decimal comma, but the item carries no code, because a
        // carried code is a whole number.
        QTest::addRow("%sa code with a fraction", list) << purses << QVariant(2.5) << QVariant("Полкода")
                                                        << "2,5 - Полкода" << QVariant();
        // What counts is whether the value is whole, not its type: 3.0 stored as a real is shown
        // as 3 and carried as 3.
        QTest::addRow("%sa whole real code", list) << purses << QVariant(3.0) << QVariant("Три") << "3 - Три"
                                                   << QVariant(3);
    }
}

void BooksFiguresTest::listsCarryTheirCodes()
{
    QFETCH(bool, purses);
    QFETCH(QVariant, code);
    QFETCH(QVariant, name);
    QFETCH(QString, text);
    QFETCH(QVariant, carried);
    // Only a real code with a fraction is skipped, and only when a test server is set; the 3.0 row
    // still runs there. QSKIP leaves the function at once, so it stands before any data is
    // created.
    if (!TestData::testServer().isEmpty() && code.typeId() == QMetaType::Double && code.toDouble() != qRound(code.toDouble()))
        QSKIP("the server's code columns are whole numbers: no such code can be stored there");
    TestData data;
    ui::ScriptedDialogService dialogs;
    if (purses)
        data.exec("INSERT INTO Purse_Dict (F0, F1) VALUES (?, ?)", {code, name});
    else
        data.exec("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {code, name});
    data::Opening db;
    const QList<data::ListItem> items = purses ? books::purseList(db) : books::accountList(db);
    // An invalid variant would convert to 0, so validity is tested first to keep "no code" apart
    // from a code of 0.
    const std::optional<qint64> expected =
        carried.isValid() ? std::optional<qint64>(carried.toLongLong()) : std::nullopt;
    // Comparing with a one-element list also proves that the dictionary holds nothing but the row
    // inserted above.
    QCOMPARE(items, (QList<data::ListItem>{{expected, text}}));
    QVERIFY(dialogs.shown().isEmpty());
}

void BooksFiguresTest::monthAndYearListsCarryTheirNumbers()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The bookings are entered with 2007 first and 2006 twice, so the year list has to sort and
    // drop repeats itself.
    data.addBank(QDate(2007, 1, 5), 1);
    data.addBank(QDate(2006, 3, 1), 1);
    data.addBank(QDate(2006, 4, 1), 1);
    // F1 is the date. This row is the only reason 2005 appears in the year list.
    data.exec("INSERT INTO Bank (F1, F2) VALUES (NULL, 7)");
    data::Opening db;
    const QList<data::ListItem> months = books::monthList(db);
    // All twelve months are listed although the dated bookings fall in only three of them, so this
    // list does not depend on the operations.
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first(), (data::ListItem{1, QStringLiteral("1 - Январь")}));
    QCOMPARE(months.last(), (data::ListItem{12, QStringLiteral("12 - Декабрь")}));
    // Operations without a date count as 2005; each year once, oldest first.
    QCOMPARE(books::yearList(db), (QList<data::ListItem>{{2005, QStringLiteral("2005")},
                                                         {2006, QStringLiteral("2006")},
                                                         {2007, QStringLiteral("2007")}}));
    QVERIFY(dialogs.shown().isEmpty());
}

SALDIRO_TEST_MAIN(BooksFiguresTest)
#include "tst_books_figures.moc"
