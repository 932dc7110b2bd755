#include "StatementReader.h"

#include "data/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace saldiro::statements {
namespace {

// A bank statement holds no operation before 1970 nor one more than a year ahead: such a date
// is a placeholder or a damaged field (01.01.0001, 31.12.9999), not a day of the books.
void leaveOutAbsurdDate(StatementRow& row, const QDate& earliest, const QDate& latest)
{
    if (row.state != RowState::Ready && row.state != RowState::NotCompleted)
        return;
    if (!row.date.isValid() || (row.date >= earliest && row.date <= latest))
        return;
    row.state = RowState::Unreadable;
    row.reason = QCoreApplication::translate("StatementReader", "невозможная дата: %1 (раньше 1970 года или больше чем через год)")
                     .arg(row.date.toString(QStringLiteral("dd.MM.yyyy")));
}

}  // namespace

Statement readStatementRows(const DecodedText& decoded, const ReadOptions& options, const RowSink& take)
{
    Statement statement;
    if (decoded.text.trimmed().isEmpty()) {
        statement.reading = data::refused(StatementRefusal::Empty, QCoreApplication::translate("StatementReader", "Файл пуст: в нём нет ни одной операции."));
    } else if (decoded.text.contains(QChar(0))) {
        statement.reading = data::refused(StatementRefusal::Binary,
                                            QCoreApplication::translate("StatementReader", "Файл не похож на выписку: в нём есть двоичные данные."));
    } else {
        const QDate earliest(1970, 1, 1);
        const QDate latest = data::today().addYears(1);
        const RowSink checked = [&](StatementRow&& row) {
            leaveOutAbsurdDate(row, earliest, latest);
            take(std::move(row));
        };
        const QString start = decoded.text.left(4096).trimmed();
        if (start.startsWith(u"OFXHEADER", Qt::CaseInsensitive) || start.contains(u"<OFX>", Qt::CaseInsensitive))
            statement = readOfx(decoded.text);
        else if (start.startsWith(u"!Type", Qt::CaseInsensitive) || start.startsWith(u"!Account", Qt::CaseInsensitive)
                 || start.startsWith(u"!Option", Qt::CaseInsensitive))
            statement = readQif(decoded.text);
        else
            statement = readDelimited(decoded.text, options, checked);
        // OFX and QIF are read whole; their rows are handed on the same way.
        for (StatementRow& row : statement.rows)
            checked(std::move(row));
        statement.rows.clear();
    }
    statement.encoding = decoded.encoding;
    return statement;
}

namespace {

Statement collected(const DecodedText& decoded, const ReadOptions& options)
{
    QList<StatementRow> rows;
    Statement statement = readStatementRows(decoded, options, [&rows](StatementRow&& row) { rows.append(std::move(row)); });
    if (statement.reading)
        statement.rows = std::move(rows);
    return statement;
}

}  // namespace

Statement readStatement(const QByteArray& bytes, const ReadOptions& options)
{
    return collected(decodeText(bytes, options.encoding), options);
}

data::Result<DecodedText, StatementFileRefusal> readStatementText(const QString& path, std::optional<Encoding> encoding)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return data::refused(StatementFileRefusal::Missing, QCoreApplication::translate("StatementReader", "Файл выписки не найден: %1").arg(path));
    if (info.size() > kMaxStatementBytes) {
        return data::refused(StatementFileRefusal::TooLarge,
                             QCoreApplication::translate("StatementReader", "Файл больше 10 МБ (%1 МБ): это не похоже на выписку банка.")
                                 .arg(double(info.size()) / (1024.0 * 1024.0), 0, 'f', 1));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return data::refused(StatementFileRefusal::Unreadable,
                             QCoreApplication::translate("StatementReader", "Файл выписки не открывается: %1").arg(file.errorString()));
    // Read as large as the file is, and let go once decoded: the bytes and the text are not
    // both held while the rows are read.
    // (A file that tells no size, as some special files do, is read up to the limit.)
    QByteArray bytes = file.read((info.size() > 0 ? info.size() : kMaxStatementBytes) + 1);
    DecodedText decoded = decodeText(bytes, encoding);
    bytes = QByteArray();
    return decoded;
}

Statement readStatementFile(const QString& path, const ReadOptions& options)
{
    const auto decoded = readStatementText(path, options.encoding);
    if (decoded)
        return collected(*decoded, options);
    Statement statement;
    statement.reading = data::refused(StatementRefusal::FileRefused, decoded.text());
    return statement;
}

}  // namespace saldiro::statements
