#include "Sums.h"

#include "data/Opening.h"

namespace saldiro::books {
namespace {

data::Money sumOf(const data::Opening& db, std::string_view sql, const DateRange& range)
{
    data::Statement st = db.select(sql, {range.from, range.to});
    // A sum over no rows is null and counts as 0.
    if (!st.next() || st.isNull(0))
        return data::Money();
    // The REAL sum carries noise below the kopeck: rounded once, here.
    return st.money(0);
}

}  // namespace

data::Money bankSum(const data::Opening& db, const DateRange& range)
{
    return sumOf(db, "SELECT SUM(F2) FROM Bank WHERE F1 >= ? AND F1 < ?", range);
}

data::Money expenseSum(const data::Opening& db, const DateRange& range)
{
    return sumOf(db, "SELECT SUM(F3) FROM Bills WHERE F1 >= ? AND F1 < ?", range);
}

}  // namespace saldiro::books
