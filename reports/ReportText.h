#pragma once
// How a report's texts are measured: the fonts in twips and the lines a wrapping field needs.
// Shared by the pagination (row heights) and the painter (what it draws), so both agree.

#include "ReportLayout.h"

#include <QFont>
#include <QStringList>

namespace saldiro::reports {

// Twips kept free at each side of a box's text.
inline constexpr int kTextPadding = 20;

// A font sized in twips (the painter's unit on a report page).
QFont fontOf(const ReportFont& font);

// The lines of `text` in a box `width` twips wide: broken between words, a word wider than
// the box broken between its letters. One line (the text itself) when it fits.
QStringList wrappedLines(const QString& text, const ReportFont& font, int width);

}  // namespace saldiro::reports
