#include "game/game.h"

#include "game/texts.h"

#include <cassert>

namespace game {

Game::Game(Screen& screen, RandomSource& random) : m_screen{screen}, m_random{random} {
    m_board.fill(kLockedMark);
    m_screen.set_board_open(false);
}

// Every mark of a game goes through here, whoever plays it.
void Game::place_mark(int cell) {
    assert(m_move_no >= 1 && m_move_no <= 9 && !m_game_over && "a mark is placed only in a running game");
    assert(m_board.is_empty(cell) && "a mark is placed only in an empty cell");
    const Mark mark = mark_of_move(m_move_no);
    // The drawing comes before the mark, so a cell never holds a mark it does not show.
    if (mark == Mark::circle)
        m_screen.draw_circle(cell);
    else
        m_screen.draw_cross(cell);
    m_board.set_mark(cell, mark);
    m_screen.tell_move(cell, mark, side_of_move(m_move_no));

    check_for_lines();

    // move_no is still the number of the mark just placed: the ninth, with no
    // line, is a draw. Its look stays for the rest of the run; the full board
    // already refuses every click, so nothing is locked.
    if (m_move_no >= 9 && !m_game_over) {
        m_screen.set_result_drawn();
        m_screen.show_result(kDrawn);
        m_screen.enable_new_game(true);
    }
    ++m_move_no;
}

} // namespace game
