// QIF statements: one field a line (D date, T amount, P payee, M memo), "^" ends a record.

#include "BankValues.h"
#include "StatementReader.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace saldiro::statements {
namespace {

// QIF writes dates month first ("3/15/2006", "3/15'06"); Russian programs write dd.MM.yyyy.
std::optional<QDate> qifDate(const QString& text)
{
    // Allows blanks after the first slash, where some programs pad a one-digit day ("3/ 5'06").
    static const QRegularExpression american(QStringLiteral("^\\s*(\\d{1,2})/\\s*(\\d{1,2})['/]\\s*(\\d{2}|\\d{4})\\s*$"));
    if (const auto m = american.match(text); m.hasMatch()) {
        int year = m.captured(3).toInt();
        // Two-digit years 00 to 29 are 2000 to 2029, and 30 to 99 are 1930 to 1999.
        if (m.captured(3).size() == 2)
            year += year < 30 ? 2000 : 1900;
        const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
        // A date of this shape is not tried day first: "15/3/2006" has month 15 and stays unread.
        return date.isValid() ? std::optional(date) : std::nullopt;
    }
    return dateOf(text);
}

// The fields of one record as text, so that a date or an amount that cannot be read can be quoted
// in the reason.
struct QifRecord {
    int line = 0;
    QString date, amount, payee, memo;
    bool any = false;
};

// Whatever could be read is put in the row even when it ends up unreadable. The memo joins the
// description, and `note` stays empty: payee "Shop" with memo "card 12" gives "Shop card 12", and
// a memo equal to the payee is not repeated.
StatementRow rowOf(const QifRecord& r, bool ended)
{
    StatementRow row;
    row.line = r.line;
    row.description = r.payee;
    if (!r.memo.isEmpty() && r.memo != r.payee)
        row.description = row.description.isEmpty() ? r.memo : row.description + QStringLiteral(" ") + r.memo;
    const std::optional<QDate> date = qifDate(r.date);
    const std::optional<data::Money> amount = amountOf(r.amount);
    if (date)
        row.date = *date;
    if (amount)
        row.amount = *amount;
    // Comes before the other checks: a record cut off by the end of the file may lack fields even
    // when its date and amount were read.
    if (!ended) {
        row.state = RowState::Unreadable;
        row.reason = QCoreApplication::translate("QifStatement", "запись оборвана: нет строки «^»");
    } else if (!date) {
        row.state = RowState::Unreadable;
        row.reason = QCoreApplication::translate("QifStatement", "дата не прочитана: «%1»").arg(r.date);
    } else if (!amount) {
        row.state = RowState::Unreadable;
        row.reason = QCoreApplication::translate("QifStatement", "сумма не прочитана: «%1»").arg(r.amount);
    } else if (amount->isZero()) {
        row.state = RowState::Unreadable;
        row.reason = QCoreApplication::translate("QifStatement", "нулевая сумма");
    }
    return row;
}

}  // namespace

// Gathers fields until "^" and turns them into a row. A bad record becomes an unreadable row and
// the reading goes on; a text without records gives no rows and no refusal.
Statement readQif(const QString& text)
{
    Statement statement;
    statement.format = QStringLiteral("QIF");
    const QStringList lines = text.split(u'\n');
    QifRecord current;
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the "\r" of Windows line ends.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'!'))
            continue;
        if (line.startsWith(u'^')) {
            // A "^" with no field before it makes no row.
            if (current.any)
                statement.rows.append(rowOf(current, true));
            current = {};
            continue;
        }
        if (!current.any) {
            // The row is reported at its first field, counted from 1. A field of an unused code
            // starts a record too.
            current.line = i + 1;
            current.any = true;
        }
        const QChar code = line.front().toUpper();
        const QString value = line.mid(1).trimmed();
        if (code == u'D')
            current.date = value;
        else if (code == u'T' || (code == u'U' && current.amount.isEmpty()))
            current.amount = value;
        else if (code == u'P')
            current.payee = value;
        else if (code == u'M')
            current.memo = value;
    }
    if (current.any)
        statement.rows.append(rowOf(current, false));
    return statement;
}

}  // namespace saldiro::statements
