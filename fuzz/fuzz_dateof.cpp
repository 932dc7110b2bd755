// Reading operation dates: any text either is a date or is not, never crashes, and a date
// reads back from its own text as the same day.

#include "FuzzInput.h"

#include "data/Values.h"

using namespace saldiro;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QLocale locale = fuzz::localeFor(data[0]);
    QLocale::setDefault(locale);
    const QString text = fuzz::textOf(data[0], data + 1, size - 1);

    const std::optional<QDate> date = data::dateOf(text);
    if (data::isDate(text) != date.has_value())
        fuzz::broken("isDate disagrees with dateOf", text);
    if (!date)
        return 0;
    if (!date->isValid() || date->year() < 1000 || date->year() > 9999)
        fuzz::broken("an invalid date or a year the data file cannot hold", text);
    // The stored form is ISO text; it must name the same day.
    if (QDate::fromString(date->toString(Qt::ISODate), Qt::ISODate) != *date)
        fuzz::broken("the stored form of the date is another day", text);
    // A short format with a two-digit year can only name 1930-2029.
    // A short format that writes the month as a word is not one a date is typed in.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const bool numeric = !format.contains(QStringLiteral("MMM"));
    const bool fullYear = format.contains(QStringLiteral("yyyy"));
    if (numeric && (fullYear || (date->year() >= 1930 && date->year() <= 2029))) {
        if (data::dateOf(data::dateText(*date)) != date)
            fuzz::broken("a date does not read back from its text", text);
    }
    return 0;
}
