#include "game/board.h"
#include "game/mark.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkText, ReadsAsItsNumber) {
    EXPECT_EQ(game::numeric_value("0"), 0);
    EXPECT_EQ(game::numeric_value("1"), 1);
    EXPECT_EQ(game::numeric_value("-1"), -1);
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.fill("0");
        board.set_tag(0, "1");
        board.set_tag(1, "1");
        board.set_tag(2, "-1");
    }
    game::Board board;
};

TEST_F(BoardTest, EmptyIsByValue) {
    EXPECT_FALSE(board.is_empty(0));
    EXPECT_FALSE(board.is_empty(2));
    EXPECT_TRUE(board.is_empty(3));
}

TEST_F(BoardTest, SameMarkIsByText) {
    EXPECT_TRUE(board.same_mark(0, 1));
    EXPECT_FALSE(board.same_mark(1, 2));
    // Two empty cells read the same: the rules always test an occupied one first.
    EXPECT_TRUE(board.same_mark(3, 4));
}

TEST_F(BoardTest, HoldsComparesWithAMarkValue) {
    EXPECT_TRUE(board.holds(0, 1));
    EXPECT_TRUE(board.holds(2, -1));
    EXPECT_FALSE(board.holds(2, 1));
    EXPECT_FALSE(board.holds(3, -1));
}

TEST_F(BoardTest, LockedBoardReadsOccupiedEverywhere) {
    board.fill(game::kLockedMark);
    for (int cell = 0; cell < game::kCellCount; ++cell)
        EXPECT_FALSE(board.is_empty(cell)) << cell;
}

} // namespace
