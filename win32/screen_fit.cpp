#include "win32/screen_fit.h"

#include <algorithm>

namespace win32 {

namespace {

LONG fit(LONG start, LONG length, LONG area_start, LONG area_end) {
    if (length >= area_end - area_start)
        return area_start;
    return std::clamp(start, area_start, area_end - length);
}

} // namespace

POINT fit_on_screen(const RECT& window, const RECT& work_area) {
    if (work_area.right <= work_area.left || work_area.bottom <= work_area.top)
        return {window.left, window.top};
    return {fit(window.left, window.right - window.left, work_area.left, work_area.right),
            fit(window.top, window.bottom - window.top, work_area.top, work_area.bottom)};
}

void keep_on_its_monitor(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    RECT place{};
    GetWindowRect(window, &place);
    const POINT fitted = fit_on_screen(place, monitor.rcWork);
    if (fitted.x != place.left || fitted.y != place.top)
        SetWindowPos(window, nullptr, fitted.x, fitted.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win32
