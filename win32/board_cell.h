#pragma once

#include "game/mark.h"
#include "win32/canvas.h"

#include <optional>
#include <vector>
#include <windows.h>

namespace win32 {

// A cell of the board: a purple box with a sunken two-pixel edge that keeps
// the marks drawn into it until it is erased, through hiding and showing. Its
// window text names it by its place and its mark, for a screen reader.
class BoardCell {
public:
    BoardCell(HWND control, int index) : m_control{control}, m_index{index} {}

    HWND handle() const { return m_control; }
    // Its place in the window; marks are kept in twips and drawn at the
    // density of the latest place.
    void place(const RECT& box, int twips_per_pixel);
    // The grey arc of the outline it carries, in pixels from its inner
    // area's corner (cell 0 alone carries one).
    void carry_outline(const RECT& outline) { m_outline = outline; }

    void draw_circle();
    void draw_cross();
    void erase();

    // Hidden, the cell shows what lies beneath it, as if it were not there.
    // Says whether that changed anything.
    bool set_shown(bool shown);
    bool is_shown() const { return m_shown; }

    void paint(HDC dc, const RECT& area, const Canvas& beneath, bool focused) const;

private:
    struct Stroke {
        enum class Kind { circle, line } kind;
        double x1, y1, x2, y2; // a line's ends, or a circle's centre and radius in x1, y1, x2
        Rgb colour;
    };

    // The inner area's width and height in twips: the cell less its edge.
    std::pair<int, int> inner_size() const;
    void set_mark(game::Mark mark);

    HWND m_control;
    int m_index;
    int m_twips_per_pixel{15};
    std::vector<Stroke> m_strokes; // in twips from the top left of the inner area
    std::optional<RECT> m_outline;
    bool m_shown{true};
};

} // namespace win32
