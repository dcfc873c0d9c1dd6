/*
 * Tests the board by itself: which mark each move gets, and, with circles in cells 0 and 1 and a
 * cross in cell 2, how cells read back, compare and count as empty or occupied.
 */
#include "game/board.h"

#include <gtest/gtest.h>

namespace {

using game::Mark;

TEST(Marks, CountAsTheGameCountsThem) {
    EXPECT_EQ(static_cast<int>(Mark::empty), 0);
    EXPECT_EQ(static_cast<int>(Mark::circle), 1);
    EXPECT_EQ(static_cast<int>(Mark::cross), -1);
    // Odd moves are circles and even ones crosses, so move 9, which fills the last cell, is a
    // circle again.
    EXPECT_EQ(game::mark_of_move(1), Mark::circle);
    EXPECT_EQ(game::mark_of_move(2), Mark::cross);
    EXPECT_EQ(game::mark_of_move(9), Mark::circle);
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        board.fill(Mark::empty);
        board.set_mark(0, Mark::circle);
        board.set_mark(1, Mark::circle);
        board.set_mark(2, Mark::cross);
    }
    game::Board board;
};

TEST_F(BoardTest, EmptyIsNeitherMark) {
    EXPECT_FALSE(board.is_empty(0));
    EXPECT_FALSE(board.is_empty(2));
    EXPECT_TRUE(board.is_empty(3));
}

TEST_F(BoardTest, SameMarkComparesTheCells) {
    EXPECT_TRUE(board.same_mark(0, 1));
    EXPECT_FALSE(board.same_mark(1, 2));
    // Two empty cells read the same: the rules always test an occupied one first.
    EXPECT_TRUE(board.same_mark(3, 4));
}

TEST_F(BoardTest, MarkReadsBackWhatWasSet) {
    EXPECT_EQ(board.mark(0), Mark::circle);
    EXPECT_EQ(board.mark(2), Mark::cross);
    EXPECT_NE(board.mark(2), Mark::circle);
    EXPECT_NE(board.mark(3), Mark::cross);
}

TEST_F(BoardTest, LockedBoardReadsOccupiedEverywhere) {
    // The fill covers the marks from SetUp too; cells 3 to 8, empty until now, are the ones that
    // show the lock working.
    board.fill(game::kLockedMark);
    for (int cell = 0; cell < game::kCellCount; ++cell)
        EXPECT_FALSE(board.is_empty(cell)) << cell;
}

} // namespace
