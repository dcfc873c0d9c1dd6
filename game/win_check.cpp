#include "game/game.h"
#include "game/lines.h"
#include "game/mark.h"
#include "game/texts.h"

namespace game {

// Every line is tested, even after one is found: a ninth mark can complete
// two, and the later one is the line that blinks.
void Game::check_win() {
    for (const auto& [anchor, cells] : kLines) {
        if (m_board.is_empty(anchor))
            continue;
        const auto [a, b, c] = cells;
        if (m_board.same_mark(a, b) && m_board.same_mark(b, c))
            show_win(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                     static_cast<std::uint8_t>(c));
    }
    if (m_game_over) {
        m_board.fill(kLockedMark);
        m_screen.set_command1_enabled(true);
    }
}

void Game::show_win(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    m_win_a = a;
    m_win_b = b;
    m_win_c = c;
    m_screen.set_timer2_enabled(true);
    m_game_over = true;

    // Whoever moved first makes the odd moves; the text speaks for the person.
    const bool person_moved_first = m_lot_no % 2 == 0;
    const bool first_mover_completed = m_move_no % 2 == 1;
    m_screen.set_label2_caption(person_moved_first == first_mover_completed ? kYouWon : kYouLost);
}

void Game::timer2_timer() {
    for (const int cell : {m_win_a, m_win_b, m_win_c})
        m_screen.set_cell_visible(cell, !m_screen.cell_visible(cell));
}

} // namespace game
