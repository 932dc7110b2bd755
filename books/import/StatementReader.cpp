#include "StatementReader.h"

#include "data/Clock.h"

#include <QFile>
#include <QFileInfo>

namespace saldiro::statements {
namespace {

// A bank statement holds no operation before 1970 nor one more than a year ahead: such a date
// is a placeholder or a damaged field (01.01.0001, 31.12.9999), not a day of the books.
void leaveOutAbsurdDates(Statement& statement)
{
    const QDate earliest(1970, 1, 1);
    const QDate latest = data::today().addYears(1);
    for (StatementRow& row : statement.rows) {
        if (row.state != RowState::Ready && row.state != RowState::NotCompleted)
            continue;
        if (!row.date.isValid() || (row.date >= earliest && row.date <= latest))
            continue;
        row.state = RowState::Unreadable;
        row.reason = QStringLiteral("невозможная дата: %1 (раньше 1970 года или больше чем через год)")
                         .arg(row.date.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

}  // namespace

Statement readStatement(const QByteArray& bytes, const ReadOptions& options)
{
    const DecodedText decoded = decodeText(bytes, options.encoding);
    Statement statement;
    if (decoded.text.trimmed().isEmpty()) {
        statement.error = QStringLiteral("Файл пуст: в нём нет ни одной операции.");
    } else if (decoded.text.contains(QChar(0))) {
        statement.error = QStringLiteral("Файл не похож на выписку: в нём есть двоичные данные.");
    } else {
        const QString start = decoded.text.left(4096).trimmed();
        if (start.startsWith(u"OFXHEADER", Qt::CaseInsensitive) || start.contains(u"<OFX>", Qt::CaseInsensitive))
            statement = readOfx(decoded.text);
        else if (start.startsWith(u"!Type", Qt::CaseInsensitive) || start.startsWith(u"!Account", Qt::CaseInsensitive)
                 || start.startsWith(u"!Option", Qt::CaseInsensitive))
            statement = readQif(decoded.text);
        else
            statement = readDelimited(decoded.text, options);
        leaveOutAbsurdDates(statement);
    }
    statement.encoding = decoded.encoding;
    return statement;
}

Statement readStatementFile(const QString& path, const ReadOptions& options)
{
    Statement statement;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        statement.error = QStringLiteral("Файл выписки не найден: %1").arg(path);
        return statement;
    }
    if (info.size() > kMaxStatementBytes) {
        statement.error = QStringLiteral("Файл больше 10 МБ (%1 МБ): это не похоже на выписку банка.")
                              .arg(double(info.size()) / (1024.0 * 1024.0), 0, 'f', 1);
        return statement;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        statement.error = QStringLiteral("Файл выписки не открывается: %1").arg(file.errorString());
        return statement;
    }
    return readStatement(file.read(kMaxStatementBytes + 1), options);
}

}  // namespace saldiro::statements
