/*
 * Keeps budget figures per account, either for one month or for every month, and sets them against
 * the expenses in Bills. The changing functions check the account and write through a Recording.
 * The reading ones collect rows into StoredFigures by account, first the figures and then the
 * spent sums, and fillMonths turns those into months, each building on the one before when the
 * account carries its rest over. Carrying starts afresh each January. budgetPassedBy and
 * budgetRests take shorter ways where the full computation is not needed.
 */
#include "Budget.h"

#include "Accounts.h"
#include "Recording.h"
#include "Rows.h"

#include "data/Opening.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace saldiro::books {
namespace {

// Budget.F1: year * 100 + month, 0 for every month.
qint64 monthKey(const std::optional<BudgetMonth>& month)
{
    // March 2024 gives 202403. No real month gives 0, so the every-month row never clashes with a
    // month's own; readFigures takes the key apart again with / 100 and % 100.
    return month ? month->year * 100 + month->month : 0;
}

QString isoDate(int year, int month, int day)
{
    // Years, months and days are zero-padded, so comparing these texts in SQL orders them as
    // dates.
    return QDate(year, month, day).toString(Qt::ISODate);
}

// The first day after the month: the end of a half-open date range.
QString dayAfter(int year, int month)
{
    // December 2024 ends at 2025-01-01, November 2024 at 2024-12-01.
    return month == 12 ? isoDate(year + 1, 1, 1) : isoDate(year, month + 1, 1);
}

QString slotText(const BudgetSlot& slot)
{
    if (!slot.month)
        return QStringLiteral("каждый месяц");
    return QStringLiteral("%1 %2").arg(budgetMonthName(slot.month->month)).arg(slot.month->year);
}

// What the rows of one account say for a year.
struct StoredFigures {
    // An unset figure means there is no row; a stored zero is still a budget, one of nothing.
    std::optional<data::Money> everyMonth;
    std::array<std::optional<data::Money>, 12> own;
    bool carryOver = false;
    std::array<data::Money, 12> spent;
};

// The months up to `lastMonth`: the figure that holds, and what the month before left over.
void fillMonths(const StoredFigures& stored, int lastMonth, std::array<MonthFigure, 12>& months)
{
    // The months must be filled in order, because each reads the finished figure of the one
    // before. With 1000 for January and 700 spent, February gets 300 carried; if refunds bring
    // January's spending to -200, the rest is 1200 but only 1000 comes over. Months after
    // lastMonth keep their defaults.
    for (int m = 0; m < lastMonth; ++m) {
        MonthFigure& figure = months[static_cast<size_t>(m)];
        figure.spent = stored.spent[static_cast<size_t>(m)];
        const std::optional<data::Money>& own = stored.own[static_cast<size_t>(m)];
        figure.ownFigure = own.has_value();
        // A month's own figure replaces the every-month one rather than adding to it, even when it
        // is zero.
        const std::optional<data::Money> holding = own ? own : stored.everyMonth;
        figure.hasBudget = holding.has_value();
        figure.figure = holding.value_or(data::Money());
        if (figure.hasBudget && stored.carryOver && m > 0) {
            const MonthFigure& before = months[static_cast<size_t>(m - 1)];
            // What was not spent of the budget: never more than the budget itself, so a
            // refund beyond the month's spending makes no budget of its own.
            if (before.hasBudget && before.left() > data::Money())
                figure.carried = std::min(before.left(), before.budget());
        }
    }
}

// Reads the budget rows (`where` picks the accounts) into `figures`, by account.
void readFigures(const data::Opening& db, int year, std::string_view sql, std::initializer_list<QVariant> params,
                 QHash<qint64, StoredFigures>& figures)
{
    // The query must give account, month key, amount and carry-over flag in this order.
    data::Statement st = db.select(sql, params);
    while (st.next()) {
        StoredFigures& stored = figures[st.value(0).toLongLong()];
        const qint64 key = st.value(1).toLongLong();
        const data::Money amount = st.money(2);
        // For 2024 the key 202403 lands at index 2. A key of another year or with an impossible
        // month sets no figure, which also keeps the index within the array.
        if (key == 0)
            stored.everyMonth = amount;
        else if (key / 100 == year && key % 100 >= 1 && key % 100 <= 12)
            stored.own[static_cast<size_t>(key % 100 - 1)] = amount;
        // One row with the flag is enough. It is seen only if the query reads that row, which is
        // why the flag is kept on all the rows of an account.
        stored.carryOver = stored.carryOver || st.value(3).toLongLong() != 0;
    }
}

// Adds the spent sums (account, month, sum) of the query to `figures`.
void readSpent(const data::Opening& db, std::string_view sql, std::initializer_list<QVariant> params,
               QHash<qint64, StoredFigures>& figures)
{
    data::Statement st = db.select(sql, params);
    while (st.next()) {
        // The month comes as text such as "03"; text that is no number gives 0 and is skipped. The
        // sum is assigned, not added, so the query must group to one row per account and month,
        // within a single year. Accounts without a budget get an entry here too.
        const int month = st.value(1).toString().toInt();
        if (month >= 1 && month <= 12)
            figures[st.value(0).toLongLong()].spent[static_cast<size_t>(month - 1)] = st.money(2);
    }
}

bool anyCarryOver(const QHash<qint64, StoredFigures>& figures)
{
    return std::any_of(figures.cbegin(), figures.cend(), [](const StoredFigures& f) { return f.carryOver; });
}

bool accountCarriesOver(const data::Opening& db, qint64 account)
{
    // An account without budget rows gives false.
    return lastValue(db, "SELECT max(F3) FROM Budget WHERE F0 = ?", {account}).value_or(0).toLongLong() != 0;
}

}  // namespace

