#pragma once
// The text of a refused result, empty for a done one: a test compares it with QString() and a
// failure shows the reason.

#include <QString>

namespace saldiro::testing {

template <typename Result>
QString refusalOf(const Result& result)
{
    return result.ok() ? QString() : result.text();
}

}  // namespace saldiro::testing
