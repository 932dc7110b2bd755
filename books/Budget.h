#pragma once
// Budgets by expense account (table Budget). An account has a figure for every month, and may
// have a month's own figure, which holds for that month instead. With carry-over, what was not
// spent of a month's budget (at most that budget) is added to the next month's, within the
// calendar year (January starts afresh). A year's budget is the sum of its twelve monthly figures; carried money only
// moves between months, so it is not counted twice.

#include "data/Money.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

// A month of a year; month 1..12.
struct BudgetMonth {
    int year = 0;
    int month = 0;
    friend bool operator==(const BudgetMonth&, const BudgetMonth&) = default;
};

// Which figure a change is about: the every-month one, or the month's own.
struct BudgetSlot {
    qint64 account = 0;
    std::optional<BudgetMonth> month;  // nullopt: every month
};

// An account no longer in the register gets no budget; a negative figure is refused.
enum class BudgetChange { Done, Gone, Negative };

// Stores the figure of the slot (a new one or a changed one). A new figure takes the account's
// carry-over setting.
BudgetChange setBudget(const data::Opening& db, const BudgetSlot& slot, data::Money amount);
// Removes the figure of the slot: a month without its own figure has the every-month one again.
BudgetChange removeBudget(const data::Opening& db, const BudgetSlot& slot);
// Carry-over is the account's: it holds for every figure of it (an account without a figure
// has nothing to carry; its first figure starts without).
BudgetChange setCarryOver(const data::Opening& db, qint64 account, bool carryOver);

// One account in one month.
struct MonthFigure {
    bool hasBudget = false;      // a figure holds for the month
    bool ownFigure = false;      // the month's own rather than the every-month one
    data::Money figure;          // the figure that holds
    data::Money carried;         // what the month before left over (with carry-over)
    data::Money spent;
    data::Money budget() const { return figure + carried; }
    data::Money left() const { return budget() - spent; }
};

struct BudgetLine {
    qint64 account = 0;
    QString name;
    std::optional<data::Money> everyMonth;  // the stored every-month figure
    bool carryOver = false;
    std::array<MonthFigure, 12> months;     // January .. December of the year read

    const MonthFigure& in(int month) const { return months[static_cast<size_t>(month - 1)]; }
    bool hasYearBudget() const;
    data::Money yearBudget() const;  // the twelve figures
    data::Money yearSpent() const;
};

struct BudgetTotals {
    data::Money budget;
    data::Money spent;
    data::Money left() const { return budget - spent; }
};

// Every account of the register, by code, with its figures of `year` up to `lastMonth`
// (12: the whole year; later months stay empty).
QList<BudgetLine> budgetLines(const data::Opening& db, int year, int lastMonth = 12);
// The totals of the accounts that have a budget for the month (0: for the year).
BudgetTotals budgetTotals(const QList<BudgetLine>& lines, int month);

// The figures of one account in one month; read with the account's own index only.
MonthFigure accountMonth(const data::Opening& db, qint64 account, const BudgetMonth& month);

// An expense that took its account past the month's budget: the budget was not passed before it
// and is after it. `amount` is the expense as stored, already counted in the books.
struct BudgetPassed {
    QString accountName;
    BudgetMonth month;
    data::Money over;  // spent beyond the budget
};
std::optional<BudgetPassed> budgetPassedBy(const data::Opening& db, qint64 account, const BudgetMonth& month,
                                           data::Money amount);

// What the budgets of the month still expect to be spent: the sum of what is left of each
// account's budget, an overspent account counting 0 (for a forecast of the month).
data::Money budgetRest(const data::Opening& db, const BudgetMonth& month);

// What each account's budget still expects to be spent in `count` months from `first` on, by
// account (accounts with nothing left are absent). The first month counts what was carried into
// it; the later ones count their own figure only, since the rest before them is taken as spent.
QList<QHash<qint64, data::Money>> budgetRests(const data::Opening& db, const BudgetMonth& first, int count);

// Whether the account has any budget figure (its deletion takes them).
bool accountHasBudget(const data::Opening& db, qint64 account);

// The month as its budget names it: "март".
QString budgetMonthName(int month);

}  // namespace saldiro::books
