#pragma once
// Message boxes and prompts are centred over the main frame, once per request.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace saldiro::ui {

// The top left corner that centres a box of `box` size over `frame` (outer rectangles):
// computed in floating point, halves rounded to the even whole number.
QPoint CentredPosition(const QRect& frame, const QSize& box);

// Arms the one pending centring: the next top-level dialog shown is moved to the centre of
// the main frame (the top-level window of `window`), then the centring is removed.
// A second call while one is pending replaces it.
void CenterNextMessageBox(QWidget* window);

// Whether a centring is pending (for tests).
bool centringPending();

}  // namespace saldiro::ui
