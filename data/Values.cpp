#include "Values.h"

#include "TextPiece.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace saldiro::data {
namespace {

constexpr double kLargestAmount = 1e13;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The locale's grouping separators; a space-like group also accepts the other spaces,
// since keyboards type a plain blank where the locale writes a no-break space.
bool isGroupSeparator(QChar c, const QString& group)
{
    if (group.size() != 1)
        return false;
    if (isBlank(group.front()))
        return isBlank(c);
    return c == group.front();
}

}  // namespace

std::optional<double> numberOf(const QString& text)
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QChar decimalChar = decimal.size() == 1 ? decimal.front() : QChar(u',');

    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    QByteArray ascii;
    if (i < end && (text[i] == u'-' || text[i] == u'+' || text[i] == locale.negativeSign().front())) {
        if (text[i] != u'+')
            ascii += '-';
        ++i;
    }
    int digits = 0;
    bool inFraction = false;
    // Grouping is accepted only where the locale puts it: groups of three digits left of the
    // decimal separator, the first of one to three. "12 50" is not 1250, and under a locale
    // whose separator groups, "12,50" is not 1250 either.
    bool grouped = false;
    int groupDigits = 0;
    const auto groupsEndWell = [&] { return !grouped || groupDigits == 3; };
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            ascii += char(c.unicode());
            ++digits;
            if (!inFraction)
                ++groupDigits;
        } else if (c == decimalChar && !inFraction) {
            if (!groupsEndWell())
                return std::nullopt;
            ascii += '.';
            inFraction = true;
        } else if (!inFraction && isGroupSeparator(c, group) && i > 0 && isAsciiDigit(text[i - 1]) && i + 1 < end
                   && isAsciiDigit(text[i + 1])) {
            if (grouped ? groupDigits != 3 : groupDigits > 3)
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || (!inFraction && !groupsEndWell()))
        return std::nullopt;
    bool ok = false;
    const double value = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) >= kLargestAmount)
        return std::nullopt;
    return value;
}

bool isNumber(const QString& text)
{
    return numberOf(text).has_value();
}

double roundAmount(double value)
{
    const double rounded = std::floor(value * 100.0 + 0.5) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

double roundAmount(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return 0.0;
    return roundAmount(value.toDouble());
}

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    const double shown = std::strtod(buffer, nullptr);
    if (shown == 0.0)
        return QStringLiteral("0");
    // The decimal exponent as printf writes it: log10 rounds up just below a power of ten
    // (9999999999999,99 would be shown as 10000000000000).
    std::snprintf(buffer, sizeof buffer, "%.14e", shown);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
    const int decimals = std::clamp(14 - exponent, 0, 340);
    QString text = QString::number(shown, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

QString numberText(const QVariant& value)
{
    if (value.isNull() || !value.isValid() || value.toString().isEmpty())
        return QStringLiteral("0");
    return numberText(value.toDouble());
}

namespace {

// How dates are written and read under the current locale: the locale's short format when it
// is numeric (day, month and year in digits, one separator among ".", "/" and "-"), with the
// year widened to four digits so that every written date reads back; dd.MM.yyyy otherwise (the
// C locale and others write the month as a word) and where a dotted format is not
// day.month.year, since a dotted date is day.month.year in every locale.
struct DateLayout {
    QString format;                  // for writing
    std::array<char, 3> order{};     // 'd', 'M' and 'y' in the order of the fields
    QChar separator;
};

DateLayout dottedLayout()
{
    return {QStringLiteral("dd.MM.yyyy"), {'d', 'M', 'y'}, u'.'};
}

bool isDateSeparator(QChar c)
{
    return c == u'.' || c == u'/' || c == u'-';
}

DateLayout dateLayout()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    DateLayout layout;
    int fields = 0;
    bool separatorLast = true;  // a field must open the format and follow every separator
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'd' || c == u'M' || c == u'y') {
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            const bool numeric = c == u'y' ? (run == 2 || run == 4) : run <= 2;
            const char kind = char(c.unicode());
            if (!numeric || !separatorLast || fields == 3
                || std::find(layout.order.begin(), layout.order.begin() + fields, kind) != layout.order.begin() + fields)
                return dottedLayout();
            layout.order[fields++] = kind;
            layout.format += c == u'y' ? QStringLiteral("yyyy") : QString(run, c);
            separatorLast = false;
            i += run;
        } else if (isDateSeparator(c) && !separatorLast && (layout.separator.isNull() || c == layout.separator)) {
            layout.separator = c;
            layout.format += c;
            separatorLast = true;
            ++i;
        } else {
            return dottedLayout();
        }
    }
    const bool dayMonthYear = layout.order == std::array<char, 3>{'d', 'M', 'y'};
    if (fields != 3 || separatorLast || (layout.separator == u'.' && !dayMonthYear))
        return dottedLayout();
    return layout;
}

}  // namespace

