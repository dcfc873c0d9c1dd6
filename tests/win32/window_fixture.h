#pragma once

#include "win32/canvas.h"
#include "win32/controls.h"
#include "win32/dib_picture.h"
#include "win32/game_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <windows.h>

namespace win32 {
// A pixel as a test failure shows it.
inline void PrintTo(const Rgb& pixel, std::ostream* out) {
    *out << "rgb(" << pixel.red << ", " << pixel.green << ", " << pixel.blue << ")";
}
} // namespace win32

// What `paint` draws into a picture the size of `area`, given the picture's
// context and the area.
template <typename Paint>
win32::Canvas painted(const RECT& area, Paint paint) {
    win32::DibPicture dib{area.right, area.bottom};
    paint(dib.dc(), area);
    GdiFlush();
    win32::Canvas picture{area.right, area.bottom, {0, 0, 0}};
    for (int y = 0; y < area.bottom; ++y) {
        for (int x = 0; x < area.right; ++x) {
            const std::uint32_t pixel = dib.pixel(x, y);
            picture.fill_rect(x, y, 1, 1,
                              {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                               static_cast<int>(pixel & 0xFF)});
        }
    }
    return picture;
}

// What a control shows, as it paints itself into a picture of its own size.
inline win32::Canvas snapshot(HWND control) {
    RECT area{};
    GetClientRect(control, &area);
    return painted(area, [control](HDC dc, const RECT&) {
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    });
}

// The window as the game builds it, at a screen density of `dpi`, never
// shown; nothing is wired to its events.
class WindowTest : public ::testing::Test {
protected:
    void open(int dpi) {
        window.emplace(dpi, win32::WindowEvents{});
        ASSERT_NE(window->handle(), nullptr) << "no window: the tests need an X display for wine (DISPLAY)";
    }
    HWND control(int id) const { return GetDlgItem(window->handle(), id); }
    HWND cell(int index) const { return control(win32::controls::cell_id(index)); }

    // A control's place in the window, as left, top, width, height.
    RECT place_of(HWND child) const {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window->handle(), reinterpret_cast<POINT*>(&r), 2);
        return RECT{r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    std::optional<win32::GameWindow> window;
};
