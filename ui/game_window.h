#pragma once

#include "game/screen.h"
#include "layout/layout.h"
#include "narration/narration.h"
#include "narration/voice.h"

#include <QWidget>
#include <array>

class QLabel;
class QTimer;

namespace ui {

class Announcer;
class OvalOutline;
class BoardCell;
class PictureButton;

// The game's one window: nine cells, the lot and result labels, the start and
// quit buttons over a glass-ball background. It shows what the rules tell it
// and reports each press and tick; it keeps no game state of its own beyond
// what a screen reader reads of it, which the narration keeps.
//
// By keyboard the board is one stop of the Tab key, its cells reached by the
// arrows, then the quit and start buttons; F2 and Ctrl+N press start whenever
// it could be pressed; F3 says where the game stands.
class GameWindow final : public QWidget, public game::Screen, private narration::Voice {
    Q_OBJECT

public:
    explicit GameWindow(int twips_per_pixel);

    // The start and quit buttons, which the desktop cuts to ovals like the window.
    std::array<QWidget*, 2> oval_buttons() const;

    // For a screen reader: the board's cells, and where the game stands.
    const std::array<BoardCell*, 9>& cells() const { return m_cells; }
    QString board_status() const;

    // What the rules tell the window to show.
    void draw_circle(int cell) override;
    void draw_cross(int cell) override;
    void erase_cell(int cell) override;
    void show_cell(int cell, bool shown) override;
    void show_lot_text(std::string_view text) override;
    void show_result(std::string_view text) override;
    void set_result_drawn() override;
    void enable_new_game(bool enabled) override;
    void set_board_open(bool open) override;
    void start_lot() override;
    void stop_lot() override;
    void start_blink() override;
    void stop_blink() override;
    void tell_first_mover(game::Side first_mover, game::Mark persons_mark) override {
        m_narration.tell_first_mover(first_mover, persons_mark);
    }
    void tell_move(int cell, game::Mark mark, game::Side by) override {
        m_narration.tell_move(cell, mark, by);
    }
    void tell_winning_line(const game::Line& line) override { m_narration.tell_winning_line(line); }

signals:
    void new_game_pressed();
    void cell_clicked(int cell);
    void lot_tick();
    void blink_tick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QRect pixels(const layout::Box& box) const;
    void build_cells();
    void build_labels();
    void build_buttons();
    void build_timers();
    void build_shortcuts();
    void focus_moved(QWidget* from, QWidget* to);
    // An arrow key on a cell: the focus moves to its neighbour, and stays at the edges.
    void step_focus(int cell, int columns, int rows);
    // The narration's voice: the announcer speaks, each cell keeps its reason.
    void say(std::string_view sentence) override;
    void describe_cell(int cell, std::string_view why_not_playable) override;
    void announce_later() override;
    // The cell that the Tab key comes back to: the last one with the focus.
    void make_tab_stop(int cell);
    void press_new_game_by_key();

    int m_twips_per_pixel;
    std::array<BoardCell*, 9> m_cells{};
    QLabel* m_lot_label{nullptr};
    QLabel* m_result_label{nullptr};
    PictureButton* m_new_game_button{nullptr};
    PictureButton* m_quit_button{nullptr};
    QTimer* m_lot_timer{nullptr};
    QTimer* m_blink_timer{nullptr};
    OvalOutline* m_outline{nullptr};
    bool m_icon_set{false};
    Announcer* m_announcer{nullptr};
    narration::Narration m_narration{*this};
};

} // namespace ui
