#pragma once

#include "game/screen.h"
#include "layout/layout.h"
#include "narration/narration.h"
#include "narration/voice.h"
#include "win32/annotations.h"
#include "win32/announcer.h"
#include "win32/canvas.h"

#include <array>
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
    struct Stroke {
        enum class Kind { circle, line } kind;
        double x1, y1, x2, y2; // a line's ends, or a circle's centre and radius in x1, y1, x2
        Rgb colour;
    };
    struct Cell {
        HWND window{nullptr};
        std::vector<Stroke> strokes; // in twips from the top left of the inner area
        bool shown{true};
    };

    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    static LRESULT CALLBACK control_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR id, DWORD_PTR self);
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT on_control_message(HWND control, UINT message, WPARAM wparam, LPARAM lparam);
    void on_command(int id);
    // A second start asks the running window to come forward.
    static UINT come_forward_message();
    void come_forward();

    HWND make_control(const wchar_t* window_class, const std::wstring& text, DWORD style, int id);
    RECT pixels(const layout::Box& box) const;
    void make_pictures();

    // Painting, each control into its own buffer (game_window_paint.cpp).
    void on_draw_item(const DRAWITEMSTRUCT& item);
    Canvas surface_under(HWND control) const;
    void paint_cell(HDC dc, int cell, const RECT& area, bool focused) const;
    void paint_button(HDC dc, HWND button, const RECT& area, bool pressed, bool focused) const;
    void paint_label(HDC dc, HWND label, const RECT& area) const;
    void paint_focus_mark(Canvas& canvas, const RECT& box) const;

    // The keyboard, as on Linux: Tab and Shift+Tab round the board (one stop,
    // at the cell last focused), the quit button and the start button; arrows
    // between cells; F2 and Ctrl+N start a game where the button could; the
    // focus mark shows only while the keyboard moves.
    void move_focus(HWND from, bool backwards);
    void step_focus(int cell, int columns, int rows);
    void set_keyboard_used(bool used);
    void click(HWND control);

    // A cell's name says its mark.
    void name_cell(int cell, game::Mark mark);
    // The narration's voice: the announcer speaks, the annotations keep each
    // cell's reason.
    void say(std::string_view sentence) override;
    void describe_cell(int cell, std::string_view why_not_playable) override;
    void announce_later() override;

    WindowEvents m_events;
    HWND m_window{nullptr};
    int m_dpi{96};
    int m_twips_per_pixel{15};
    std::array<Cell, 9> m_cells{};
    HWND m_new_game_button{nullptr};
    HWND m_quit_button{nullptr};
    HWND m_lot_label{nullptr};
    HWND m_result_label{nullptr};
    HWND m_tool_tips{nullptr};
    HFONT m_lot_font{nullptr};
    HFONT m_result_font{nullptr};
    Rgb m_result_colour{Rgb::of(layout::kResultColour)};
    Annotations m_annotations;
    std::optional<Announcer> m_announcer;
    narration::Narration m_narration{*this};
    bool m_keyboard_used{false};
    int m_tab_stop_cell{0};
    std::optional<Canvas> m_surface;          // the window's own picture, the background
    std::optional<Canvas> m_new_game_picture; // each button's picture at its size
    std::optional<Canvas> m_quit_picture;
};

} // namespace win32
