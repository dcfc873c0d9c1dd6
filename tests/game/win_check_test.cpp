/*
 * Checks how a completed line is found, announced, blinked and cleared away by the next game.
 * Marks are placed directly, so both sides follow a fixed script and the computer never answers.
 * Ending a game locks the board's marks but leaves the screen's drawings, and blinking changes
 * visibility alone, so the tests look at these three states separately.
 */
#include "game_fixture.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using game::Line;

// All three rows, three columns and two diagonals. Cells ascend within a line because the
// comparison with winning_line() depends on their order.
const Line kEveryLine[] = {{0, 1, 2}, {0, 3, 6}, {0, 4, 8}, {1, 4, 7},
                           {2, 4, 6}, {3, 4, 5}, {2, 5, 8}, {6, 7, 8}};

class EachLine : public GameTest, public ::testing::WithParamInterface<Line> {};

// Circles take the line on moves 1, 3, 5; crosses the first two cells off it.
TEST_P(EachLine, EndsTheGameAndLocksTheBoard) {
    const Line line = GetParam();
    std::vector<int> off_line;
    for (int cell = 0; cell < 9; ++cell) {
        if (std::find(line.begin(), line.end(), cell) == line.end())
            off_line.push_back(cell);
    }
    start_game(6);
    place({line[0], off_line[0], line[1], off_line[1], line[2]});

    EXPECT_TRUE(game.game_over());
    EXPECT_EQ(game.winning_line(), line);
    EXPECT_EQ(screen.result, "您赢了!");
    EXPECT_TRUE(screen.blinking);
    EXPECT_TRUE(screen.new_game_enabled);
    for (int cell = 0; cell < 9; ++cell)
        EXPECT_EQ(game.board().mark(cell), game::kLockedMark) << cell;
    EXPECT_EQ(screen.drawn[off_line[0]], Drawn::cross) << "locking changes the texts, not the drawings";
    EXPECT_EQ(screen.drawn[off_line[2]], Drawn::nothing);
}

INSTANTIATE_TEST_SUITE_P(Lines, EachLine, ::testing::ValuesIn(kEveryLine));

struct ResultCase {
    int lot_no;
    std::vector<int> moves;
    const char* expected;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << "lot " << c.lot_no << ", " << c.moves.size() << " moves";
}

class ResultText : public GameTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultText, SpeaksForThePerson) {
    const auto& c = GetParam();
    // The lot never ticks here. Direct placing works even in an odd lot, where clicks would still
    // be refused.
    new_game(c.lot_no);
    for (const int cell : c.moves)
        game.place_mark(cell);
    ASSERT_TRUE(game.game_over());
    EXPECT_EQ(screen.result, c.expected);
    EXPECT_FALSE(screen.result_drawn);
}

// Circles complete the top row on move 5, or crosses on move 6.
const std::vector<int> kFirstMoverWins = {0, 3, 1, 4, 2};
// The circles on 3, 4 and 8 form no line, so the game lasts until the sixth mark. With an even lot
// the crosses are the computer's and the person loses; with an odd lot the same moves win for the
// person.
const std::vector<int> kSecondMoverWins = {3, 0, 4, 1, 8, 2};

INSTANTIATE_TEST_SUITE_P(Parities, ResultText,
                         ::testing::Values(ResultCase{6, kFirstMoverWins, "您赢了!"},
                                           ResultCase{8, kSecondMoverWins, "您输了!"},
                                           ResultCase{5, kSecondMoverWins, "您赢了!"},
                                           ResultCase{7, kFirstMoverWins, "您输了!"}));

class TwoLines : public GameTest {
protected:
    // The first mover holds 1 2 3 6, the other 4 5 7 8; the ninth mark takes 0.
    void SetUp() override {
        GameTest::SetUp();
        start_game(6);
        place({1, 4, 2, 5, 3, 7, 6, 8, 0});
    }
};

TEST_F(TwoLines, TheLaterLineIsTheOneThatBlinks) {
    EXPECT_EQ(game.winning_line(), (Line{0, 3, 6}));
    EXPECT_EQ(screen.result, "您赢了!");
    EXPECT_EQ(game.move_no(), 10);

    // One tick hides the blinking line. Cells 1 and 2 stay visible although they complete the top
    // row with 0, so just one of the two lines blinks.
    game.blink_tick();
    EXPECT_FALSE(screen.visible[0]);
    EXPECT_FALSE(screen.visible[3]);
    EXPECT_FALSE(screen.visible[6]);
    EXPECT_TRUE(screen.visible[1]);
    EXPECT_TRUE(screen.visible[2]);
}

TEST_F(TwoLines, BlinkTogglesOnlyVisibility) {
    const auto drawn = screen.drawn;
    game.blink_tick();
    game.blink_tick();
    EXPECT_EQ(screen.visible, (std::array<bool, 9>{true, true, true, true, true, true, true, true, true}));
    EXPECT_EQ(screen.drawn, drawn);
}

// The single tick leaves 0, 3 and 6 hidden. Starting a game must show them again as well as erase
// the drawings, or later marks there would not be seen.
TEST_F(TwoLines, NewGameWhileHiddenShowsEveryCell) {
    game.blink_tick();
    new_game(5);
    EXPECT_FALSE(screen.blinking);
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_TRUE(screen.visible[cell]) << cell;
        EXPECT_EQ(screen.drawn[cell], Drawn::nothing) << cell;
    }
    EXPECT_EQ(screen.result, "胜负");
}

} // namespace