BudgetChange setBudget(const data::Opening& db, const BudgetSlot& slot, data::Money amount)
{
    // Zero is accepted: it is a budget that the first expense passes.
    if (amount.isNegative())
        return BudgetChange::Negative;
    if (!accountExists(db, slot.account))
        return BudgetChange::Gone;
    const qint64 key = monthKey(slot.month);
    const QString description = QStringLiteral("Бюджет счета %1 (%2) — %3")
                                    .arg(accountName(db, slot.account), slotText(slot), amount.groupedText());
    const Recording recording(db, description);
    // An update changes the amount alone and leaves the flag in F3. A new row takes the flag over
    // from the account's other rows: with carry-over set only on rows of 2023, a first row for
    // 2024 holding 0 would make that year read as not carried.
    if (lastValue(db, "SELECT F2 FROM Budget WHERE F0 = ? AND F1 = ?", {slot.account, key}))
        recording.update("Budget", "F2 = ?", {QVariant::fromValue(amount)}, "F0 = ? AND F1 = ?", {slot.account, key});
    else
        recording.insert("Budget", "F0, F1, F2, F3",
                         {slot.account, key, QVariant::fromValue(amount), accountCarriesOver(db, slot.account) ? 1 : 0});
    return BudgetChange::Done;
}

BudgetChange removeBudget(const data::Opening& db, const BudgetSlot& slot)
{
    if (!accountExists(db, slot.account))
        return BudgetChange::Gone;
    // Taking away a month's own row lets the every-month figure hold again. The carry-over flag
    // lives on the rows, so it goes with the last of them. Done is returned also when there was no
    // such row.
    const qint64 key = monthKey(slot.month);
    const Recording recording(
        db, QStringLiteral("Бюджет счета %1 (%2) снят").arg(accountName(db, slot.account), slotText(slot)));
    recording.remove("Budget", "F0 = ? AND F1 = ?", {slot.account, key});
    return BudgetChange::Done;
}

