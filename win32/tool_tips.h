#pragma once

#include <string_view>
#include <windows.h>

namespace win32 {

// The tooltips of a window's controls: a text that shows while the pointer
// rests on a control.
class ToolTips {
public:
    explicit ToolTips(HWND owner);

    void add(HWND control, std::string_view text);

private:
    HWND m_owner;
    HWND m_tips;
};

} // namespace win32
