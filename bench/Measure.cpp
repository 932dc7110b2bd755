/*
 * Turns finished timings into rows of text and prints them as one Markdown table. Numbers are
 * formatted and judged when a row is added, so printing just joins strings in the order the rows
 * came.
 */
#include "Measure.h"

#include <cstdio>

namespace saldiro::bench {
namespace {

QString amount(double value, const QString& unit)
{
    // Keeps about three significant digits: 123.4 gives "123", 12.34 "12.3", 1.234 "1.23" and
    // 0.1234 "0.123".
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    return QString::number(value, 'f', decimals) + ' ' + unit;
}

QString limitText(double target)
{
    return target > 0 ? QStringLiteral("≤ ") + QString::number(target) : QStringLiteral("—");
}

}  // namespace

void Table::ratio(const QString& figure, double measured, double baseline, double target, const QString& unit)
{
    // A zero baseline yields ratio 0 instead of a division by zero.
    const double r = baseline > 0 ? measured / baseline : 0;
    // The verdict compares the unrounded ratio: 2.004 against a target of 2 prints as "2.00" and
    // is still "MISSED". Ratios under 0.1 get four decimals, so 0.0123 keeps its digits.
    rows_.push_back({figure, amount(measured, unit), amount(baseline, unit), QString::number(r, 'f', r < 0.1 ? 4 : 2),
                     limitText(target),
                     target > 0 ? (r <= target ? QStringLiteral("met") : QStringLiteral("MISSED")) : QString()});
}

void Table::value(const QString& figure, double v, const QString& unit, double limit)
{
    // A value equal to its limit counts as met.
    rows_.push_back({figure, amount(v, unit), QStringLiteral("—"), QStringLiteral("—"), limitText(limit) + ' ' + unit,
                     v <= limit ? QStringLiteral("met") : QStringLiteral("MISSED")});
}

void Table::missing(const QString& figure, const QString& why, const QString& target)
{
    rows_.push_back({figure, why, QStringLiteral("—"), QStringLiteral("—"), target, QString()});
}

QString Table::markdown() const
{
    QString out = QStringLiteral("| figure | measured | baseline | ratio | target | |\n|---|---|---|---|---|---|\n");
    for (const Row& r : rows_)
        out += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                   .arg(r.figure, r.measured, r.baseline, r.ratio, r.target, r.verdict);
    return out;
}

void Table::print() const
{
    std::fputs(markdown().toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace saldiro::bench
