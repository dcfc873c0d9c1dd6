#include "game/game.h"

#include "game/mark.h"
#include "game/texts.h"

namespace game {

void Game::set_start_values() {
    m_human_turn = false;
    m_board.fill(kLockedMark);
    m_form_tag = "0";
}

// Every mark of a game goes through here, whoever plays it. Odd moves are
// circles and belong to whoever moved first.
void Game::draw_ox(int index) {
    std::string_view mark;
    if (m_move_no % 2 == 1) {
        m_screen.draw_circle(index);
        mark = kCircleMark;
    } else {
        m_screen.draw_cross(index);
        mark = kCrossMark;
    }
    m_board.set_tag(index, mark);

    check_win();

    // A ninth mark that completed no line. The blue stays for the rest of the
    // run; the full board already refuses every click, so nothing is locked.
    if (m_move_no >= 9 && !m_game_over) {
        m_screen.set_label2_fore_color(kDrawnColour);
        m_screen.set_label2_caption(kDrawn);
        m_screen.set_command1_enabled(true);
    }
    ++m_move_no;
}

} // namespace game
