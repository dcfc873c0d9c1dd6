#include "win32/dpi.h"

#include "win32/library_function.h"

namespace win32 {

namespace {

// Windows 10 1607's density calls, found when the program runs so that it
// still loads where they are missing; null there.
template <typename Function>
Function newer_user32_function(const char* name) {
    return library_function<Function>(GetModuleHandleW(L"user32.dll"), name);
}

using DpiForSystem = UINT(WINAPI*)();
using DpiForWindow = UINT(WINAPI*)(HWND);

} // namespace

int system_dpi() {
    if (const auto dpi_for_system = newer_user32_function<DpiForSystem>("GetDpiForSystem"))
        return static_cast<int>(dpi_for_system());
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

int window_dpi(HWND window) {
    if (const auto dpi_for_window = newer_user32_function<DpiForWindow>("GetDpiForWindow"))
        if (const UINT dpi = dpi_for_window(window); dpi != 0)
            return static_cast<int>(dpi);
    return system_dpi();
}

} // namespace win32
