/*
 * Checks the conversion from twips to whole pixels, and the number of twips that make one pixel at
 * a given screen density. The two suites are independent, each with its own row type, printer,
 * test body and table.
 */
#include "layout/twips.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Conversion {
    int twips;
    int twips_per_pixel;
    int pixels;
};

void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.twips << " twips at " << c.twips_per_pixel << " to the pixel";
}

class TwipsToPixels : public ::testing::TestWithParam<Conversion> {};

TEST_P(TwipsToPixels, RoundsHalvesToEven) {
    const auto [twips, twips_per_pixel, pixels] = GetParam();
    EXPECT_EQ(layout::twips_to_pixels(twips, twips_per_pixel), pixels)
        << twips << " twips at " << twips_per_pixel;
}

// At 12 twips to the pixel, 6 is 0.5 and gives 0, 18 is 1.5 and gives 2, 30 is 2.5 and gives 2,
// and -150 is -12.5 and gives -12. Quotients that are no tie go to the nearest pixel: 730 / 15 =
// 48.67 gives 49.
INSTANTIATE_TEST_SUITE_P(
    Table, TwipsToPixels,
    ::testing::Values(Conversion{4485, 15, 299}, Conversion{3270, 15, 218}, Conversion{730, 15, 49},
                      Conversion{350, 15, 23}, Conversion{360, 15, 24}, Conversion{650, 15, 43},
                      Conversion{4485, 12, 374}, Conversion{3270, 12, 272}, Conversion{730, 12, 61},
                      Conversion{350, 12, 29}, Conversion{360, 12, 30}, Conversion{6, 12, 0},
                      Conversion{18, 12, 2}, Conversion{30, 12, 2}, Conversion{-150, 15, -10},
                      Conversion{-105, 12, -9}, Conversion{-150, 12, -12}, Conversion{0, 15, 0}));

struct Density {
    double dpi;
    int twips_per_pixel;
};

void PrintTo(const Density& d, std::ostream* os) {
    *os << d.dpi << " dpi";
}

class TwipsPerPixel : public ::testing::TestWithParam<Density> {};

// An inch has 1440 twips, so 120 dpi gives 12, and 192 dpi gives 7.5, rounded to 8. From 2880 dpi
// on the quotient is 0.5 or less and the result is held at 1; zero, negative, infinite and NaN
// densities give 15, as 96 dpi does.
TEST_P(TwipsPerPixel, IsWholeAndNeverBelowOne) {
    const auto [dpi, twips_per_pixel] = GetParam();
    EXPECT_EQ(layout::twips_per_pixel_at(dpi), twips_per_pixel) << dpi << " dots per inch";
}

// Anything the desktop reports, sensible or not, gives a usable figure.
INSTANTIATE_TEST_SUITE_P(Table, TwipsPerPixel,
                         ::testing::Values(Density{96, 15}, Density{120, 12}, Density{144, 10},
                                           Density{72, 20}, Density{192, 8}, Density{1440, 1},
                                           Density{2880, 1}, Density{2881, 1}, Density{100000, 1},
                                           Density{1e300, 1}, Density{0, 15}, Density{-96, 15},
                                           Density{std::numeric_limits<double>::infinity(), 15},
                                           Density{std::numeric_limits<double>::quiet_NaN(), 15}));

} // namespace
