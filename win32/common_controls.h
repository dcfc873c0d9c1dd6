#pragma once

#include <windows.h>

namespace win32 {

// Today's look of Windows' own controls, common controls 6, for what the
// game shows in them: its tooltips and an error's message box. The game's
// own controls are drawn by the game over the system's standard ones, which
// need no look of their own, so the library is not loaded as the program
// starts (its start costs more than the rest of the window) but only once a
// tooltip is made, after the window shows. The program's second manifest
// asks for it; the first, the process's, does not.
class CommonControlsLook {
public:
    // What is made while it lasts takes the look.
    CommonControlsLook();
    ~CommonControlsLook();
    CommonControlsLook(const CommonControlsLook&) = delete;
    CommonControlsLook& operator=(const CommonControlsLook&) = delete;

private:
    ULONG_PTR m_cookie{0};
    bool m_active{false};
};

} // namespace win32
