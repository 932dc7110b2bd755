/*
 * Compares text and background lightness to detect a dark theme, and derives a light page palette
 * from it.
 */
#include "Palette.h"

namespace saldiro::ui {

bool isDarkPalette(const QPalette& palette)
{
    // Equal lightness counts as light; a base of 0.1 under text of 0.9 is dark.
    return palette.color(QPalette::Base).lightnessF() < palette.color(QPalette::Text).lightnessF();
}

QPalette paperPalette(const QPalette& palette)
{
    if (!isDarkPalette(palette))
        return palette;
    // Roles not set below, such as Window, keep the theme's colours.
    QPalette paper = palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, Qt::blue);
        paper.setColor(group, QPalette::LinkVisited, Qt::magenta);
    }
    paper.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    paper.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    return paper;
}

}  // namespace saldiro::ui
