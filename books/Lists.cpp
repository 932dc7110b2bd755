#include "Lists.h"

#include "data/Opening.h"
#include "data/Values.h"

namespace saldiro::books {
namespace {

QStringList codeNameItems(const data::Opening& db, std::string_view sql)
{
    QStringList items;
    data::Statement rows = db.select(sql);
    while (rows.next())
        items << data::CodeNameItem(rows.value("F0"), rows.value("F1"));
    return items;
}

}  // namespace

QStringList accountItems(const data::Opening& db)
{
    return codeNameItems(db, "SELECT F0, F1 FROM Bills_Dict ORDER BY F0");
}

QStringList purseItems(const data::Opening& db)
{
    return codeNameItems(db, "SELECT F0, F1 FROM Purse_Dict ORDER BY F0");
}

QStringList monthItems(const data::Opening& db)
{
    return codeNameItems(db, "SELECT F0, F1 FROM Mon ORDER BY F0");
}

QStringList yearTexts(const data::Opening& db)
{
    QStringList years;
    data::Statement rows = db.select(
        "SELECT DatePart ('yyyy', F1) As Yer FROM Bank GROUP BY DatePart ('yyyy', F1) "
        "ORDER By DatePart ('yyyy', F1)");
    while (rows.next()) {
        const QVariant year = rows.value("Yer");
        const QString text = year.isNull() ? QString() : year.toString();
        years << (text.isEmpty() ? QStringLiteral("2005") : text);
    }
    return years;
}

}  // namespace saldiro::books
