#pragma once
// The frame's client area when it opens: the windows' fixed places are laid out in it, and the
// splash picture is scaled to it at build time (tools/artwork/splash_pixels.cpp).

#include <QSize>

namespace saldiro::shell {

inline constexpr QSize kInitialClientSize{1100, 760};

}  // namespace saldiro::shell
