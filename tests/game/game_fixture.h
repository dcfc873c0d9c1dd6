#pragma once

#include "fake_screen.h"
#include "game/game.h"
#include "support/test_random.h"

#include <gtest/gtest.h>
#include <initializer_list>

// A freshly loaded game: the board locked, nothing drawn.
class GameTest : public ::testing::Test {
protected:
    // A new game whose lot draws `lot_no`; the lot has not ticked yet.
    void new_game(int lot_no) {
        random.script({value_for_lot(lot_no)});
        game.new_game_pressed();
    }

    // A new game with its lot run to the end.
    void start_game(int lot_no) {
        new_game(lot_no);
        while (game.lot_running())
            game.lot_tick();
    }

    // Places marks one move after another, as if both sides played them.
    void place(std::initializer_list<int> cells) {
        for (const int cell : cells)
            game.place_mark(cell);
    }

    void click_all_cells() {
        for (int cell = 0; cell < 9; ++cell)
            game.cell_clicked(cell);
    }

    FakeScreen screen;
    TestRandom random;
    game::Game game{screen, random};
};