BudgetChange setCarryOver(const data::Opening& db, qint64 account, bool carryOver)
{
    if (!accountExists(db, account))
        return BudgetChange::Gone;
    const Recording recording(db, (carryOver ? QStringLiteral("Перенос остатка бюджета счета %1")
                                             : QStringLiteral("Без переноса остатка бюджета счета %1"))
                                      .arg(accountName(db, account)));
    // Rows that already hold the wanted flag are left out of the update. An account without budget
    // rows has nowhere to keep the flag, so nothing is stored for it.
    recording.update("Budget", "F3 = ?", {carryOver ? 1 : 0}, "F0 = ? AND F3 <> ?", {account, carryOver ? 1 : 0});
    return BudgetChange::Done;
}

bool BudgetLine::hasYearBudget() const
{
    return std::any_of(months.cbegin(), months.cend(), [](const MonthFigure& m) { return m.hasBudget; });
}

data::Money BudgetLine::yearBudget() const
{
    data::Money sum;
    // Adds the figures without what was carried, since that money was already counted in its own
    // month: 1000 in January and 1000 in February with 300 carried make 2000, not 2300.
    for (const MonthFigure& m : months)
        sum += m.hasBudget ? m.figure : data::Money();
    return sum;
}

data::Money BudgetLine::yearSpent() const
{
    data::Money sum;
    // Months without a budget count here as well.
    for (const MonthFigure& m : months)
        sum += m.spent;
    return sum;
}

