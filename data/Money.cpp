#include "Money.h"

#include "Currency.h"
#include "Values.h"

#include <cmath>

namespace saldiro::data {

Money Money::fromRoubles(double roubles)
{
    // The same floor(x * 100 + 0.5) as every typed amount has always had, so a stored amount
    // reads back as the kopecks it was typed as.
    return Money(static_cast<qint64>(std::floor(roubles * 100.0 + 0.5)));
}

Money Money::fromStored(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return Money();
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Money(stored.toLongLong() * 100);
    default:
        return fromRoubles(stored.toDouble());
    }
}

std::optional<Money> Money::fromText(const QString& text)
{
    const std::optional<double> number = numberOf(text);
    if (!number)
        return std::nullopt;
    return fromRoubles(*number);
}

Currency Money::currency() const
{
    return Currency::fromTenThousandths(kopecks_ * 100);
}

QString Money::text() const
{
    return numberText(roubles());
}

QString Money::groupedText() const
{
    return currency().moneyText();
}

}  // namespace saldiro::data
