#pragma once

#include "win32/canvas.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace win32 {

// A button that shows the middle of its picture on a plain face, cut to the
// oval that fits its rectangle, where it also takes its presses. Pressed,
// the picture sinks by a pixel.
class PictureButton {
public:
    PictureButton(HWND control, std::string_view picture_text);

    HWND handle() const { return m_control; }
    // Its place, its oval and its picture anew at `dpi`; the picture is
    // drawn as it is first painted.
    void place(const RECT& box, int dpi);

    void paint(HDC dc, const RECT& area, const Canvas& beneath, bool pressed, bool focused);

private:
    const Canvas& picture(int width, int height);

    HWND m_control;
    std::wstring m_picture_text;
    int m_dpi{96};
    std::optional<Canvas> m_picture; // at the button's size
};

} // namespace win32
