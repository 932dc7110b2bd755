#pragma once
// Money in the books: whole kopecks in a 64-bit integer. The data file keeps amounts as REAL
// roubles; they become Money where a statement reads them and REAL again where one binds them,
// nowhere else. A typed or read number is rounded once, when it becomes Money.

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace saldiro::data {

class Currency;

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromKopecks(qint64 kopecks) { return Money(kopecks); }
    // A number of roubles, rounded to the kopeck with halves towards plus infinity (the rule of
    // every typed amount): 0,005 is 0,01 and -0,005 is 0.
    static Money fromRoubles(double roubles);
    // Money going out, as the size of the negative amount the books keep: the halves of the
    // rule go towards plus infinity for that amount, so 0,125 out is 0,12.
    static Money fromRoublesOut(double roubles) { return -fromRoubles(-roubles); }
    // A stored amount (REAL, or whatever the column holds); null or empty counts as 0.
    static Money fromStored(const QVariant& stored);
    // A typed amount by the program's number rules; nullopt when the text is not a number.
    static std::optional<Money> fromText(const QString& text);

    constexpr qint64 kopecks() const { return kopecks_; }
    // What a REAL column stores: kopecks / 100.
    double roubles() const { return static_cast<double>(kopecks_) / 100.0; }
    QVariant stored() const { return roubles(); }
    // The analytics' and reports' figure of the same amount.
    Currency currency() const;

    // The shortest form, no grouping, the locale's decimal separator: "1234,5", "0", "-12".
    QString text() const;
    // As the grids and reports show money: two decimals with digit grouping ("137 500,50").
    QString groupedText() const;

    constexpr bool isZero() const { return kopecks_ == 0; }
    constexpr bool isNegative() const { return kopecks_ < 0; }

    constexpr Money operator-() const { return Money(-kopecks_); }
    constexpr Money& operator+=(Money other) { kopecks_ += other.kopecks_; return *this; }
    constexpr Money& operator-=(Money other) { kopecks_ -= other.kopecks_; return *this; }
    friend constexpr Money operator+(Money a, Money b) { return Money(a.kopecks_ + b.kopecks_); }
    friend constexpr Money operator-(Money a, Money b) { return Money(a.kopecks_ - b.kopecks_); }
    friend constexpr bool operator==(Money a, Money b) = default;
    friend constexpr std::strong_ordering operator<=>(Money a, Money b) = default;

private:
    constexpr explicit Money(qint64 kopecks) : kopecks_(kopecks) {}
    qint64 kopecks_ = 0;
};

}  // namespace saldiro::data

Q_DECLARE_METATYPE(saldiro::data::Money)
