#pragma once
// Amounts and dates as banks write them in their statements, whatever the user's locale.

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/Money.h"

#include <optional>

namespace saldiro::statements {

// An amount, signed, exact to the kopeck. Read: a decimal comma or point; spaces, non-breaking spaces or
// (with a point as the decimal mark) commas between digit groups; a leading "+", "-" or "−",
// a trailing "-", parentheses; currency signs and names ("₽", "RUB", "руб.", "р.", "$", "€").
// Not read: no digits, two signs, more than two decimals that are not zeros, 10^13 or more.
std::optional<data::Money> amountOf(const QString& text);

// A date: dd.MM.yyyy, dd.MM.yy (1930-2029), yyyy-MM-dd, each optionally followed by a time;
// `formats` (Qt date formats, a time part ignored) are tried first when given.
std::optional<QDate> dateOf(const QString& text, const QStringList& formats = {});

// The amount as the statement preview shows it: "-1 234,56".
QString amountText(data::Money amount);

}  // namespace saldiro::statements
