/*
 * Turns a statement's bytes or file into a Statement by decoding them and choosing a reader from
 * how the text starts. Both entry points end in readText; the file one first checks the path, the
 * size and that the file opens. Failures found here come back as a message in the result's error.
 */
#include "StatementReader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace saldiro::statements {

namespace {

Statement readText(DecodedText decoded, const ReadOptions& options)
{
    Statement statement;
    if (decoded.text.trimmed().isEmpty()) {
        statement.error = QStringLiteral("Файл пуст: в нём нет ни одной операции.");
    } else if (decoded.text.contains(QChar(0))) {
        statement.error = QStringLiteral("Файл не похож на выписку: в нём есть двоичные данные.");
    } else {
        // Trimmed so that leading blank lines don't hide the mark. The OFX tag may stand further
        // in, after an XML prolog, while the QIF marks must come first.
        const QString start = decoded.text.left(4096).trimmed();
        if (start.startsWith(u"OFXHEADER", Qt::CaseInsensitive) || start.contains(u"<OFX>", Qt::CaseInsensitive))
            statement = readOfx(decoded.text);
        else if (start.startsWith(u"!Type", Qt::CaseInsensitive) || start.startsWith(u"!Account", Qt::CaseInsensitive)
                 || start.startsWith(u"!Option", Qt::CaseInsensitive))
            statement = readQif(decoded.text);
        else
            statement = readDelimited(decoded.text, options);
    }
    // Set after the readers, since their result replaces the whole statement; refused text reports
    // its encoding too.
    statement.encoding = decoded.encoding;
    return statement;
}

}  // namespace

Statement readStatement(const QByteArray& bytes, const ReadOptions& options)
{
    return readText(decodeText(bytes, options.encoding), options);
}

Statement readStatementFile(const QString& path, const ReadOptions& options)
{
    // Returned only by the early exits below, to carry their error.
    Statement statement;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        statement.error = QStringLiteral("Файл выписки не найден: %1").arg(path);
        return statement;
    }
    // Checked before opening, so an oversized file is not loaded at all.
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
    // Read as large as the file is, and let go once decoded: the bytes and the text are not
    // both held while the rows are read.
    QByteArray bytes = file.read(std::min(info.size(), kMaxStatementBytes) + 1);
    DecodedText decoded = decodeText(bytes, options.encoding);
    bytes = QByteArray();
    return readText(std::move(decoded), options);
}

}  // namespace saldiro::statements
