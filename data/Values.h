#pragma once
// How amounts, dates and list items travel between the windows' texts and the data file.
// Every conversion follows the user's locale (QLocale()).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace saldiro::data {

// Amount texts. A number is: blanks, an optional sign, digits (the locale's digit grouping
// allowed between them) with at most one decimal separator of the locale, blanks.
// Not numbers: exponents, currency signs, other digits than 0-9, and values that are not
// finite or whose magnitude is 10^13 or more (beyond that two decimals are not kept exactly).
bool isNumber(const QString& text);
std::optional<double> numberOf(const QString& text);  // not rounded; nullopt when not a number

// floor(x * 100 + 0.5) / 100 in double precision: halves go towards plus infinity.
double roundAmount(double value);
double roundAmount(const QVariant& value);  // null counts as 0

// The shortest decimal form with at most 15 significant digits, no grouping, no trailing
// zeros, the locale's decimal separator. Null or empty counts as 0.
QString numberText(double value);
QString numberText(const QVariant& value);

// Operation dates: day, month and year separated by ".", "/" or "-"; a two-digit year means
// 1930-2029. A dotted date is day.month.year in every locale; the others follow the order of
// the locale's short date format when that is numeric, else day, month, year.
bool isDate(const QString& text);
std::optional<QDate> dateOf(const QString& text);
// The locale's numeric short format with a four-digit year (15.03.2006, 3/15/2006), or
// dd.MM.yyyy where that format writes names; dateOf always reads it back as the same day.
QString dateText(const QDate& date);
// A date as stored in the data file (ISO text); invalid when it is none.
QDate storedDate(const QVariant& stored);

// Code-name items of the lists: "12 - Продукты".
QString codeNameItem(const QVariant& code, const QVariant& name);
QString codePart(const QString& item);               // "12"; empty for an empty item
std::optional<qint64> codeOf(const QString& item);   // the code part as a whole number
QString namePart(const QString& item);               // " Продукты"

// The month names, January first.
QStringList monthNames();

}  // namespace saldiro::data
