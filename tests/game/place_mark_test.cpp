/*
 * Feeds marks straight to the game, with no computer answering, to check how marks alternate and
 * how the ninth one ends a game. The move counter holds the number of the next move: 0 before the
 * first game, 3 after two marks, 10 once the board is full.
 */
#include "game_fixture.h"

namespace {

using PlaceMark = GameTest;

TEST_F(PlaceMark, OddMovesAreCirclesAndEvenMovesCrosses) {
    start_game(6);
    place({4, 0});
    EXPECT_EQ(game.board().mark(4), game::Mark::circle);
    EXPECT_EQ(screen.drawn[4], Drawn::circle);
    EXPECT_EQ(game.board().mark(0), game::Mark::cross);
    EXPECT_EQ(screen.drawn[0], Drawn::cross);
    EXPECT_EQ(game.move_no(), 3);
}

TEST_F(PlaceMark, StartUpLocksTheBoard) {
    click_all_cells();
    for (int tick = 0; tick < 20; ++tick)
        game.lot_tick();
    EXPECT_TRUE(screen.draws.empty());
    EXPECT_TRUE(screen.lot_history.empty());
    EXPECT_EQ(game.move_no(), 0);
}

// Circles 0 1 5 6 8 and crosses 2 3 4 7 in turn: nine marks and no line.
constexpr std::initializer_list<int> kDrawnGame = {0, 2, 1, 3, 5, 4, 6, 7, 8};

TEST_F(PlaceMark, NinthMarkWithoutALineIsADraw) {
    start_game(6);
    place(kDrawnGame);
    EXPECT_EQ(screen.result, "和局！");
    EXPECT_TRUE(screen.result_drawn);
    EXPECT_TRUE(screen.new_game_enabled);
    EXPECT_FALSE(screen.blinking);
    // A draw leaves game_over() false and is told by move number 10, so code that asks whether a
    // game has ended must test both.
    EXPECT_FALSE(game.game_over());
    EXPECT_EQ(game.move_no(), 10);
    EXPECT_EQ(game.board().mark(0), game::Mark::circle);
    EXPECT_EQ(game.board().mark(2), game::Mark::cross);

    const auto draws = screen.draws.size();
    click_all_cells();
    EXPECT_EQ(screen.draws.size(), draws) << "a full board accepts no click";
}

// The first draw sets result_drawn, and neither the new game nor the later win clears it.
TEST_F(PlaceMark, BlueStaysInLaterGames) {
    start_game(6);
    place(kDrawnGame);
    start_game(6);
    EXPECT_EQ(screen.result, "胜负");
    place({0, 3, 1, 4, 2});
    EXPECT_EQ(screen.result, "您赢了!");
    EXPECT_TRUE(screen.result_drawn);
}

// This mark also fills the board, so the check for a line must outrank the draw.
TEST_F(PlaceMark, NinthMarkThatCompletesALineIsNoDraw) {
    start_game(6);
    // The first mover's ninth mark, on 0, completes the top row and the left column.
    place({1, 4, 2, 5, 3, 7, 6, 8, 0});
    EXPECT_EQ(screen.result, "您赢了!");
    EXPECT_FALSE(screen.result_drawn);
    EXPECT_TRUE(game.game_over());
}

} // namespace
