/*
 * Amounts are split into whole and fraction by integer arithmetic, so formatting adds no
 * floating-point error.
 */
#include "Currency.h"

#include <QLocale>

#include <cstdlib>

#include <cmath>

namespace saldiro::data {

Currency Currency::fromDouble(double value)
{
    return Currency(static_cast<qint64>(std::llround(value * 10000.0)));
}

QString Currency::text() const
{
    const QLocale locale;
    const qint64 whole = units_ / 10000;
    const qint64 fraction = std::llabs(units_ % 10000);
    QString text = locale.toString(whole);
    // Division drops the sign between -1 and 0: -5000 units give whole 0, so the minus is put
    // back.
    if (units_ < 0 && whole == 0)
        text.prepend(locale.negativeSign());
    return text + locale.decimalPoint() + QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
}

QString Currency::moneyText() const
{
    // 12350 units give 12400 / 100 = 124 cents; -40 give -90 / 100 = 0, without a minus.
    const qint64 cents = (units_ >= 0 ? units_ + 50 : units_ - 50) / 100;
    const QLocale locale;
    const qint64 whole = cents / 100;
    QString text = locale.toString(whole);
    if (cents < 0 && whole == 0)
        text.prepend(locale.negativeSign());
    return text + locale.decimalPoint() + QStringLiteral("%1").arg(std::llabs(cents % 100), 2, 10, QLatin1Char('0'));
}

}  // namespace saldiro::data
