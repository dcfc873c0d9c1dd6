#include "game/game.h"
#include "game/texts.h"

namespace game {

// Every line is tested, even after one is found: a ninth mark can complete
// two, and the later one is the line that blinks.
void Game::check_for_lines() {
    for (const auto& [anchor, cells] : kLines) {
        if (m_board.is_empty(anchor))
            continue;
        const auto [a, b, c] = cells;
        if (m_board.same_mark(a, b) && m_board.same_mark(b, c))
            end_with_line(cells);
    }
    if (m_game_over) {
        m_screen.tell_winning_line(m_winning_line);
        m_board.fill(kLockedMark);
        m_screen.enable_new_game(true);
    }
}

void Game::end_with_line(const Line& line) {
    m_winning_line = line;
    m_line_shown = true;
    m_screen.start_blink();
    m_game_over = true;

    // Whoever moved first makes the odd moves; the text speaks for the person.
    const bool first_mover_completed = m_move_no % 2 == 1;
    m_screen.show_result(computer_moves_first() == first_mover_completed ? kYouLost : kYouWon);
}

// The winning cells vanish and reappear together; the marks stay in them.
void Game::blink_tick() {
    if (!m_game_over)
        return;
    m_line_shown = !m_line_shown;
    for (const int cell : m_winning_line)
        m_screen.show_cell(cell, m_line_shown);
}

} // namespace game
