#pragma once
// What the windows ask of the palette of the theme they run under.

#include <QPalette>

namespace saldiro::ui {

// A dark theme: texts lighter than the background of boxes and grids.
bool isDarkPalette(const QPalette& palette);

// A page with colours of its own (the help file's dark headings and light table cells) is
// shown on white paper under a dark theme, with the texts and links of a light one; under a
// light theme the page stands on the palette as it is.
QPalette paperPalette(const QPalette& palette);

}  // namespace saldiro::ui
