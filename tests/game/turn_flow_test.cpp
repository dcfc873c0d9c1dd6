/*
 * Drives whole games through lot ticks, clicks and the new-game button, and reads the outcome from
 * the fake screen. An even lot gives the person the first move and accepts clicks while it runs;
 * an odd one keeps the board locked until its last tick, when the computer takes the centre. An
 * accepted click brings the computer's answer within the same call, unless the click ends the
 * game. The random value must be scripted before the button is pressed, because the press itself
 * draws the lot's length.
 */
#include "game_fixture.h"

#include <string>
#include <vector>

namespace {

// The values fit a length of 5 plus the whole part of value * 5: 0.79 gives 3.95, so 8 ticks, and
// 0.9999 gives 4.9995, so 9. The texts alternate from the computer's, so the last one names who
// moves first.
struct LotCase {
    double value;
    int lot_no;
    std::vector<std::string> texts;
    bool computer_first;
};

void PrintTo(const LotCase& c, std::ostream* os) {
    *os << "lot " << c.lot_no;
}

class Lot : public GameTest, public ::testing::WithParamInterface<LotCase> {};

TEST_P(Lot, ShowsItsTextsAndNamesWhoMovesFirst) {
    const auto& c = GetParam();
    random.script({c.value});
    game.new_game_pressed();
    ASSERT_EQ(game.lot_no(), c.lot_no);
    EXPECT_FALSE(screen.new_game_enabled);

    // Fifteen ticks outlast the longest lot here, nine, so this also shows that surplus ticks add
    // no text and play no second opening mark.
    for (int tick = 0; tick < 15; ++tick)
        game.lot_tick();
    EXPECT_EQ(screen.lot_history, c.texts);
    EXPECT_EQ(game.lot_running(), false);
    EXPECT_TRUE(game.human_turn());
    if (c.computer_first) {
        ASSERT_EQ(screen.draws.size(), 1u);
        EXPECT_EQ(screen.draws[0].cell, 4);
        EXPECT_EQ(screen.draws[0].mark, Drawn::circle);
    } else {
        EXPECT_TRUE(screen.draws.empty());
        game.cell_clicked(0);
        EXPECT_EQ(screen.drawn[0], Drawn::circle) << "the person who moves first plays circles";
    }
}

const std::string C = "计算机先!";
const std::string Y = "您先!";

INSTANTIATE_TEST_SUITE_P(Lengths, Lot,
                         ::testing::Values(LotCase{0.0, 5, {C, Y, C, Y, C}, true},
                                           LotCase{0.2, 6, {C, Y, C, Y, C, Y}, false},
                                           LotCase{0.5, 7, {C, Y, C, Y, C, Y, C}, true},
                                           LotCase{0.79, 8, {C, Y, C, Y, C, Y, C, Y}, false},
                                           LotCase{0.9999, 9, {C, Y, C, Y, C, Y, C, Y, C}, true}));

using TurnFlow = GameTest;

TEST_F(TurnFlow, TheLotTimerTicksOnlyWhileTheLotRuns) {
    EXPECT_FALSE(screen.lot_ticking) << "nothing ticks before the first game";
    new_game(6);
    EXPECT_TRUE(screen.lot_ticking);
    for (int tick = 0; tick < 5; ++tick)
        game.lot_tick();
    EXPECT_TRUE(screen.lot_ticking) << "five ticks of six";
    game.lot_tick();
    EXPECT_FALSE(screen.lot_ticking) << "the lot's last tick stops it";
    // The person wins; only then may a new game start.
    for (const int cell : {1, 3, 0, 2})
        game.cell_clicked(cell);

    // A person who moves first may finish a game while the lot still runs; a
    // new game then begins a fresh lot.
    new_game(8);
    game.lot_tick();
    // Clicks on taken cells are refused, so offering all nine finishes the game whatever the
    // computer answers. Only one tick of eight has run by then, which leaves the lot timer going.
    for (const int cell : {0, 2, 1, 4, 7, 3, 5, 6, 8})
        game.cell_clicked(cell);
    ASSERT_TRUE(screen.new_game_enabled);
    EXPECT_TRUE(screen.lot_ticking);
    new_game(5);
    EXPECT_TRUE(screen.lot_ticking);
    // The abandoned lot had counted one tick; without a reset the new lot would end early.
    EXPECT_EQ(game.lot_ticks(), 0);
}

TEST_F(TurnFlow, TheWindowIsToldTheBoardIsOpenOnlyOnThePersonsTurn) {
    EXPECT_FALSE(screen.board_open) << "locked at start-up";
    new_game(6);
    EXPECT_TRUE(screen.board_open) << "open from the start of the person's lot";
    for (const int cell : {1, 3, 0, 2})
        game.cell_clicked(cell);
    EXPECT_FALSE(screen.board_open) << "locked by the person's line";
    new_game(7);
    EXPECT_FALSE(screen.board_open) << "locked while the computer's lot runs";
    while (game.lot_running())
        game.lot_tick();
    EXPECT_TRUE(screen.board_open) << "open once the computer has opened";
}

TEST_F(TurnFlow, ClicksDuringAnOddLotDoNothing) {
    new_game(7);
    game.lot_tick();
    click_all_cells();
    EXPECT_TRUE(screen.draws.empty());
    EXPECT_FALSE(game.human_turn());
}

TEST_F(TurnFlow, AnEvenLotLetsThePersonPlayWhileItRuns) {
    new_game(8);
    game.lot_tick();
    game.lot_tick();
    game.cell_clicked(0);
    ASSERT_EQ(screen.draws.size(), 2u) << "the computer answers at once";
    EXPECT_EQ(screen.draws[1].cell, 4);
    EXPECT_EQ(game.lot_running(), true) << "the lot goes on";

    // Six ticks remain of the eight; the other four must change nothing.
    for (int tick = 0; tick < 10; ++tick)
        game.lot_tick();
    EXPECT_EQ(screen.lot_history.size(), 8u);
    EXPECT_EQ(screen.draws.size(), 2u) << "the end of an even lot plays nothing";
    EXPECT_EQ(game.lot_running(), false);
}

TEST_F(TurnFlow, NewGameLeavesTheLastLotTextUntilItsFirstTick) {
    start_game(5);
    for (const int cell : {1, 0, 6})
        game.cell_clicked(cell);
    ASSERT_TRUE(screen.new_game_enabled);
    // The history keeps growing across games, so the test compares against its size here: five
    // texts from the first lot, still five after the button, six after the tick.
    const auto shown = screen.lot_history.size();

    new_game(6);
    EXPECT_EQ(screen.lot_history.size(), shown);
    game.lot_tick();
    EXPECT_EQ(screen.lot_history.size(), shown + 1);
}

TEST_F(TurnFlow, ARefusedClickLeavesTheTurnAlone) {
    start_game(6);
    game.cell_clicked(0);
    const auto draws = screen.draws.size();
    // Cell 0 holds the person's own mark and cell 4 the computer's answer; a click on either must
    // neither draw nor pass the turn.
    game.cell_clicked(0);
    game.cell_clicked(4);
    EXPECT_EQ(screen.draws.size(), draws);
    EXPECT_TRUE(game.human_turn());
}

struct WorkedGame {
    const char* name;
    int lot_no;
    std::vector<int> person_moves;
    std::vector<int> computer_moves;
    const char* result;
};

void PrintTo(const WorkedGame& c, std::ostream* os) {
    *os << c.name;
}

class Worked : public GameTest, public ::testing::WithParamInterface<WorkedGame> {};

TEST_P(Worked, PlaysOutAsTold) {
    const auto& c = GetParam();
    start_game(c.lot_no);
    for (const int cell : c.person_moves)
        game.cell_clicked(cell);

    std::vector<int> computer;
    // Draws count from 1 and the first mover makes the odd ones. In an odd lot that is the
    // computer: for lot 5 with clicks 1, 0, 6 the draws are 4 1 8 0 2 6 5, and numbers 1, 3, 5 and
    // 7 give 4, 8, 2, 5.
    const int computer_parity = c.lot_no % 2;
    for (std::size_t i = 0; i < screen.draws.size(); ++i) {
        if (static_cast<int>((i + 1) % 2) == computer_parity)
            computer.push_back(screen.draws[i].cell);
    }
    EXPECT_EQ(computer, c.computer_moves);
    EXPECT_EQ(screen.result, c.result);
    // A winning click ends the game before the turn returns to the person, so human_turn() stays
    // false then. It can be true on a locked board, so it does not by itself mean that a click
    // will be accepted.
    const bool computer_ended_it = std::string{c.result} == "您输了!";
    EXPECT_EQ(game.human_turn(), computer_ended_it)
        << "the computer hands the turn back even after its last move";
    const auto draws = screen.draws.size();
    click_all_cells();
    EXPECT_EQ(screen.draws.size(), draws) << "a finished game accepts no click";
    EXPECT_FALSE(screen.board_open) << "and says so";
    EXPECT_EQ(random.drawn.size(), 1u) << "no draw but the lot's";
}

// In the first game the person's 0 threatens both 2 and 6; the computer blocks 6 and loses to 2.
// In the other two the computer's 2 blocks the top row and threatens both 5 and 6, so whichever
// the person takes, it wins on the other.
INSTANTIATE_TEST_SUITE_P(
    Games, Worked,
    ::testing::Values(WorkedGame{"PersonsDoubleThreat", 6, {1, 3, 0, 2}, {4, 8, 6}, "您赢了!"},
                      WorkedGame{"ComputerWins", 5, {1, 0, 6}, {4, 8, 2, 5}, "您输了!"},
                      WorkedGame{"ComputerWinsOtherWay", 5, {1, 0, 5}, {4, 8, 2, 6}, "您输了!"}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
