#pragma once

#include <windows.h>

namespace win32 {

// Where a window goes so that it lies inside a monitor's work area: where it
// is if it fits there, else moved in just far enough; a window larger than
// the work area starts at its top left.
POINT fit_on_screen(const RECT& window, const RECT& work_area);

// Moves the window into the work area of the monitor it is most on.
void keep_on_its_monitor(HWND window);

} // namespace win32
