// The screen's density in dots per inch, asked in the way each Windows the
// game loads on can answer.
#pragma once

#include <windows.h>

namespace win32 {

// The density every window starts from: the system's.
int system_dpi();

// The density of the screen the window stands on; on a Windows without
// per-monitor densities (before Windows 10 1607) the system's.
int window_dpi(HWND window);

} // namespace win32
