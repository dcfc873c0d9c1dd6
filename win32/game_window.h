#pragma once

#include "game/screen.h"
#include "layout/layout.h"
#include "narration/narration.h"
#include "narration/voice.h"
#include "win32/annotations.h"
#include "win32/announcer.h"
#include "win32/board_cell.h"
#include "win32/canvas.h"
#include "win32/label.h"
#include "win32/picture_button.h"
#include "win32/tool_tips.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace win32 {

// What the window passes on: one call for each press and each tick.
struct WindowEvents {
    std::function<void()> new_game_pressed;
    std::function<void(int cell)> cell_clicked;
    std::function<void()> lot_tick;
    std::function<void()> blink_tick;
};

// The game's one window in plain Win32: nine cells, the lot and result
// labels, the start and quit buttons over the glass-ball background, cut to
// an oval and dragged by its surface. It shows what the rules tell it and
// passes on each press and tick; it keeps no game state of its own beyond
// what a screen reader reads of it, which the narration keeps.
class GameWindow final : public game::Screen, private narration::Voice {
public:
    // Laid out for a screen of `dpi` dots per inch; hidden until shown.
    GameWindow(int dpi, WindowEvents events);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    HWND handle() const { return m_window; }
    // What a screen reader reads of a cell beside its name: why it cannot be
    // played, or nothing.
    const std::wstring& description_of(int cell) const;
    // Every place, size, font and picture anew for `dpi`; the window keeps
    // its top-left corner.
    void lay_out(int dpi);
    // Shows the window and takes the keyboard, on cell 0.
    void show();
    // The buttons' tooltips, made once the first frame stands: it does not
    // need them, and their library is slow to start.
    void add_tool_tips();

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
    // What a screen reader is told beside what shows.
    void tell_first_mover(game::Side first_mover, game::Mark persons_mark) override {
        m_narration.tell_first_mover(first_mover, persons_mark);
    }
    void tell_move(int cell, game::Mark mark, game::Side by) override {
        m_narration.tell_move(cell, mark, by);
    }
    void tell_winning_line(const game::Line& line) override { m_narration.tell_winning_line(line); }

private:
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT on_control_message(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
    void on_command(int id);
    // A second start asks the running window to come forward.
    static UINT come_forward_message();
    void come_forward();
    // The keyboard to the control that had it when the window was left, or
    // else to the board.
    void give_back_focus();

    HWND make_window();
    HWND make_control(const wchar_t* window_class, std::string_view text, DWORD style, int id);
    std::vector<BoardCell> make_cells();
    RECT pixels(const layout::Box& box) const;

    // Each control paints itself into a buffer over what the window's own
    // picture shows beneath it; the window paints them all with its own.
    void on_draw_item(const DRAWITEMSTRUCT& item);
    void paint_control(HWND control, HDC dc, const RECT& area, bool pressed, bool focused);
    void paint_whole(HDC dc);
    void on_paint();
    const Canvas& surface();
    Canvas surface_under(HWND control);
    RECT place_of(HWND control) const;
    BoardCell& cell(int index) { return m_cells[static_cast<std::size_t>(index)]; }

    // The keyboard, as on Linux: Tab and Shift+Tab round the board (one stop,
    // at the cell last focused), the quit button and the start button; arrows
    // between cells; F2 and Ctrl+N start a game where the button could; the
    // focus mark shows only while the keyboard moves (game_window_keys.cpp).
    void step_focus(int from, int columns, int rows);
    void set_keyboard_used(bool used);
    void click(HWND control);
    // The focus to the next control in the tab order that takes it; the mark
    // stays as it was.
    void move_focus(HWND from, bool backwards);

    // The narration's voice: the announcer speaks, the annotations keep each
    // cell's reason.
    void say(std::string_view sentence) override;
    void describe_cell(int cell, std::string_view why_not_playable) override;
    void announce_later() override;

    WindowEvents m_events;
    int m_twips_per_pixel;
    Annotations m_annotations;
    HWND m_window;
    // The controls, each made in the order they stand from front to back.
    PictureButton m_new_game_button;
    PictureButton m_quit_button;
    std::vector<BoardCell> m_cells;
    Label m_result_label;
    Label m_lot_label;
    Announcer m_announcer;
    std::optional<ToolTips> m_tool_tips;
    narration::Narration m_narration{*this};
    bool m_keyboard_used{false};
    int m_tab_stop_cell{0};
    HWND m_focus_when_left{nullptr};
    std::optional<Canvas> m_surface; // the window's own picture, the background, once painted
};

} // namespace win32
