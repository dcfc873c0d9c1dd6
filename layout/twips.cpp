/*
 * Converts twips to whole pixels and derives the twips in a pixel from a screen's density.
 */
#include "layout/twips.h"

#include <algorithm>
#include <cmath>

namespace layout {

int twips_to_pixels(int twips, int twips_per_pixel) {
    if (twips < 0)
        return -twips_to_pixels(-twips, twips_per_pixel);
    const int whole = twips / twips_per_pixel;
    const int twice_rest = 2 * (twips % twips_per_pixel);
    // A tie moves only an odd count up: at 12 twips to the pixel, 18 gives 2 and 30 also gives 2.
    if (twice_rest > twips_per_pixel || (twice_rest == twips_per_pixel && whole % 2 == 1))
        return whole + 1;
    return whole;
}

int twips_per_pixel_at(double dpi) {
    constexpr double kUsualDpi = 96.0;
    if (!(dpi > 0) || !std::isfinite(dpi))
        dpi = kUsualDpi;
    // Above 2880 dots per inch the quotient rounds to 0, by which twips_to_pixels could not
    // divide.
    return std::max(1, static_cast<int>(std::lround(kTwipsPerInch / dpi)));
}

} // namespace layout
