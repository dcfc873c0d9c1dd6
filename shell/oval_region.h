#pragma once

#include <QRect>
#include <QRegion>

namespace shell {

// The ellipse inscribed in `rect` as whole pixels: every pixel whose middle
// lies inside it, so that it is the same on all four sides.
QRegion oval_region(const QRect& rect);

} // namespace shell
