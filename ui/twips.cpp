#include "ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ui {

int twips_to_pixels(int twips, int twips_per_pixel) {
    if (twips < 0)
        return -twips_to_pixels(-twips, twips_per_pixel);
    const int whole = twips / twips_per_pixel;
    const int twice_rest = 2 * (twips % twips_per_pixel);
    if (twice_rest > twips_per_pixel || (twice_rest == twips_per_pixel && whole % 2 == 1))
        return whole + 1;
    return whole;
}

QRect pixels_of(const layout::Box& box, int twips_per_pixel) {
    return QRect{twips_to_pixels(box.left, twips_per_pixel), twips_to_pixels(box.top, twips_per_pixel),
                 twips_to_pixels(box.width, twips_per_pixel), twips_to_pixels(box.height, twips_per_pixel)};
}

int twips_per_pixel_at(double dpi) {
    constexpr double kUsualDpi = 96.0;
    if (!(dpi > 0) || !std::isfinite(dpi))
        dpi = kUsualDpi;
    return std::max(1, static_cast<int>(std::lround(kTwipsPerInch / dpi)));
}

int screen_twips_per_pixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return twips_per_pixel_at(screen != nullptr ? screen->logicalDotsPerInchX() : 96.0);
}

} // namespace ui
