#include "utf8.h"
#include "window_fixture.h"

#include <algorithm>
#include <cmath>

namespace {

using win32::Canvas;
using win32::Rgb;

constexpr Rgb kPurple{192, 0, 192};

// Ink: wherever the cell's purple does not show, less its two-pixel edge.
struct Ink {
    int left, top, right, bottom; // the box of the ink in the inner area, right and bottom exclusive
    bool smoothed;                // some pixel shows the mark over only part of it
};

Ink ink_of(const Canvas& cell) {
    constexpr int kBorder = 2;
    Ink ink{cell.width(), cell.height(), -1, -1, false};
    for (int y = kBorder; y < cell.height() - kBorder; ++y) {
        for (int x = kBorder; x < cell.width() - kBorder; ++x) {
            const Rgb pixel = cell.at(x, y);
            if (pixel == kPurple)
                continue;
            ink = {std::min(ink.left, x - kBorder), std::min(ink.top, y - kBorder),
                   std::max(ink.right, x - kBorder + 1), std::max(ink.bottom, y - kBorder + 1), ink.smoothed};
            // Between the purple and the mark's white or black.
            const bool whole = (pixel == Rgb{255, 255, 255}) || (pixel == Rgb{0, 0, 0});
            ink.smoothed = ink.smoothed || !whole;
        }
    }
    return ink;
}

// The run of the mark's colour along the row through the cell's middle,
// from the inner area's left edge: where it starts and how long it is.
std::pair<int, int> first_run(const Canvas& cell, Rgb colour) {
    const int y = cell.height() / 2;
    int start = -1;
    for (int x = 2; x < cell.width() - 2; ++x) {
        const Rgb pixel = cell.at(x, y);
        const bool matches = std::abs(pixel.red - colour.red) + std::abs(pixel.green - colour.green) +
                                 std::abs(pixel.blue - colour.blue) <
                             3 * 60;
        if (matches && start < 0)
            start = x;
        if (!matches && start >= 0)
            return {start - 2, x - start};
    }
    return {-1, 0};
}

class Marks : public WindowTest, public ::testing::WithParamInterface<int> {};

// The inner area is 39, 50 or 61 pixels square at 96, 120 and 144 dots per
// inch; the ring keeps 100 twips less than half of it as its radius, drawn ten
// pixels wide, so its ink starts (inner / 2 - radius - 5) pixels in.
TEST_P(Marks, ACircleIsARingTenPixelsWideCentredAndSmoothed) {
    const int dpi = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(dpi));
    window->draw_circle(4);
    const Canvas picture = snapshot(cell(4));
    const Ink ink = ink_of(picture);
    const int inner = picture.width() - 4;
    EXPECT_LE(std::abs(ink.left - (inner - ink.right)), 1) << "left and right margins";
    EXPECT_LE(std::abs(ink.top - (inner - ink.bottom)), 1) << "top and bottom margins";
    EXPECT_TRUE(ink.smoothed);
    const double twips_per_pixel = std::lround(1440.0 / dpi);
    const double radius = inner / 2.0 - 100 / twips_per_pixel;
    EXPECT_NEAR(ink.left, inner / 2.0 - radius - 5, 1.0);
    const auto [start, length] = first_run(picture, {255, 255, 255});
    EXPECT_NEAR(start, inner / 2.0 - radius - 5, 1.0);
    EXPECT_NEAR(length, 10, 1) << "the ring's width across the middle row";
}

// The cross's ends are 100 twips in from each edge, its round ends reaching
// half the pen's width beyond them.
TEST_P(Marks, ACrossIsSymmetricWithItsEndsAHundredTwipsIn) {
    const int dpi = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(dpi));
    window->draw_cross(4);
    const Ink ink = ink_of(snapshot(cell(4)));
    const int inner = snapshot(cell(4)).width() - 4;
    const double twips_per_pixel = std::lround(1440.0 / dpi);
    const double margin = 100 / twips_per_pixel - 5;
    EXPECT_LE(std::abs(ink.left - (inner - ink.right)), 1);
    EXPECT_LE(std::abs(ink.top - ink.left), 1);
    EXPECT_NEAR(ink.left, margin, 1.0);
    EXPECT_TRUE(ink.smoothed);
}

INSTANTIATE_TEST_SUITE_P(Densities, Marks, ::testing::Values(96, 120, 144));

using Cell = WindowTest;

TEST_F(Cell, AHiddenCellShowsTheSurfaceAndItsMarkAgainWhenShown) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->draw_circle(2);
    const Canvas marked = snapshot(cell(2));
    window->show_cell(2, false);
    const Canvas hidden = snapshot(cell(2));
    EXPECT_EQ(ink_of(hidden).smoothed, true) << "the background picture, not a plain cell";
    EXPECT_NE(hidden.at(20, 20), kPurple);
    EXPECT_NE(hidden.at(20, 4), Rgb(255, 255, 255));
    window->show_cell(2, true);
    const Canvas shown = snapshot(cell(2));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_EQ(shown.at(x, y), marked.at(x, y)) << x << "," << y;
}

TEST_F(Cell, ErasedShowsOnlyItsBackgroundAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->draw_cross(5);
    wchar_t name[32]{};
    GetWindowTextW(cell(5), name, 32);
    EXPECT_EQ(utf8(name), "右中，叉");
    window->erase_cell(5);
    EXPECT_EQ(ink_of(snapshot(cell(5))).right, -1);
    GetWindowTextW(cell(5), name, 32);
    EXPECT_EQ(utf8(name), "右中，空");
}

// Only cell 0 shows the grey arc, in its inner area's lower-right corner,
// over a mark too.
TEST_F(Cell, TheOutlinesArcShowsInCellZeroOnly) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->draw_circle(0);
    const auto grey_in_corner = [](const Canvas& picture) {
        int grey = 0;
        for (int y = picture.height() - 10; y < picture.height() - 2; ++y)
            for (int x = picture.width() - 10; x < picture.width() - 2; ++x) {
                const Rgb p = picture.at(x, y);
                grey += std::abs(p.red - p.green) < 40 && std::abs(p.green - p.blue) < 40 && p.red > 60 &&
                        p.red < 200;
            }
        return grey;
    };
    EXPECT_GT(grey_in_corner(snapshot(cell(0))), 0);
    EXPECT_EQ(grey_in_corner(snapshot(cell(1))), 0);
}

// The arc stands in the inner area: cell 0's sunken edge is every other
// cell's, pixel for pixel, at every density.
TEST_P(Marks, TheOutlinesArcLeavesCellZerosEdgeAlone) {
    ASSERT_NO_FATAL_FAILURE(open(GetParam()));
    const Canvas with_arc = snapshot(cell(0));
    const Canvas without = snapshot(cell(1));
    ASSERT_EQ(with_arc.width(), without.width());
    for (int y = 0; y < with_arc.height(); ++y)
        for (int x = 0; x < with_arc.width(); ++x) {
            const bool on_edge = std::min({x, y, with_arc.width() - 1 - x, with_arc.height() - 1 - y}) < 2;
            if (on_edge) {
                ASSERT_EQ(with_arc.at(x, y), without.at(x, y)) << x << "," << y;
            }
        }
}

} // namespace
