#pragma once

#include "layout/layout.h"
#include "layout/twips.h"

#include <QRect>

namespace ui {

// A box of the layout in whole pixels, each side rounded so.
QRect pixels_of(const layout::Box& box, int twips_per_pixel);

// Twips to one of the toolkit's pixels on the primary screen. Higher
// densities keep 15 and draw with more device pixels.
int screen_twips_per_pixel();

} // namespace ui
