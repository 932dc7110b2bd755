// Reading amounts: any text either is a number or is not, never crashes, and a number that
// is kept (rounded to two decimals) reads back from its own text as the same value.

#include "FuzzInput.h"

#include "data/Values.h"

#include <cmath>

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
    QLocale::setDefault(fuzz::localeFor(data[0]));
    const QString text = fuzz::textOf(data[0], data + 1, size - 1);

    const std::optional<double> value = data::numberOf(text);
    if (data::isNumber(text) != value.has_value())
        fuzz::broken("isNumber disagrees with numberOf", text);
    if (!value)
        return 0;
    if (!std::isfinite(*value) || std::fabs(*value) >= 1e13)
        fuzz::broken("a number beyond the amounts kept exactly", text);

    const double kept = data::roundAmount(*value);
    const QString shown = data::numberText(kept);
    // (Rounding may carry 9999999999999,995 up to 10^13, which is shown but not typed again.)
    const std::optional<double> again = data::numberOf(shown);
    if (std::fabs(kept) < 1e13 && (!again || *again != kept))
        fuzz::broken("a kept amount does not read back from its text", text);
    if (data::roundAmount(kept) != kept)
        fuzz::broken("rounding a rounded amount changes it", text);
    return 0;
}
