#pragma once

#include <QString>
#include <QtGlobal>

namespace saldiro::data {

// A currency amount of the analytics tables and reports: a 64-bit count of
// ten-thousandths, shown with four decimals in the locale's format.
class Currency {
public:
    constexpr Currency() = default;
    static constexpr Currency fromTenThousandths(qint64 units) { return Currency(units); }
    // Rounds to the nearest ten-thousandth, halves away from zero.
    static Currency fromDouble(double value);

    constexpr qint64 tenThousandths() const { return units_; }
    double toDouble() const { return static_cast<double>(units_) / 10000.0; }
    QString text() const;  // "1 234,5000" under Russian settings
    // Money as the grids and reports show it: two decimals with digit grouping ("137 500,50"),
    // rounded half away from zero.
    QString moneyText() const;

    friend constexpr bool operator==(Currency a, Currency b) { return a.units_ == b.units_; }
    friend constexpr Currency operator+(Currency a, Currency b) { return Currency(a.units_ + b.units_); }

private:
    constexpr explicit Currency(qint64 units) : units_(units) {}
    qint64 units_ = 0;
};

}  // namespace saldiro::data
