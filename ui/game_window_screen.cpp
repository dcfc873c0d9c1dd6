// The window's side of the rules' calls: marks, cells, labels, button, blink.
#include "ui/announcer.h"
#include "ui/colour.h"
#include "ui/game_window.h"
#include "ui/layout.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/text.h"

#include <QLabel>
#include <QTimer>

namespace ui {

// A white circle centred in the cell, its radius 100 twips short of half the
// inner width.
void GameWindow::draw_circle(int cell) {
    PictureBox& box = *m_cells[cell];
    const auto centre_x = static_cast<float>(box.scale_width() * 0.5);
    const auto centre_y = static_cast<float>(box.scale_height() * 0.5);
    const auto radius = static_cast<float>(box.scale_width() * 0.5 - layout::kMarkMargin);
    box.circle(centre_x, centre_y, radius, to_qcolor(layout::kCircleColour));
    box.set_mark_name(QStringLiteral("圆圈"));
    m_announcer->say(box.accessibleName());
}

// A black cross with its ends 100 twips in from the edges, from the inner
// width alone: the cell is square.
void GameWindow::draw_cross(int cell) {
    PictureBox& box = *m_cells[cell];
    const float near_edge = layout::kMarkMargin;
    const auto far_edge = static_cast<float>(box.scale_width() - layout::kMarkMargin);
    const QColor black = to_qcolor(layout::kCrossColour);
    box.line(near_edge, near_edge, far_edge, far_edge, black);
    box.line(near_edge, far_edge, far_edge, near_edge, black);
    box.set_mark_name(QStringLiteral("叉"));
    m_announcer->say(box.accessibleName());
}

void GameWindow::erase_cell(int cell) {
    m_cells[cell]->cls();
    m_cells[cell]->set_mark_name(QString{});
}

void GameWindow::show_cell(int cell, bool shown) {
    m_cells[cell]->set_shown(shown);
}

void GameWindow::show_lot_text(std::string_view text) {
    m_lot_label->setText(text_of(text));
    m_announcer->show_lot(text_of(text));
}

void GameWindow::show_result(std::string_view text) {
    m_result_label->setText(text_of(text));
    // The neutral text of a new game is no news.
    if (text != layout::kResultCaption)
        m_announcer->say(text_of(text));
}

void GameWindow::set_result_colour(game::BgrColour colour) {
    set_fore_color(*m_result_label, colour);
}

void GameWindow::enable_new_game(bool enabled) {
    m_new_game_button->setEnabled(enabled);
}

void GameWindow::set_board_open(bool open) {
    for (PictureBox* cell : m_cells)
        cell->set_open(open);
}

void GameWindow::start_lot() {
    m_lot_timer->start();
}

void GameWindow::stop_lot() {
    m_lot_timer->stop();
    m_announcer->lot_ended();
}

void GameWindow::start_blink() {
    m_blink_timer->start();
}

void GameWindow::stop_blink() {
    m_blink_timer->stop();
}

} // namespace ui
