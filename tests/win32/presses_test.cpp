// Presses on the window's controls as the system delivers them: each click
// played, and the focus mark left to the keyboard.
#include "window_fixture.h"

#include <string>
#include <vector>

namespace {

using win32::Canvas;
using win32::Rgb;

// The window with its presses written down; a press on the start button
// disables it, as the rules do when a game starts.
class Presses : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace(96, win32::WindowEvents{[this] {
                                                   pressed.push_back("new game");
                                                   window->enable_new_game(false);
                                               },
                                               [this](int cell) { pressed.push_back(std::to_string(cell)); },
                                               {},
                                               {}});
        ASSERT_NE(window->handle(), nullptr) << "no window: the tests need an X display for wine (DISPLAY)";
        window->show();
    }
    HWND control(int id) const { return GetDlgItem(window->handle(), id); }

    // The left button as the system reports it over the control's middle.
    void mouse(HWND target, UINT message) {
        RECT area{};
        GetClientRect(target, &area);
        SendMessageW(target, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                     MAKELPARAM(area.right / 2, area.bottom / 2));
    }

    std::optional<win32::GameWindow> window;
    std::vector<std::string> pressed;
};

// A quick second click comes as a double-click: it is a click all the same.
TEST_F(Presses, ADoubleClickOnACellIsTwoClicks) {
    HWND cell = control(win32::controls::cell_id(4));
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        mouse(cell, message);
    EXPECT_EQ(pressed, (std::vector<std::string>{"4", "4"}));
}

// The start button gives the focus to the board as it disables itself; the
// mouse pressed it, so no focus mark shows.
TEST_F(Presses, AClickOnStartShowsNoFocusMark) {
    HWND start = control(win32::controls::kNewGameButton);
    mouse(start, WM_LBUTTONDOWN);
    mouse(start, WM_LBUTTONUP);
    ASSERT_EQ(pressed, (std::vector<std::string>{"new game"}));
    HWND cell = control(win32::controls::cell_id(0));
    ASSERT_EQ(GetFocus(), cell) << "the focus on the first cell";
    // The mark's black ring stands four pixels in from the cell's edge.
    EXPECT_NE(snapshot(cell).at(4, 20), Rgb(0, 0, 0));
}

} // namespace
