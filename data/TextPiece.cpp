#include "TextPiece.h"

#include <algorithm>

namespace saldiro::data {

QString TextPiece(const QString& text, const QString& separator, int n)
{
    if (text.isNull() || separator.isNull() || separator.isEmpty() || n <= 0)
        return QStringLiteral("");
    const QChar marker = separator == QStringLiteral("\x02") ? QChar(3) : QChar(2);

    QString marked = text;
    // Each round looks for the first occurrence from the start. A new one can only appear
    // where the marker just went (when the separator holds the marker character), so the
    // search goes on from the earliest place that overlaps it. A separator that begins with
    // the marker would be found there for ever: its search goes on after it.
    const bool beginsWithMarker = separator.front() == marker;
    for (qsizetype at = marked.indexOf(separator); at >= 0;) {
        marked[at] = marker;
        at = marked.indexOf(separator, beginsWithMarker ? at + 1 : std::max<qsizetype>(0, at - separator.size() + 1));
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
