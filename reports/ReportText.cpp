#include "ReportText.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace saldiro::reports {

QFont fontOf(const ReportFont& font)
{
    QFont result(font.family);
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize * kTwipsPerPoint))));
    result.setBold(font.bold);
    return result;
}

QStringList wrappedLines(const QString& text, const ReportFont& font, int width)
{
    const QFontMetricsF metrics(fontOf(font));
    const qreal room = width - 2 * kTextPadding;
    if (text.isEmpty() || room <= 0 || metrics.horizontalAdvance(text) <= room)
        return {text};

    QStringList lines;
    QString line;
    // Adds a word to the line, or starts the next line with it; a word wider than a whole
    // line is broken between its letters.
    const auto add = [&](QString word) {
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(joined) <= room) {
            line = joined;
            return;
        }
        if (!line.isEmpty())
            lines.append(line);
        line.clear();
        while (metrics.horizontalAdvance(word) > room) {
            qsizetype fit = 1;
            while (fit < word.size() && metrics.horizontalAdvance(word.left(fit + 1)) <= room)
                ++fit;
            lines.append(word.left(fit));
            word = word.mid(fit);
        }
        line = word;
    };
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        add(word);
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

}  // namespace saldiro::reports
