#pragma once
// Amounts of the tests as they read: 1000_rub, 99.99_rub, -15_rub. A fractional literal is
// rounded to the kopeck as a typed amount is.

#include "data/Money.h"

#include <QString>
#include <QTest>

namespace saldiro::testing {

constexpr data::Money operator""_rub(unsigned long long roubles)
{
    return data::Money::fromKopecks(static_cast<qint64>(roubles) * 100);
}

inline data::Money operator""_rub(long double roubles)
{
    return data::Money::fromRoubles(static_cast<double>(roubles));
}

}  // namespace saldiro::testing

namespace saldiro::data {

// What QCOMPARE prints of an amount that differs: its kopecks.
inline char* toString(const Money& money)
{
    return QTest::toString(QString::number(money.kopecks()) + QStringLiteral(" коп."));
}

}  // namespace saldiro::data
