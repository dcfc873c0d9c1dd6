#pragma once

#include <string_view>
#include <windows.h>

namespace win32 {

// The tooltips of a window's controls: a text that shows while the pointer
// rests on a control. They are written in the desktop's tooltip font where
// it has every character of a tip, else in the game's own face, which the
// game carries for every text it writes.
class ToolTips {
public:
    explicit ToolTips(HWND owner);
    ~ToolTips();
    ToolTips(const ToolTips&) = delete;
    ToolTips& operator=(const ToolTips&) = delete;

    void add(HWND control, std::string_view text);

private:
    HWND m_owner;
    HWND m_tips;
    HFONT m_font{nullptr}; // the game's face, once a tip needs it
};

} // namespace win32
