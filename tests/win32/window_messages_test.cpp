#include "support/ink_bands.h"
#include "window_fixture.h"

#include <vector>

namespace {

namespace controls = win32::controls;

// The rows of the lot label that hold ink of its yellow, one band a character.
std::vector<Band> lot_characters(HWND label) {
    const win32::Canvas picture = snapshot(label);
    return ink_bands(picture.width(), picture.height(), 2, [&](int x, int y) {
        const win32::Rgb pixel = picture.at(x, y);
        return pixel.red > 200 && pixel.green > 200 && pixel.blue < 180;
    });
}

SIZE size_of(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return {area.right - area.left, area.bottom - area.top};
}

using DensityMessage = WindowTest;

// Moved onto a screen of another density, the window is told so by the
// system: it takes the size and face it would have opened with there.
TEST_F(DensityMessage, TakesTheSizeAndFaceOfTheNewDensity) {
    ASSERT_NO_FATAL_FAILURE(open(144));
    window->show_lot_text("先手");
    const SIZE size = size_of(window->handle());
    const std::vector<Band> characters = lot_characters(control(controls::kLotLabel));
    ASSERT_EQ(characters.size(), 2U);

    ASSERT_NO_FATAL_FAILURE(open(96));
    window->show_lot_text("先手");
    RECT suggested{};
    GetWindowRect(window->handle(), &suggested);
    suggested.right = suggested.left + size.cx;
    suggested.bottom = suggested.top + size.cy;
    SendMessageW(window->handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    const SIZE resized = size_of(window->handle());
    EXPECT_EQ((std::array{resized.cx, resized.cy}), (std::array{size.cx, size.cy}));
    const std::vector<Band> redrawn = lot_characters(control(controls::kLotLabel));
    ASSERT_EQ(redrawn.size(), characters.size());
    for (std::size_t i = 0; i < redrawn.size(); ++i) {
        EXPECT_EQ(redrawn[i].bottom - redrawn[i].top, characters[i].bottom - characters[i].top) << i;
        EXPECT_EQ(redrawn[i].right - redrawn[i].left, characters[i].right - characters[i].left) << i;
    }
}

// The winning line blinks four times a second: a flicker, a tick every few
// milliseconds, is not a blink. Only how far apart the ticks come is judged,
// never how soon: a busy machine delays a timer, it never hurries one.
TEST(BlinkTimer, TicksAQuarterOfASecondApart) {
    std::vector<ULONGLONG> ticks;
    win32::GameWindow window{96, win32::WindowEvents{{}, {}, {}, [&] { ticks.push_back(GetTickCount64()); }}};
    ASSERT_NE(window.handle(), nullptr) << "no window: the tests need an X display for wine (DISPLAY)";
    window.start_blink();
    const ULONGLONG give_up = GetTickCount64() + 30000;
    while (ticks.size() < 5 && GetTickCount64() < give_up) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    window.stop_blink();
    ASSERT_EQ(ticks.size(), 5U) << "the blink's ticks";
    // Timers keep the system's own clock, a tick of about 16 ms.
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 250U - 20U) << "between ticks " << i - 1 << " and " << i;
}

} // namespace
