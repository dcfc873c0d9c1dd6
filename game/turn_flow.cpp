#include "game/computer_player.h"
#include "game/game.h"
#include "game/texts.h"

#include <cassert>

namespace game {

void Game::new_game_pressed() {
    assert((m_move_no == 0 || m_game_over || m_move_no == 10) && "a new game never interrupts one");
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_board.set_mark(cell, Mark::empty);
        m_screen.erase_cell(cell);
        m_screen.show_cell(cell, true);
    }
    m_screen.show_result(kNeutralResult);
    m_screen.stop_blink();
    m_move_no = 1;
    m_game_over = false;
    m_screen.enable_new_game(false);
    m_lot_no = static_cast<int>(m_random.next() * 5) + 5;
    m_lot_ticks = 0;
    m_lot_running = true;
    m_screen.start_lot();
    m_human_turn = !computer_moves_first();
    tell_board_open();
}

// The lot alternates its two texts, starting with the computer's, and its last
// text, of the parity of lot_no, names who moves first.
void Game::lot_tick() {
    if (!m_lot_running)
        return;
    ++m_lot_ticks;
    m_screen.show_lot_text(m_lot_ticks % 2 == 1 ? kComputerFirst : kYouFirst);
    if (m_lot_ticks < m_lot_no)
        return;
    // The side that moves first plays circles.
    const Side first = computer_moves_first() ? Side::computer : Side::person;
    m_screen.tell_first_mover(first, first == Side::person ? Mark::circle : Mark::cross);
    if (computer_moves_first())
        computer_move();
    m_lot_running = false;
    m_screen.stop_lot();
    tell_board_open();
}

void Game::cell_clicked(int cell) {
    if (!m_board.is_empty(cell) || !m_human_turn)
        return;
    m_human_turn = false;
    place_mark(cell);
    // move_no has moved on past the person's mark: 10 means that mark was the
    // ninth, and no cell is left for an answer.
    if (m_move_no <= 9 && !m_game_over)
        computer_move();
    tell_board_open();
}

void Game::computer_move() {
    const Mark own_mark = computer_moves_first() ? Mark::circle : Mark::cross;
    place_mark(choose_computer_cell(m_board, m_move_no, own_mark, m_random));
    m_human_turn = true;
}

// The board is open while a click on an empty cell would be played: the
// person's turn in a game with no line and an empty cell left.
void Game::tell_board_open() {
    const bool open = m_human_turn && !m_game_over && m_move_no >= 1 && m_move_no <= 9;
    if (open == m_board_open)
        return;
    m_board_open = open;
    m_screen.set_board_open(open);
}

} // namespace game
