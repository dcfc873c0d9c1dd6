#include "layout/marks.h"

#include <gtest/gtest.h>

namespace {

struct Cell {
    int inner_width;
    int inner_height;
    layout::CircleMark circle;
    layout::CrossMark cross;
};

void PrintTo(const Cell& c, std::ostream* os) {
    *os << c.inner_width << " by " << c.inner_height;
}

class MarkPlace : public ::testing::TestWithParam<Cell> {};

TEST_P(MarkPlace, KeepsTheMarginFromTheInnerSize) {
    const auto& [width, height, circle, cross] = GetParam();
    const layout::CircleMark drawn = layout::circle_in(width, height);
    EXPECT_FLOAT_EQ(drawn.centre_x, circle.centre_x);
    EXPECT_FLOAT_EQ(drawn.centre_y, circle.centre_y);
    EXPECT_FLOAT_EQ(drawn.radius, circle.radius);
    const layout::CrossMark crossed = layout::cross_in(width);
    EXPECT_FLOAT_EQ(crossed.near_edge, cross.near_edge);
    EXPECT_FLOAT_EQ(crossed.far_edge, cross.far_edge);
}

// The worked example of 600 units, which is also the cell's inner area at 12
// twips to the pixel (50 pixels); the inner area at 15 and 10 (39 and 61
// pixels); and a cell taller than it is wide, whose circle is centred by its
// height and sized by its width alone.
INSTANTIATE_TEST_SUITE_P(Table, MarkPlace,
                         ::testing::Values(Cell{600, 600, {300, 300, 200}, {100, 500}},
                                           Cell{585, 585, {292.5F, 292.5F, 192.5F}, {100, 485}},
                                           Cell{610, 610, {305, 305, 205}, {100, 510}},
                                           Cell{600, 800, {300, 400, 200}, {100, 500}}));

} // namespace
