/*
 * Reads amounts and dates by fixed rules of its own, so the user's locale does not change the
 * result. amountOf strips currency and sign, finds the decimal mark and builds whole kopecks from
 * the digits without floating point. dateOf cuts off the time and tries the caller's formats
 * before two built-in patterns. Text that doesn't fit gives nullopt rather than a guess.
 */
#include "BankValues.h"

#include <QLocale>
#include <QRegularExpression>

namespace saldiro::statements {
namespace {

// Currency words and signs that banks put before or after an amount.
QString withoutCurrency(QString text)
{
    // The point after "руб" goes with the word, or it would later be taken for the decimal mark.
    static const QRegularExpression currency(
        QStringLiteral("(₽|\\$|€|RUR|RUB|USD|EUR|руб\\.?|р\\.)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(currency);
}

bool isBlank(QChar c)
{
    // Besides the plain space and tab: the no-break, narrow no-break and thin spaces, and the
    // apostrophe.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009) || c == u'\'' || c == u'\t';
}

}  // namespace

std::optional<data::Money> amountOf(const QString& input)
{
    // Currency goes first, so that the sign ends up at the edge: both "$-5" and "-$5" become "-5".
    QString text = withoutCurrency(input).trimmed();
    bool negative = false;
    int signs = 0;
    if (text.startsWith(u'(') && text.endsWith(u')')) {
        negative = true;
        ++signs;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == QChar(0x2212) || text.front() == u'+')) {
        negative = text.front() != u'+';
        ++signs;
        text = text.mid(1).trimmed();
    }
    if (!text.isEmpty() && (text.back() == u'-' || text.back() == QChar(0x2212))) {
        negative = true;
        ++signs;
        text.chop(1);
        text = text.trimmed();
    }
    // Two marks are refused rather than combined: "(-5)" could mean either sign.
    if (signs > 1 || text.isEmpty())
        return std::nullopt;
    // The decimal mark is the last comma or point followed by at most digits; a point with
    // commas before it means the commas group digits, and the other way round.
    const qsizetype lastComma = text.lastIndexOf(u',');
    const qsizetype lastPoint = text.lastIndexOf(u'.');
    qsizetype mark = std::max(lastComma, lastPoint);
    if (mark >= 0) {
        const QChar markChar = text[mark];
        const QChar other = markChar == u',' ? u'.' : u',';
        if (text.count(markChar) > 1) {
            // "1,234,567" or "1.234.567": only grouping.
            mark = -1;
        } else if (text.indexOf(other) > mark) {
            return std::nullopt;
        }
    }
    QString whole;
    QString fraction;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (i == mark)
            continue;
        // isDigit alone would also accept the digits of other scripts.
        if (c.isDigit() && c.unicode() < 128) {
            (mark >= 0 && i > mark ? fraction : whole).append(c);
        } else if (isBlank(c) || ((c == u',' || c == u'.') && (mark < 0 || i < mark))) {
            if (i > mark && mark >= 0)
                return std::nullopt;  // a blank inside the decimals
        } else {
            return std::nullopt;
        }
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Surplus zeros carry no value: "12.3400" is read as 12.34.
    while (fraction.size() > 2 && fraction.endsWith(u'0'))
        fraction.chop(1);
    // "1,234" has a single mark, so it counts as three decimals and is refused. Thirteen whole
    // digits times 100 still fit in qint64.
    if (fraction.size() > 2 || whole.size() > 13)
        return std::nullopt;
    // "12,5" gives the fraction "50", hence 1200 + 50 = 1250 kopecks; no fraction gives "00".
    fraction = fraction.leftJustified(2, u'0');
    const qint64 kopecks = (whole.isEmpty() ? 0 : whole.toLongLong()) * 100 + fraction.toLongLong();
    if (kopecks >= 100'000'000'000'000LL)
        return std::nullopt;
    return data::Money::fromKopecks(negative ? -kopecks : kopecks);
}

std::optional<QDate> dateOf(const QString& input, const QStringList& formats)
{
    const QString text = input.trimmed();
    // The date part: up to the first blank or "T" after the date.
    static const QRegularExpression datePart(QStringLiteral("^(\\d{1,4}[.\\-/]\\d{1,2}[.\\-/]\\d{1,4})(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?(?:\\.\\d+)?)?$"));
    const QRegularExpressionMatch match = datePart.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString day = match.captured(1);
    for (const QString& format : formats) {
        // The captured day has no time, so "dd.MM.yyyy HH:mm" must be cut to "dd.MM.yyyy" to match
        // it.
        const QString dateFormat = format.section(u' ', 0, 0);
        QDate date = QDate::fromString(day, dateFormat);
        if (date.isValid()) {
            // Qt puts two-digit years in the 1900s: 24 is read as 1924 and moved to 2024, while 30
            // to 99 stay.
            if (dateFormat.count(u'y') == 2 && date.year() < 1930)
                date = date.addYears(100);
            return date;
        }
    }
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = dotted.match(day); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2)
            year += year < 30 ? 2000 : 1900;
        const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
        // An impossible day such as 31.02.2024 fits the pattern but is not a valid date.
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    if (const auto m = iso.match(day); m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    // Slashed dates end here unless a format matched: 01/02/2024 doesn't tell the day from the
    // month.
    return std::nullopt;
}

QString amountText(data::Money amount)
{
    // Formatted by the default locale, unlike the parsing above.
    return QLocale().toString(amount.roubles(), 'f', 2);
}

}  // namespace saldiro::statements
