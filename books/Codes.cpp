#include "Codes.h"

#include "Rows.h"

namespace saldiro::books {
namespace {

// The new-code rule: one more than the highest code the query finds; 1 when it finds none.
qint64 oneMoreThanHighest(const data::Opening& db, std::string_view highestCodeSql)
{
    const std::optional<QVariant> highest = lastValue(db, highestCodeSql);
    return highest && !highest->isNull() ? highest->toLongLong() + 1 : 1;
}

}  // namespace

qint64 nextPurseCode(const data::Opening& db)
{
    // Bills.F6 has an index: the maximum costs nothing.
    return oneMoreThanHighest(db, "SELECT MAX(C) FROM (SELECT MAX(F0) AS C FROM Purse_Dict UNION ALL "
                                  "SELECT MAX(F0) FROM Purse UNION ALL SELECT MAX(F6) FROM Bills) AS Codes");
}

qint64 nextAccountCode(const data::Opening& db)
{
    return oneMoreThanHighest(db, "SELECT MAX(C) FROM (SELECT MAX(F0) AS C FROM Bills_Dict UNION ALL "
                                  "SELECT MAX(F2) FROM Bills) AS Codes");
}

}  // namespace saldiro::books
