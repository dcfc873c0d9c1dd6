#pragma once

#include "fake_screen.h"
#include "game/game.h"
#include "support/test_random.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using Marks = std::array<game::Mark, 9>;

// Plays a game one event at a time, as the window would, and after each event
// checks the whole state against rules worked out here independently.
class Driver {
public:
    explicit Driver(TestRandom& random) : game{screen, random}, m_random{random} {}

    ::testing::AssertionResult new_game();
    ::testing::AssertionResult tick_lot();
    ::testing::AssertionResult tick_blink();
    ::testing::AssertionResult click(int cell);

    // The lot runs to its end; fails on the first tick that breaks a rule.
    ::testing::AssertionResult finish_lot();

    bool lot_running() const { return game.lot_running(); }
    // The game ended with a line or a full board.
    bool finished() const { return game.game_over() || game.move_no() == 10; }
    bool person_moves_first() const { return game.lot_no() % 2 == 0; }

    FakeScreen screen;
    game::Game game;

private:
    TestRandom& m_random;
    bool m_draw_seen{false};

    ::testing::AssertionResult check_state() const;
    ::testing::AssertionResult check_computer_move(const Marks& before, int move_no, std::size_t first_draw,
                                                   int cell) const;
    ::testing::AssertionResult check_end_of_game() const;
};

// The cells the computer may take on `marks` by looking one move ahead.
struct LineThreats {
    std::optional<int> lowest_win;
    std::optional<int> highest_block;
};
LineThreats find_threats(const Marks& marks, game::Mark own_mark);

Marks marks_of(const game::Board& board);
