#include "game/computer_player.h"
#include "game/game.h"
#include "game/mark.h"
#include "game/texts.h"

namespace game {

void Game::command1_click() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_board.set_tag(cell, kEmptyMark);
        m_screen.erase_cell(cell);
        m_screen.set_cell_visible(cell, true);
    }
    m_screen.set_label2_caption(kNeutralResult);
    m_screen.set_timer2_enabled(false);
    m_move_no = 1;
    m_game_over = false;
    m_screen.set_command1_enabled(false);
    m_lot_no = static_cast<std::uint8_t>(static_cast<int>(m_random.next() * 5) + 5);
    m_lot_ticks = 0;
    m_form_tag = "1";
    m_human_turn = m_lot_no % 2 == 0;
}

// The lot alternates its two texts, starting with the computer's, and its last
// text, of the parity of lot_no, names who moves first.
void Game::timer1_timer() {
    if (numeric_value(m_form_tag) != 1)
        return;
    ++m_lot_ticks;
    m_screen.set_label1_caption(m_lot_ticks % 2 == 1 ? kComputerFirst : kYouFirst);
    if (m_lot_ticks < m_lot_no)
        return;
    if (m_lot_no % 2 == 1)
        compu_select();
    m_form_tag = "0";
}

void Game::picture1_click(int index) {
    if (!m_board.is_empty(index) || !m_human_turn)
        return;
    m_human_turn = !m_human_turn;
    draw_ox(index);
    if (m_move_no <= 9 && !m_game_over)
        compu_select();
}

void Game::compu_select() {
    draw_ox(choose_computer_cell(m_board, m_move_no, m_lot_no, m_random));
    m_human_turn = true;
}

} // namespace game
