#pragma once

#include "game/screen.h"
#include "ui/layout.h"

#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace ui {

class PictureBox;
class PictureButton;

// The game's one window: nine cells, the lot and result labels, the start and
// quit buttons over a glass-ball background. It shows what the rules tell it
// and passes on each click and tick; it keeps no game state of its own.
class GameWindow final : public QWidget, public game::Screen {
    Q_OBJECT

public:
    explicit GameWindow(int twips_per_pixel);

    // The window and its two buttons show, and take presses, only inside the
    // ellipses inscribed in their rectangles.
    void cut_to_ovals();

    // What the rules ask of the window.
    void draw_circle(int cell) override;
    void draw_cross(int cell) override;
    void erase_cell(int cell) override;
    bool cell_visible(int cell) const override;
    void set_cell_visible(int cell, bool visible) override;
    void set_label1_caption(std::string_view text) override;
    void set_label2_caption(std::string_view text) override;
    void set_label2_fore_color(game::BgrColour colour) override;
    void set_command1_enabled(bool enabled) override;
    void set_timer2_enabled(bool enabled) override;

signals:
    void command1_click();
    void picture1_click(int index);
    void timer1_timer();
    void timer2_timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pixels(const layout::Box& box) const;
    void build_cells();
    void build_labels();
    void build_buttons();
    void build_timers();

    int m_twips_per_pixel;
    std::array<PictureBox*, 9> m_picture1{};
    QLabel* m_label1{nullptr};
    QLabel* m_label2{nullptr};
    PictureButton* m_command1{nullptr};
    PictureButton* m_command2{nullptr};
    QTimer* m_timer1{nullptr};
    QTimer* m_timer2{nullptr};
};

} // namespace ui
