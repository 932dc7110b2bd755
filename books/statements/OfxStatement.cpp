// OFX statements: 1.x (SGML, leaf tags left open) and 2.x (XML) read alike, tag by tag.

#include "BankValues.h"
#include "StatementReader.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace saldiro::statements {
namespace {

QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text.trimmed();
}

// The leaf values of one transaction: <TAG>value up to the next tag or line end.
QHash<QString, QString> leafValues(const QString& block)
{
    static const QRegularExpression leaf(QStringLiteral("<([A-Za-z0-9.]+)>([^<\\r\\n]*)"));
    QHash<QString, QString> values;
    for (auto it = leaf.globalMatch(block); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString value = unescaped(m.captured(2));
        if (!value.isEmpty())
            values.insert(m.captured(1).toUpper(), value);
    }
    return values;
}

// DTPOSTED: yyyyMMdd, then optionally the time and the zone.
std::optional<QDate> ofxDate(const QString& text)
{
    if (text.size() < 8)
        return std::nullopt;
    const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The line a position is on, counted on from the previous position asked (positions only grow):
// counting from the start each time made a large statement's reading quadratic.
class LineCounter {
public:
    explicit LineCounter(const QString& text) : text_(text) {}
    int lineAt(qsizetype position)
    {
        line_ += static_cast<int>(QStringView(text_).sliced(counted_, position - counted_).count(u'\n'));
        counted_ = position;
        return line_;
    }

private:
    const QString& text_;
    qsizetype counted_ = 0;
    int line_ = 1;
};

}  // namespace

Statement readOfx(const QString& text)
{
    Statement statement;
    statement.format = QStringLiteral("OFX");
    if (!text.contains(QStringLiteral("</OFX>"), Qt::CaseInsensitive)) {
        statement.reading = data::refused(StatementRefusal::Cut, QCoreApplication::translate("OfxStatement", "Файл выписки оборван: в нём нет конца выписки (</OFX>)."));
        return statement;
    }
    static const QRegularExpression transaction(QStringLiteral("<STMTTRN>(.*?)</STMTTRN>"),
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::DotMatchesEverythingOption);
    LineCounter lines(text);
    for (auto it = transaction.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QHash<QString, QString> v = leafValues(m.captured(1));
        StatementRow row;
        row.line = lines.lineAt(m.capturedStart());
        row.bankId = v.value(QStringLiteral("FITID"));
        row.mcc = v.value(QStringLiteral("SIC"));
        // NAME is the payee, MEMO what the bank adds (the card, the purpose): the note.
        row.description = v.value(QStringLiteral("NAME"));
        const QString memo = v.value(QStringLiteral("MEMO"));
        if (row.description.isEmpty())
            row.description = memo;
        else if (memo != row.description)
            row.note = memo;
        const std::optional<QDate> date = ofxDate(v.value(QStringLiteral("DTPOSTED")));
        const std::optional<data::Money> amount = amountOf(v.value(QStringLiteral("TRNAMT")));
        if (!date) {
            row.state = RowState::Unreadable;
            row.reason = QCoreApplication::translate("OfxStatement", "дата не прочитана: «%1»").arg(v.value(QStringLiteral("DTPOSTED")));
        } else if (!amount) {
            row.state = RowState::Unreadable;
            row.reason = QCoreApplication::translate("OfxStatement", "сумма не прочитана: «%1»").arg(v.value(QStringLiteral("TRNAMT")));
        } else if (amount->isZero()) {
            row.state = RowState::Unreadable;
            row.reason = QCoreApplication::translate("OfxStatement", "нулевая сумма");
        }
        if (date)
            row.date = *date;
        if (amount)
            row.amount = *amount;
        statement.rows.append(row);
    }
    if (statement.rows.isEmpty() && !text.contains(QStringLiteral("<BANKTRANLIST>"), Qt::CaseInsensitive))
        statement.reading = data::refused(StatementRefusal::NoOperationList,
                                            QCoreApplication::translate("OfxStatement", "В файле OFX нет списка операций (BANKTRANLIST)."));
    return statement;
}

}  // namespace saldiro::statements