QList<BudgetLine> budgetLines(const data::Opening& db, int year, int lastMonth)
{
    // The value is used as an array bound and in dates, so 0 becomes 1 and 13 becomes 12.
    lastMonth = std::clamp(lastMonth, 1, 12);
    QHash<qint64, StoredFigures> figures;
    readFigures(db, year, "SELECT F0, F1, F2, F3 FROM Budget WHERE F1 = 0 OR (F1 >= ? AND F1 <= ?)",
                {year * 100 + 1, year * 100 + 12}, figures);
    // Without carry-over a month needs only its own expenses; with it, the months before too.
    const int firstMonth = lastMonth == 12 || anyCarryOver(figures) ? 1 : lastMonth;
    // When a single month is read, the earlier months of every line keep a spent sum of zero, so
    // yearSpent() covers the whole year only with lastMonth 12.
    readSpent(db,
              "SELECT F2, substr(F1, 6, 2), SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ? "
              "GROUP BY F2, substr(F1, 6, 2)",
              {isoDate(year, firstMonth, 1), dayAfter(year, lastMonth)}, figures);
    QList<BudgetLine> lines;
    // The account list decides the lines: an account with neither budget nor expenses still gets
    // one, and figures of an account missing from Bills_Dict are dropped.
    data::Statement accounts = db.select("SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
    while (accounts.next()) {
        BudgetLine line;
        line.account = accounts.value(0).toLongLong();
        line.name = accounts.value(1).toString();
        const StoredFigures stored = figures.value(line.account);
        line.everyMonth = stored.everyMonth;
        line.carryOver = stored.carryOver;
        fillMonths(stored, lastMonth, line.months);
        lines.append(line);
    }
    return lines;
}

BudgetTotals budgetTotals(const QList<BudgetLine>& lines, int month)
{
    BudgetTotals totals;
    for (const BudgetLine& line : lines) {
        // Month 0 stands for the whole year. An account without a budget in the period is left out
        // together with its spending, so both totals speak of the same accounts. A month's total
        // includes what was carried into it, the year's does not.
        if (month == 0 && line.hasYearBudget()) {
            totals.budget += line.yearBudget();
            totals.spent += line.yearSpent();
        } else if (month != 0 && line.in(month).hasBudget) {
            totals.budget += line.in(month).budget();
            totals.spent += line.in(month).spent;
        }
    }
    return totals;
}

MonthFigure accountMonth(const data::Opening& db, qint64 account, const BudgetMonth& month)
{
    QHash<qint64, StoredFigures> figures;
    // The month must be 1 to 12, as it indexes the arrays below. Rows of later months are not
    // read, so a flag found only there has no effect.
    readFigures(db, month.year, "SELECT F0, F1, F2, F3 FROM Budget WHERE F0 = ? AND (F1 = 0 OR (F1 >= ? AND F1 <= ?))",
                {account, month.year * 100 + 1, month.year * 100 + month.month}, figures);
    // Without carry-over the earlier months cannot change the result, so their expenses are not
    // summed.
    const int firstMonth = figures.value(account).carryOver ? 1 : month.month;
    // One sum per month, each a range of Bills_Account_Date (F2, F1, F3) read from the index
    // alone: cheaper than one grouped statement, which sorts the rows of the months.
    StoredFigures& stored = figures[account];
    for (int m = firstMonth; m <= month.month; ++m) {
        data::Statement st = db.select("SELECT SUM(F3) FROM Bills WHERE F2 = ? AND F1 >= ? AND F1 < ?",
                                       {account, isoDate(month.year, m, 1), dayAfter(month.year, m)});
        if (st.next())
            stored.spent[static_cast<size_t>(m - 1)] = st.money(0);
    }
    std::array<MonthFigure, 12> months;
    fillMonths(figures[account], month.month, months);
    return months[static_cast<size_t>(month.month - 1)];
}

std::optional<BudgetPassed> budgetPassedBy(const data::Opening& db, qint64 account, const BudgetMonth& month,
                                           data::Money amount)
{
    // The expense must be in Bills already, because the sum before it is found by subtraction.
    // With a budget of 1000 and 1100 spent after an expense of 200, 900 was spent before, so this
    // expense passed the budget by 100. With 1300 spent it was passed earlier, and nothing is
    // reported.
    if (amount.isNegative())
        return std::nullopt;
    QHash<qint64, StoredFigures> figures;
    readFigures(db, month.year, "SELECT F0, F1, F2, F3 FROM Budget WHERE F0 = ? AND (F1 = 0 OR (F1 >= ? AND F1 <= ?))",
                {account, month.year * 100 + 1, month.year * 100 + month.month}, figures);
    const StoredFigures stored = figures.value(account);
    // Takes the month as 1 to 12, and follows the same choice as fillMonths: the own figure first,
    // then the every-month one.
    const auto holding = [&](int m) {
        const std::optional<data::Money>& own = stored.own[static_cast<size_t>(m - 1)];
        return own ? own : stored.everyMonth;
    };
    const std::optional<data::Money> figure = holding(month.month);
    if (!figure)
        return std::nullopt;
    data::Money spent;
    if (data::Statement st = db.select("SELECT SUM(F3) FROM Bills WHERE F2 = ? AND F1 >= ? AND F1 < ?",
                                       {account, isoDate(month.year, month.month, 1), dayAfter(month.year, month.month)});
        st.next())
        spent = st.money(0);
    // What was carried is never below nothing: within the figure alone nothing is passed.
    if (spent <= *figure)
        return std::nullopt;
    const data::Money before = spent - amount;
    data::Money budget = *figure;
    if (stored.carryOver && month.month > 1 && holding(month.month - 1)) {
        // A month carries at most its budget, so at most the figures of the unbroken months
        // before can have come over: past that, the budget was passed before this expense.
        data::Money most;
        // Stops at the first month without a figure, since nothing is carried across such a gap.
        // For March with 1000 in each month this gives 2000: more than 3000 spent before the
        // expense settles the answer without summing the earlier months.
        for (int m = month.month - 1; m >= 1 && holding(m); --m)
            most += *holding(m);
        if (before > *figure + most)
            return std::nullopt;
        budget = accountMonth(db, account, month).budget();
    }
    // Spending exactly the budget does not pass it, neither before the expense nor after.
    if (before > budget || spent <= budget)
        return std::nullopt;
    return BudgetPassed{accountName(db, account), month, spent - budget};
}

data::Money budgetRest(const data::Opening& db, const BudgetMonth& month)
{
    data::Money rest;
    // Only positive rests are added, so one account's overspending does not eat another's rest:
    // 300 and -100 left give 300.
    for (const BudgetLine& line : budgetLines(db, month.year, month.month)) {
        const MonthFigure& figure = line.in(month.month);
        if (figure.hasBudget && figure.left() > data::Money())
            rest += figure.left();
    }
    return rest;
}

QList<QHash<qint64, data::Money>> budgetRests(const data::Opening& db, const BudgetMonth& first, int count)
{
    // One map per month, the first month at index 0, holding only accounts with something left.
    QList<QHash<qint64, data::Money>> rests;
    if (count <= 0)
        return rests;
    // The first month account by account, on each one's own index: only the accounts that have
    // a budget are read, and a file without budgets reads no expense at all.
    QHash<qint64, data::Money> firstRest;
    data::Statement accounts = db.select("SELECT DISTINCT F0 FROM Budget WHERE F1 = 0 OR (F1 >= ? AND F1 <= ?)",
                                         {first.year * 100 + 1, first.year * 100 + first.month});
    QList<qint64> budgeted;
    while (accounts.next())
        budgeted.append(accounts.value(0).toLongLong());
    // accountMonth brings in what was carried into the first month; the later months below are
    // reckoned from their own figures alone.
    for (qint64 account : budgeted) {
        const MonthFigure figure = accountMonth(db, account, first);
        if (figure.hasBudget && figure.left() > data::Money())
            firstRest.insert(account, figure.left());
    }
    rests.append(firstRest);
    // The later months, year by year: their figures and what is entered for them already.
    QDate month = QDate(first.year, first.month, 1).addMonths(1);
    // The end is exclusive. From November 2024 with a count of 4 it is 2025-03-01: the loop takes
    // December 2024 in one pass, then January and February 2025 in the next. An end in January
    // never yields month 0, because the loop has stopped by then.
    const QDate end = QDate(first.year, first.month, 1).addMonths(count);
    while (month < end) {
        const int year = month.year();
        const int lastMonth = end.year() == year ? end.month() - 1 : 12;
        QHash<qint64, StoredFigures> figures;
        readFigures(db, year, "SELECT F0, F1, F2, F3 FROM Budget WHERE F1 = 0 OR (F1 >= ? AND F1 <= ?)",
                    {year * 100 + month.month(), year * 100 + lastMonth}, figures);
        // Without figures the expenses are not read, but the loop below still appends an empty map
        // for each month, so the positions in the list hold.
        if (!figures.isEmpty())
            readSpent(db,
                      "SELECT F2, substr(F1, 6, 2), SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ? "
                      "GROUP BY F2, substr(F1, 6, 2)",
                      {isoDate(year, month.month(), 1), dayAfter(year, lastMonth)}, figures);
        for (int m = month.month(); m <= lastMonth; ++m) {
            QHash<qint64, data::Money> rest;
            for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
                const std::optional<data::Money>& own = it->own[static_cast<size_t>(m - 1)];
                const std::optional<data::Money> holding = own ? own : it->everyMonth;
                const data::Money left = holding.value_or(data::Money()) - it->spent[static_cast<size_t>(m - 1)];
                // readSpent may have added accounts that have no budget; they are dropped by the
                // missing figure.
                if (holding && left > data::Money())
                    rest.insert(it.key(), left);
            }
            rests.append(rest);
        }
        month = QDate(year + 1, 1, 1);
    }
    return rests;
}

bool accountHasBudget(const data::Opening& db, qint64 account)
{
    // Counts rows of any year, and one with a zero amount too.
    return lastValue(db, "SELECT count(*) FROM Budget WHERE F0 = ?", {account}).value_or(0).toLongLong() > 0;
}

QString budgetMonthName(int month)
{
    static const std::array<const char*, 12> names{"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                                   "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
    // A month outside 1 to 12 gives an empty text instead of reading past the array.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[static_cast<size_t>(month - 1)]) : QString();
}

}  // namespace saldiro::books
