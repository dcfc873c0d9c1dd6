#pragma once

namespace layout {

// The layout is measured in twips, 1440 to the inch: 15 to a pixel at the
// usual 96 dots per inch, 12 at 120.
inline constexpr int kTwipsPerInch = 1440;

// Whole pixels for a length in twips, a half going to the even neighbour.
int twips_to_pixels(int twips, int twips_per_pixel);

// Twips to one of the toolkit's pixels at `dpi` logical dots per inch: 15 at
// 96, and never less than 1, however dense the screen says it is.
int twips_per_pixel_at(double dpi);

} // namespace layout
