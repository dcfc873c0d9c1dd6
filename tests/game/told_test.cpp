// What the rules tell the window beyond what it shows: who moves first with
// which mark, whose each mark is, and the line that ends a game.
#include "game_fixture.h"

#include <vector>

namespace {

using game::Mark;
using game::Side;

struct LotEnd {
    int lot_no;
    // Cells the person clicks after this many ticks of the lot.
    int clicks_after_ticks;
    std::vector<int> clicks;
    FirstMover expected;
};

void PrintTo(const LotEnd& c, std::ostream* os) {
    *os << "lot " << c.lot_no << ", " << c.clicks.size() << " clicks during it";
}

class FirstMoverTold : public GameTest, public ::testing::WithParamInterface<LotEnd> {};

// Told once, at the lot's last tick: before the computer's opening mark, and
// after whatever the person played while an even lot ran.
TEST_P(FirstMoverTold, OnceWhenTheLotEnds) {
    const auto& c = GetParam();
    new_game(c.lot_no);
    for (int tick = 1; tick < c.lot_no; ++tick) {
        game.lot_tick();
        if (tick == c.clicks_after_ticks) {
            for (const int cell : c.clicks)
                game.cell_clicked(cell);
        }
    }
    EXPECT_TRUE(screen.first_movers.empty()) << "not before the lot's outcome shows";
    game.lot_tick();
    EXPECT_EQ(screen.first_movers, std::vector<FirstMover>{c.expected});
    for (int tick = 0; tick < 5; ++tick)
        game.lot_tick();
    EXPECT_EQ(screen.first_movers.size(), 1u) << "said once";
}

INSTANTIATE_TEST_SUITE_P(Lots, FirstMoverTold,
                         ::testing::Values(LotEnd{5, 0, {}, {Side::computer, Mark::cross, 0}},
                                           LotEnd{6, 0, {}, {Side::person, Mark::circle, 0}},
                                           LotEnd{7, 3, {0, 1}, {Side::computer, Mark::cross, 0}},
                                           LotEnd{8, 2, {0}, {Side::person, Mark::circle, 2}},
                                           LotEnd{9, 0, {}, {Side::computer, Mark::cross, 0}}));

struct Played {
    const char* name;
    int lot_no;
    std::vector<int> clicks;
    std::vector<MoveTold> moves;
    std::vector<game::Line> lines;
};

void PrintTo(const Played& c, std::ostream* os) {
    *os << c.name;
}

class MovesTold : public GameTest, public ::testing::WithParamInterface<Played> {};

// Every mark is told as drawn and by whom; a line only once the game has
// found it, and the one that blinks.
TEST_P(MovesTold, AsPlayedAndByWhom) {
    const auto& c = GetParam();
    start_game(c.lot_no);
    for (const int cell : c.clicks)
        game.cell_clicked(cell);
    EXPECT_EQ(screen.moves, c.moves);
    EXPECT_EQ(screen.winning_lines, c.lines);
    if (!c.lines.empty()) {
        EXPECT_EQ(screen.winning_lines.back(), game.winning_line());
    }
}

constexpr auto O = Mark::circle;
constexpr auto X = Mark::cross;
constexpr auto P = Side::person;
constexpr auto C = Side::computer;

INSTANTIATE_TEST_SUITE_P(
    Games, MovesTold,
    ::testing::Values(Played{"PersonFirstWins",
                             6,
                             {1, 3, 0, 2},
                             {{1, O, P}, {4, X, C}, {3, O, P}, {8, X, C}, {0, O, P}, {6, X, C}, {2, O, P}},
                             {{0, 1, 2}}},
                      Played{"ComputerFirstWins",
                             5,
                             {1, 0, 6},
                             {{4, O, C}, {1, X, P}, {8, O, C}, {0, X, P}, {2, O, C}, {6, X, P}, {5, O, C}},
                             {{2, 5, 8}}},
                      Played{"Drawn",
                             6,
                             {0, 1, 6, 5, 7},
                             {{0, O, P},
                              {4, X, C},
                              {1, O, P},
                              {2, X, C},
                              {6, O, P},
                              {3, X, C},
                              {5, O, P},
                              {8, X, C},
                              {7, O, P}},
                             {}}),
    [](const auto& info) { return std::string{info.param.name}; });

// A ninth mark that completes two lines names only the later, blinking one.
TEST_F(GameTest, TwoLinesAtOnceAreToldAsTheOneThatBlinks) {
    start_game(6);
    place({1, 4, 2, 5, 3, 7, 6, 8, 0});
    EXPECT_EQ(screen.winning_lines, (std::vector<game::Line>{{0, 3, 6}}));
}

} // namespace
