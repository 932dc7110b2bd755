#include "TextPiece.h"

namespace saldiro::data {

QString TextPiece(const QString& text, const QString& separator, int n)
{
    if (text.isNull() || separator.isNull() || separator.isEmpty() || n <= 0)
        return QStringLiteral("");
    const QChar marker = separator == QStringLiteral("\x02") ? QChar(3) : QChar(2);

    QString marked = text;
    for (qsizetype at = marked.indexOf(separator); at >= 0; at = marked.indexOf(separator, at + 1)) {
        marked[at] = marker;
    }

    qsizetype start = 0;
    for (int piece = 1;; ++piece) {
        const qsizetype end = marked.indexOf(marker, start);
        if (piece == n)
            return marked.mid(start, end < 0 ? -1 : end - start);
        if (end < 0)
            return QStringLiteral("");
        start = end + 1;
    }
}

}  // namespace saldiro::data
