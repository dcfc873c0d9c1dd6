/*
 * Checks the name given to a board cell, its place followed by its mark, for the nine cells
 * numbered 0 to 8. One test body runs over a table of Named rows, so a new case is just a new row.
 */
#include "layout/cell_names.h"

#include <gtest/gtest.h>

namespace {

using game::Mark;

struct Named {
    int cell;
    Mark shown;
    const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Named.
void PrintTo(const Named& n, std::ostream* os) {
    *os << "cell " << n.cell << " "
        << (n.shown == Mark::empty    ? "empty"
            : n.shown == Mark::circle ? "circle"
                                      : "cross");
}

class CellName : public ::testing::TestWithParam<Named> {};

TEST_P(CellName, SaysThePlaceAndTheMark) {
    const auto [cell, shown, name] = GetParam();
    EXPECT_EQ(layout::cell_name(cell, shown), name) << "cell " << cell;
}

// Every place once, row by row, and each mark in more than one place.
INSTANTIATE_TEST_SUITE_P(
    Table, CellName,
    ::testing::Values(Named{0, Mark::empty, "左上，空"}, Named{1, Mark::circle, "中上，圆圈"},
                      Named{2, Mark::cross, "右上，叉"}, Named{3, Mark::empty, "左中，空"},
                      Named{4, Mark::circle, "中央，圆圈"}, Named{5, Mark::cross, "右中，叉"},
                      Named{6, Mark::empty, "左下，空"}, Named{7, Mark::circle, "中下，圆圈"},
                      Named{8, Mark::cross, "右下，叉"}));

} // namespace
