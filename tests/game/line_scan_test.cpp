#include "game/line_scan.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct ExpectedCandidate {
    int cell;
    Pairs pairs;
};

// The computer's scan as the game plays it, written out by hand: the cells in
// ascending order without the centre; for each, the line through the centre
// (the far cell, then the centre) and then the other lines through it.
const ExpectedCandidate kExpected[] = {
    {0, {{8, 4}, {1, 2}, {3, 6}}}, {1, {{7, 4}, {0, 2}}},         {2, {{6, 4}, {0, 1}, {5, 8}}},
    {3, {{5, 4}, {0, 6}}},         {5, {{3, 4}, {2, 8}}},         {6, {{2, 4}, {0, 3}, {7, 8}}},
    {7, {{1, 4}, {6, 8}}},         {8, {{0, 4}, {6, 7}, {2, 5}}},
};

TEST(LineScan, CandidatesDerivedFromTheLinesAreTheScanTheGamePlays) {
    ASSERT_EQ(game::kCandidates.size(), std::size(kExpected));
    for (std::size_t i = 0; i < std::size(kExpected); ++i) {
        const auto& derived = game::kCandidates[i];
        const auto& expected = kExpected[i];
        EXPECT_EQ(derived.cell, expected.cell) << "scan position " << i;
        const Pairs pairs(derived.pairs.begin(), derived.pairs.begin() + derived.pair_count);
        ASSERT_EQ(pairs.size(), expected.pairs.size()) << "cell " << expected.cell;
        EXPECT_EQ(pairs.front(), expected.pairs.front()) << "the line through the centre comes first";
        // The other pairs of a cell may come in any order: each sets the same cell.
        EXPECT_EQ(std::set(pairs.begin(), pairs.end()),
                  std::set(expected.pairs.begin(), expected.pairs.end()))
            << "cell " << expected.cell;
    }
}

} // namespace
