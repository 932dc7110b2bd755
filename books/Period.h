#pragma once
// The analysis period of the analytics window: the month and year chosen in its lists, the
// current ones where a list has no choice yet.

#include <QString>

namespace saldiro::books {

struct Period {
    int month = 0;  // 1 to 12
    int year = 0;
};

// From the texts of the month list (a code-name item) and the year list.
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
