/*
 * Checks ui::twips_to_pixels against a table of twips, twips per pixel and the pixels expected,
 * negative and zero lengths included.
 */
#include "ui/twips.h"

#include <gtest/gtest.h>

namespace {

struct Conversion {
    int twips;
    int twips_per_pixel;
    int pixels;
};

class TwipsToPixels : public ::testing::TestWithParam<Conversion> {};

TEST_P(TwipsToPixels, RoundsHalvesToEven) {
    const auto [twips, twips_per_pixel, pixels] = GetParam();
    EXPECT_EQ(ui::twips_to_pixels(twips, twips_per_pixel), pixels)
        << twips << " twips at " << twips_per_pixel;
}

// The exact halves show the rule: 6 / 12 = 0.5 gives 0, 18 / 12 = 1.5 gives 2, 30 / 12 = 2.5 gives
// 2 and -150 / 12 = -12.5 gives -12. Others go to the nearest: -105 / 12 = -8.75 gives -9.
INSTANTIATE_TEST_SUITE_P(
    Table, TwipsToPixels,
    ::testing::Values(Conversion{4485, 15, 299}, Conversion{3270, 15, 218}, Conversion{730, 15, 49},
                      Conversion{350, 15, 23}, Conversion{360, 15, 24}, Conversion{650, 15, 43},
                      Conversion{4485, 12, 374}, Conversion{3270, 12, 272}, Conversion{730, 12, 61},
                      Conversion{350, 12, 29}, Conversion{360, 12, 30}, Conversion{6, 12, 0},
                      Conversion{18, 12, 2}, Conversion{30, 12, 2}, Conversion{-150, 15, -10},
                      Conversion{-105, 12, -9}, Conversion{-150, 12, -12}, Conversion{0, 15, 0}));

} // namespace
