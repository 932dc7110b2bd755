#include "Period.h"

#include "data/Clock.h"
#include "data/Values.h"

#include <QDate>

#include <limits>

namespace saldiro::books {
namespace {

// Stored dates have four-digit years; a range past the year 9999 ends after every such date.
QString dayText(int year, int month)
{
    if (year > 9999)
        return QStringLiteral("9999-99");
    return QStringLiteral("%1-%2-01").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

}  // namespace

Period analysisPeriod(std::optional<qint64> month, std::optional<qint64> year)
{
    const QDate today = data::today();
    Period period{today.month(), today.year()};
    // A code that no int holds is no month or year: it must not wrap round to one.
    const auto fits = [](qint64 code) {
        return code >= std::numeric_limits<int>::min() && code <= std::numeric_limits<int>::max();
    };
    if (month && fits(*month))
        period.month = static_cast<int>(*month);
    if (year && fits(*year))
        period.year = static_cast<int>(*year);
    return period;
}

Period analysisPeriod(const QString& monthText, const QString& yearText)
{
    bool ok = false;
    const int year = yearText.trimmed().toInt(&ok);
    return analysisPeriod(data::codeOf(monthText), ok ? std::optional<qint64>(year) : std::nullopt);
}

Period previousMonth(const Period& month)
{
    return month.month == 1 ? Period{12, month.year - 1} : Period{month.month - 1, month.year};
}

DateRange monthRange(const Period& period)
{
    const int next = period.month % 12 + 1;
    return {dayText(period.year, period.month), dayText(period.month == 12 ? period.year + 1 : period.year, next)};
}

DateRange yearRange(int year)
{
    return {dayText(year, 1), dayText(year + 1, 1)};
}

QString reportPeriodText(const Period& period)
{
    return QStringLiteral("%1.%2").arg(period.month, 2, 10, QLatin1Char('0')).arg(period.year);
}

}  // namespace saldiro::books
