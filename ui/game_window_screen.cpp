// The window's side of the rules' calls: marks, cells, labels, button, blink.
#include "ui/colour.h"
#include "ui/game_window.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/text.h"

#include <QLabel>
#include <QTimer>

namespace ui {

// A white circle centred in the cell, its radius 100 twips short of half the
// inner width.
void GameWindow::draw_circle(int cell) {
    PictureBox& box = *m_picture1[cell];
    const float centre_x = static_cast<float>(box.scale_width() * 0.5);
    const float centre_y = static_cast<float>(box.scale_height() * 0.5);
    const auto radius = static_cast<float>(box.scale_width() * 0.5 - layout::kMarkMargin);
    box.circle(centre_x, centre_y, radius, to_qcolor(layout::kCircleColour));
    box.set_mark_name(QStringLiteral("圆圈"));
}

// A black cross with its ends 100 twips in from the edges, from the inner
// width alone: the cell is square.
void GameWindow::draw_cross(int cell) {
    PictureBox& box = *m_picture1[cell];
    const float near_edge = layout::kMarkMargin;
    const auto far_edge = static_cast<float>(box.scale_width() - layout::kMarkMargin);
    const QColor black = to_qcolor(layout::kCrossColour);
    box.line(near_edge, near_edge, far_edge, far_edge, black);
    box.line(near_edge, far_edge, far_edge, near_edge, black);
    box.set_mark_name(QStringLiteral("叉"));
}

void GameWindow::erase_cell(int cell) {
    m_picture1[cell]->cls();
    m_picture1[cell]->set_mark_name(QString{});
}

bool GameWindow::cell_visible(int cell) const {
    return m_picture1[cell]->isVisibleTo(this);
}

void GameWindow::set_cell_visible(int cell, bool visible) {
    m_picture1[cell]->setVisible(visible);
}

void GameWindow::set_label1_caption(std::string_view text) {
    m_label1->setText(text_of(text));
}

void GameWindow::set_label2_caption(std::string_view text) {
    m_label2->setText(text_of(text));
}

void GameWindow::set_label2_fore_color(game::BgrColour colour) {
    set_fore_color(*m_label2, colour);
}

void GameWindow::set_command1_enabled(bool enabled) {
    m_command1->setEnabled(enabled);
}

void GameWindow::set_timer2_enabled(bool enabled) {
    if (enabled)
        m_timer2->start();
    else
        m_timer2->stop();
}

} // namespace ui
