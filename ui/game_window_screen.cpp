// The window's side of the rules' calls: marks, cells, labels, button, blink.
#include "layout/layout.h"
#include "layout/marks.h"
#include "ui/board_cell.h"
#include "ui/colour.h"
#include "ui/game_window.h"
#include "ui/oval_outline.h"
#include "ui/picture_button.h"
#include "ui/text.h"

#include <QLabel>
#include <QTimer>

namespace ui {

// Expects a cell from 0 to 8, since the array is indexed without a check, here and in the calls
// below. The circle is sized from the cell's inner area; the mark and the narration are updated
// with it, so that picture and spoken state agree.
void GameWindow::draw_circle(int cell) {
    BoardCell& box = *m_cells[cell];
    const layout::CircleMark circle = layout::circle_in(box.inner_width(), box.inner_height());
    box.circle(circle.centre_x, circle.centre_y, circle.radius, to_qcolor(layout::kCircleColour));
    box.set_mark(game::Mark::circle);
    m_narration.draw_circle(cell);
}

void GameWindow::draw_cross(int cell) {
    BoardCell& box = *m_cells[cell];
    // Only the width is used, and the same two numbers serve across and down, so the strokes are
    // the diagonals of a square: edges of 100 and 900 would give (100,100) to (900,900) and
    // (100,900) to (900,100).
    const auto [near_edge, far_edge] = layout::cross_in(box.inner_width());
    const QColor black = to_qcolor(layout::kCrossColour);
    box.line(near_edge, near_edge, far_edge, far_edge, black);
    box.line(near_edge, far_edge, far_edge, near_edge, black);
    box.set_mark(game::Mark::cross);
    m_narration.draw_cross(cell);
}

void GameWindow::erase_cell(int cell) {
    m_cells[cell]->erase();
    m_cells[cell]->set_mark(game::Mark::empty);
    m_narration.erase_cell(cell);
}

// Changes visibility alone: the mark stays and the narration is not told.
void GameWindow::show_cell(int cell, bool shown) {
    m_cells[cell]->set_shown(shown);
    // The oval outline in cell 0 hides and shows with it.
    if (cell == 0)
        m_outline->set_drawn(shown);
}

void GameWindow::show_lot_text(std::string_view text) {
    m_lot_label->setText(text_of(text));
}

void GameWindow::show_result(std::string_view text) {
    m_result_label->setText(text_of(text));
    m_narration.show_result(text);
}

void GameWindow::set_result_drawn() {
    set_text_colour(*m_result_label, layout::kDrawnColour);
}

// An unavailable button is still an enabled widget, so Qt would not move the focus by itself.
// Focus held elsewhere is left where it is.
void GameWindow::enable_new_game(bool enabled) {
    // Pressed by the keyboard, start hands the focus on to the board, as a
    // button that is disabled does.
    if (!enabled && m_new_game_button->hasFocus())
        focusNextChild();
    m_new_game_button->set_available(enabled);
    m_narration.enable_new_game(enabled);
}

void GameWindow::set_board_open(bool open) {
    m_narration.set_board_open(open);
}

void GameWindow::start_lot() {
    m_lot_timer->start();
    m_narration.start_lot();
}

void GameWindow::stop_lot() {
    m_lot_timer->stop();
    m_narration.stop_lot();
}

void GameWindow::start_blink() {
    m_blink_timer->start();
}

// Only ends the ticks: a cell hidden at that moment stays hidden until show_cell is called with
// true.
void GameWindow::stop_blink() {
    m_blink_timer->stop();
}

} // namespace ui
