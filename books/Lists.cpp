#include "Lists.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <cmath>

namespace saldiro::books {
namespace {

// The code as the item's text shows it: a whole number, or none (a null code, or one with a
// fraction, which no code-name item names).
std::optional<qint64> codeOf(const QVariant& code)
{
    if (code.isNull() || !code.isValid())
        return std::nullopt;
    const double number = code.toDouble();
    if (number != std::floor(number))
        return std::nullopt;
    return code.toLongLong();
}

QList<data::ListItem> codeNameList(const data::Opening& db, std::string_view sql)
{
    QList<data::ListItem> items;
    data::Statement rows = db.select(sql);
    while (rows.next()) {
        const QVariant code = rows.value("F0");
        items.append({codeOf(code), data::codeNameItem(code, rows.value("F1"))});
    }
    return items;
}

}  // namespace

QList<data::ListItem> accountList(const data::Opening& db)
{
    return codeNameList(db, "SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
}

QList<data::ListItem> purseList(const data::Opening& db)
{
    return codeNameList(db, "SELECT F0, F1 FROM Purse_Dict ORDER BY F0");
}

QList<data::ListItem> monthList(const data::Opening& db)
{
    return codeNameList(db, "SELECT F0, F1 FROM Mon ORDER BY F0");
}

QList<data::ListItem> yearList(const data::Opening& db)
{
    QList<data::ListItem> years;
    data::Statement rows = db.select(
        "SELECT DatePart ('yyyy', F1) As Yer FROM Bank GROUP BY DatePart ('yyyy', F1) "
        "ORDER By DatePart ('yyyy', F1) IS NOT NULL, DatePart ('yyyy', F1)");  // no date first, on every engine
    while (rows.next()) {
        const QVariant year = rows.value("Yer");
        if (year.isNull())
            years.append({2005, QStringLiteral("2005")});
        else
            years.append({year.toLongLong(), QString::number(year.toLongLong())});
    }
    return years;
}

}  // namespace saldiro::books
