#pragma once
// The analysis period of the analytics window: the month and year chosen in its lists, the
// current ones where a list has no choice yet.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace saldiro::books {

struct Period {
    int month = 0;  // 1 to 12
    int year = 0;
};

// From the codes chosen in the month list and the year list; nullopt where a list has none.
Period analysisPeriod(std::optional<qint64> month, std::optional<qint64> year);
// The same from the lists' texts (a code-name item and a year).
Period analysisPeriod(const QString& monthText, const QString& yearText);

// A half-open range of stored ISO dates, for "F1 >= ? AND F1 < ?": the sums and lists read
// the covering date indexes instead of every row.
struct DateRange {
    QString from;
    QString to;
};
DateRange monthRange(const Period& period);
// The month before `month`: January gives December of the year before.
Period previousMonth(const Period& month);
DateRange yearRange(int year);

// The period as the reports print it: 03.2005.
QString reportPeriodText(const Period& period);

}  // namespace saldiro::books
