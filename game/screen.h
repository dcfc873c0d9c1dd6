#pragma once

#include "game/lines.h"
#include "game/mark.h"

#include <string_view>

namespace game {

// Who plays a move: the person at the window or the computer.
enum class Side { person, computer };

// What the rules tell the window to show. The window only receives: the rules
// never ask it what it shows. Texts are UTF-8.
class Screen {
public:
    virtual void draw_circle(int cell) = 0;
    virtual void draw_cross(int cell) = 0;
    virtual void erase_cell(int cell) = 0;
    virtual void show_cell(int cell, bool shown) = 0;
    virtual void show_lot_text(std::string_view text) = 0;
    virtual void show_result(std::string_view text) = 0;
    // A drawn game: the result label takes a drawn game's look, and keeps it
    // for the rest of the run, whatever it shows next.
    virtual void set_result_drawn() = 0;
    virtual void enable_new_game(bool enabled) = 0;
    // Whether a click on an empty cell would be played: told at start-up
    // (locked) and whenever it changes.
    virtual void set_board_open(bool open) = 0;
    // The lot ticks every 20 ms while it runs, the blink every 250 ms; between
    // them nothing ticks.
    virtual void start_lot() = 0;
    virtual void stop_lot() = 0;
    virtual void start_blink() = 0;
    virtual void stop_blink() = 0;

    // What the window cannot see for itself, for a screen reader to say: who
    // moves first and the person's mark, once the lot has ended (before the
    // computer's first move); whose each mark is, after it is drawn; the line
    // that blinks, once a game has found it.
    virtual void tell_first_mover(Side first_mover, Mark persons_mark) = 0;
    virtual void tell_move(int cell, Mark mark, Side by) = 0;
    virtual void tell_winning_line(const Line& line) = 0;

protected:
    ~Screen() = default;
};

} // namespace game
