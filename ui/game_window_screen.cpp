// The window's side of the rules' calls: marks, cells, labels, button, blink.
#include "layout/layout.h"
#include "layout/marks.h"
#include "ui/announcer.h"
#include "ui/colour.h"
#include "ui/game_window.h"
#include "ui/oval_outline.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/spoken.h"
#include "ui/text.h"

#include <QLabel>
#include <QTimer>

namespace ui {

void GameWindow::draw_circle(int cell) {
    PictureBox& box = *m_cells[cell];
    const layout::CircleMark circle = layout::circle_in(box.scale_width(), box.scale_height());
    box.circle(circle.centre_x, circle.centre_y, circle.radius, to_qcolor(layout::kCircleColour));
    box.set_mark(game::Mark::circle);
}

void GameWindow::draw_cross(int cell) {
    PictureBox& box = *m_cells[cell];
    const auto [near_edge, far_edge] = layout::cross_in(box.scale_width());
    const QColor black = to_qcolor(layout::kCrossColour);
    box.line(near_edge, near_edge, far_edge, far_edge, black);
    box.line(near_edge, far_edge, far_edge, near_edge, black);
    box.set_mark(game::Mark::cross);
}

void GameWindow::erase_cell(int cell) {
    m_cells[cell]->cls();
    m_cells[cell]->set_mark(game::Mark::empty);
}

void GameWindow::show_cell(int cell, bool shown) {
    m_cells[cell]->set_shown(shown);
    // The oval outline in cell 0 hides and shows with it.
    if (cell == 0)
        m_outline->set_drawn(shown);
}

// The lot's texts flicker every 20 ms: only its outcome is said, once it has
// ended (tell_first_mover).
void GameWindow::show_lot_text(std::string_view text) {
    m_lot_label->setText(text_of(text));
}

// The result is said once the game has ended, with its line and the key for
// the next game (enable_new_game); the neutral text of a new game is no news.
void GameWindow::show_result(std::string_view text) {
    m_result_label->setText(text_of(text));
    m_result = text == layout::kResultCaption ? QString{} : text_of(text);
    m_winning_line.clear();
}

void GameWindow::set_result_drawn() {
    set_fore_color(*m_result_label, layout::kDrawnColour);
}

void GameWindow::enable_new_game(bool enabled) {
    // Pressed by the keyboard, start hands the focus on to the board, as a
    // button that is disabled does.
    if (!enabled && m_new_game_button->hasFocus())
        focusNextChild();
    m_new_game_button->set_available(enabled);
    if (enabled && m_phase != Phase::before_first_game) {
        m_phase = Phase::over;
        const QString line = m_winning_line.isEmpty()
                                 ? QString{}
                                 : QStringLiteral(" ") + m_winning_line + QStringLiteral("。");
        m_announcer->say(m_result + line + spoken::kPlayAgain);
        close_cells();
    }
}

void GameWindow::set_board_open(bool open) {
    m_board_open = open;
    close_cells();
}

void GameWindow::start_lot() {
    m_lot_timer->start();
    m_phase = Phase::lot;
    m_persons_mark = game::Mark::empty;
    m_announcer->hold();
    close_cells();
}

void GameWindow::stop_lot() {
    m_lot_timer->stop();
    if (m_phase == Phase::lot)
        m_phase = Phase::playing;
    m_announcer->release();
}

void GameWindow::start_blink() {
    m_blink_timer->start();
}

void GameWindow::stop_blink() {
    m_blink_timer->stop();
}

void GameWindow::tell_first_mover(game::Side first_mover, game::Mark persons_mark) {
    m_persons_mark = persons_mark;
    m_announcer->say_first(spoken::first_mover(first_mover, persons_mark));
}

void GameWindow::tell_move(int cell, game::Mark mark, game::Side by) {
    m_announcer->say(spoken::move(cell, mark, by));
}

void GameWindow::tell_winning_line(const game::Line& line) {
    m_winning_line = spoken::line(line);
}

} // namespace ui
