#pragma once

#include "game/board.h"
#include "game/lines.h"
#include "game/random_source.h"
#include "game/screen.h"

namespace game {

// The game's state and its procedures, driven one event at a time by the
// window: the new-game button, the cells, the lot's ticks and the blink's.
// Everything it shows goes through the Screen. Constructed, it is the game as
// it loads: the board locked until the first new game.
class Game {
public:
    Game(Screen& screen, RandomSource& random);

    // Events.
    void new_game_pressed();
    void lot_tick();
    void cell_clicked(int cell);
    void blink_tick();

    // Places the mark of move move_no in an empty cell of a running game, for
    // whoever plays it. Public so that a position can be set up move by move.
    void place_mark(int cell);

    const Board& board() const { return m_board; }
    bool lot_running() const { return m_lot_running; }
    int move_no() const { return m_move_no; }
    bool human_turn() const { return m_human_turn; }
    int lot_ticks() const { return m_lot_ticks; }
    int lot_no() const { return m_lot_no; }
    bool game_over() const { return m_game_over; }
    const Line& winning_line() const { return m_winning_line; }

private:
    // An odd lot: the computer moves first and plays circles.
    bool computer_moves_first() const { return m_lot_no % 2 == 1; }
    // Whoever moved first makes the odd moves.
    Side side_of_move(int move_no) const {
        return (move_no % 2 == 1) == computer_moves_first() ? Side::computer : Side::person;
    }

    void check_for_lines();
    void end_with_line(const Line& line);
    void computer_move();
    void tell_board_open();

    Screen& m_screen;
    RandomSource& m_random;

    Board m_board{};
    bool m_lot_running{false};
    // The number of the move about to be made: 1 to 9 in a game, 10 after a
    // ninth mark, 0 before the first game.
    int m_move_no{0};
    bool m_human_turn{false};
    int m_lot_ticks{0};
    // The lot's length in ticks, drawn at each new game: 5 to 9.
    int m_lot_no{0};
    bool m_game_over{false};
    Line m_winning_line{};
    bool m_line_shown{true};
    bool m_board_open{false};
};

} // namespace game
