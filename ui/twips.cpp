/*
 * Converts layout boxes to pixels and finds the primary screen's ratio.
 */
#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QRect pixels_of(const layout::Box& box, int twips_per_pixel) {
    using layout::twips_to_pixels;
    return QRect{twips_to_pixels(box.left, twips_per_pixel), twips_to_pixels(box.top, twips_per_pixel),
                 twips_to_pixels(box.width, twips_per_pixel), twips_to_pixels(box.height, twips_per_pixel)};
}

int screen_twips_per_pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen it reckons at 96 dots per inch, or 15 twips to a pixel.
    return layout::twips_per_pixel_at(screen != nullptr ? screen->logicalDotsPerInchX() : 96.0);
}

} // namespace ui
