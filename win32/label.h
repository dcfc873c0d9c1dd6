#pragma once

#include "win32/canvas.h"

#include <string_view>
#include <windows.h>

namespace win32 {

// A label's text over the window's picture, in its own size and colour:
// wrapped and centred, or one character to a line down a column.
class Label {
public:
    enum class Flow { wrapped, column };

    Label(HWND control, Flow flow, double points, Rgb colour);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    HWND handle() const { return m_control; }
    // Its place and its font anew at `dpi`.
    void place(const RECT& box, int dpi);
    void set_text(std::string_view text);
    void set_colour(Rgb colour);

    void paint(HDC dc, const RECT& area, const Canvas& beneath) const;

private:
    HWND m_control;
    Flow m_flow;
    double m_points;
    Rgb m_colour;
    HFONT m_font{nullptr};
};

} // namespace win32