std::optional<QDate> dateOf(const QString& text)
{
    const DateLayout layout = dateLayout();
    const QString trimmed = text.trimmed();
    QStringList parts;
    QString current;
    QChar usedSeparator;
    for (QChar c : trimmed) {
        if (isAsciiDigit(c)) {
            current += c;
        } else if (isDateSeparator(c)) {
            if (!usedSeparator.isNull() && c != usedSeparator)
                return std::nullopt;
            usedSeparator = c;
            parts << current;
            current.clear();
        } else {
            return std::nullopt;
        }
    }
    parts << current;
    if (parts.size() != 3)
        return std::nullopt;

    const std::array<char, 3> order = usedSeparator == u'.' ? dottedLayout().order : layout.order;
    int day = 0, month = 0, year = 0;
    for (int k = 0; k < 3; ++k) {
        const QString& part = parts[k];
        if (part.isEmpty())
            return std::nullopt;
        const int number = part.toInt();
        switch (order[k]) {
        case 'd':
            if (part.size() > 2)
                return std::nullopt;
            day = number;
            break;
        case 'M':
            if (part.size() > 2)
                return std::nullopt;
            month = number;
            break;
        default:
            if (part.size() == 2)
                year = number < 30 ? 2000 + number : 1900 + number;
            else if (part.size() == 4)
                year = number;
            else
                return std::nullopt;
        }
    }
    if (year < 1000)
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isDate(const QString& text)
{
    return dateOf(text).has_value();
}

QString dateText(const QDate& date)
{
    // Digits as typed (0-9), whatever digits the locale writes.
    return QLocale::c().toString(date, dateLayout().format);
}

QDate storedDate(const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

QString codeNameItem(const QVariant& code, const QVariant& name)
{
    QString codeText;
    if (!code.isNull() && code.isValid()) {
        const double number = code.toDouble();
        codeText = number == std::floor(number) ? QString::number(code.toLongLong()) : numberText(number);
    }
    return codeText + QStringLiteral(" - ") + (name.isNull() ? QString() : name.toString());
}

QString codePart(const QString& item)
{
    return TextPiece(item, QStringLiteral(" -"), 1);
}

std::optional<qint64> codeOf(const QString& item)
{
    bool ok = false;
    const qint64 code = codePart(item).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return code;
}

QString namePart(const QString& item)
{
    return TextPiece(item, QStringLiteral("- "), 2);
}

QStringList monthNames()
{
    // Asked afresh: the names are in the language of the catalogue installed.
    return {
        QCoreApplication::translate("Values", "Январь"),  QCoreApplication::translate("Values", "Февраль"), QCoreApplication::translate("Values", "Март"),
        QCoreApplication::translate("Values", "Апрель"),  QCoreApplication::translate("Values", "Май"),     QCoreApplication::translate("Values", "Июнь"),
        QCoreApplication::translate("Values", "Июль"),    QCoreApplication::translate("Values", "Август"),  QCoreApplication::translate("Values", "Сентябрь"),
        QCoreApplication::translate("Values", "Октябрь"), QCoreApplication::translate("Values", "Ноябрь"),  QCoreApplication::translate("Values", "Декабрь"),
    };
}

}  // namespace saldiro::data
