/*
 * Shifts a window into its monitor's work area without resizing it, each axis fitted on its own.
 */
#include "win32/screen_fit.h"

#include "layout/fit.h"

namespace win32 {

POINT fit_on_screen(const RECT& window, const RECT& work_area) {
    // An empty work area has no room to fit into, so the window keeps its place.
    if (work_area.right <= work_area.left || work_area.bottom <= work_area.top)
        return {window.left, window.top};
    return {layout::fit_along(window.left, window.right - window.left, work_area.left,
                              work_area.right - work_area.left),
            layout::fit_along(window.top, window.bottom - window.top, work_area.top,
                              work_area.bottom - work_area.top)};
}

void keep_on_its_monitor(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    RECT place{};
    GetWindowRect(window, &place);
    const POINT fitted = fit_on_screen(place, monitor.rcWork);
    // A window that already fits gets no call. SWP_NOSIZE makes the two zero sizes ignored.
    if (fitted.x != place.left || fitted.y != place.top)
        SetWindowPos(window, nullptr, fitted.x, fitted.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
