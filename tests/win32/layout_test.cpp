#include "layout/layout.h"
#include "support/control_boxes.h"
#include "window_fixture.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

using win32::controls::cell_id;
namespace controls = win32::controls;

using expected::ControlBox;

std::string name_of(const ::testing::TestParamInfo<ControlBox>& info) {
    return expected::name_of(info.param);
}

// The control a row of the table names, or none for the window itself and for
// what the window paints rather than holds as a control.
std::optional<int> control_id(std::string_view name) {
    if (name.starts_with(layout::names::kCellPrefix))
        return cell_id(name.back() - '0');
    for (const auto& [named, id] : {std::pair{layout::names::kLotLabel, controls::kLotLabel},
                                    std::pair{layout::names::kResultLabel, controls::kResultLabel},
                                    std::pair{layout::names::kNewGameButton, controls::kNewGameButton},
                                    std::pair{layout::names::kQuitButton, controls::kQuitButton}})
        if (name == named)
            return id;
    return std::nullopt;
}

bool is_a_control(const ControlBox& box) {
    return control_id(box.name).has_value();
}

bool is_the_window(const ControlBox& box) {
    return box.name == layout::names::kWindow;
}

std::array<LONG, 4> ltwh(const ControlBox& box) {
    return {box.left, box.top, box.width, box.height};
}

class Geometry : public WindowTest, public ::testing::WithParamInterface<ControlBox> {};

TEST_P(Geometry, MatchesTheLayout) {
    const ControlBox& box = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(box.dpi));
    const RECT place = place_of(control(*control_id(box.name)));
    EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}), ltwh(box));
}

INSTANTIATE_TEST_SUITE_P(Controls, Geometry, ::testing::ValuesIn(expected::boxes_where(is_a_control)),
                         name_of);

class WindowSize : public WindowTest, public ::testing::WithParamInterface<ControlBox> {};

// The window has the layout's place and size, and it and both buttons are cut
// to the ellipse that fits their rectangles: inside at the middle and just
// inside each side's midpoint, outside at the corners.
TEST_P(WindowSize, IsTheLayoutsAndOval) {
    const ControlBox& box = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(box.dpi));
    RECT area{};
    GetWindowRect(window->handle(), &area);
    EXPECT_EQ((std::array{area.left, area.top, area.right - area.left, area.bottom - area.top}), ltwh(box));
    for (HWND shaped :
         {window->handle(), control(controls::kNewGameButton), control(controls::kQuitButton)}) {
        RECT r{};
        GetWindowRect(shaped, &r);
        const int w = r.right - r.left;
        const int h = r.bottom - r.top;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        ASSERT_NE(GetWindowRgn(shaped, region), ERROR);
        for (const POINT inside :
             {POINT{w / 2, h / 2}, POINT{w / 2, 2}, POINT{2, h / 2}, POINT{w - 3, h / 2}})
            EXPECT_TRUE(PtInRegion(region, inside.x, inside.y))
                << inside.x << "," << inside.y << " of " << w << "x" << h;
        for (const POINT corner : {POINT{1, 1}, POINT{w - 2, 1}, POINT{1, h - 2}, POINT{w - 2, h - 2}})
            EXPECT_FALSE(PtInRegion(region, corner.x, corner.y))
                << corner.x << "," << corner.y << " of " << w << "x" << h;
        DeleteObject(region);
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WindowSize, ::testing::ValuesIn(expected::boxes_where(is_the_window)),
                         name_of);

using Window = WindowTest;

TEST_F(Window, HasNoFrameNoTaskbarButtonAndTheTitle) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    const LONG_PTR style = GetWindowLongPtrW(window->handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX));
    EXPECT_TRUE(GetWindowLongPtrW(window->handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    wchar_t title[32]{};
    GetWindowTextW(window->handle(), title, 32);
    EXPECT_STREQ(title, L"Tovrel");
}

// Laid out anew at 144 dpi, every control and the window stand where the
// table has them at that density.
TEST_F(Window, LaysItselfOutAnewForANewDensity) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->lay_out(144);
    for (const ControlBox& box :
         expected::boxes_where([](const ControlBox& row) { return row.dpi == 144; })) {
        if (is_the_window(box)) {
            RECT area{};
            GetWindowRect(window->handle(), &area);
            EXPECT_EQ(area.right - area.left, box.width);
            EXPECT_EQ(area.bottom - area.top, box.height);
        } else if (is_a_control(box)) {
            const RECT place = place_of(control(*control_id(box.name)));
            EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}), ltwh(box)) << box.name;
        }
    }
}

// The surface answers as title bar, so that it drags; a hidden cell lets the
// pointer through to it; the other controls answer for themselves.
TEST_F(Window, TheSurfaceIsTitleBarAndAHiddenCellIsNotThere) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    RECT area{};
    GetWindowRect(window->handle(), &area);
    const auto hit = [](HWND target, LONG x, LONG y) {
        return SendMessageW(target, WM_NCHITTEST, 0, MAKELPARAM(x, y));
    };
    EXPECT_EQ(hit(window->handle(), area.left + 20, area.top + 109), HTCAPTION);
    RECT cell_area{};
    GetWindowRect(cell(4), &cell_area);
    EXPECT_EQ(hit(cell(4), cell_area.left + 20, cell_area.top + 20), HTCLIENT);
    window->show_cell(4, false);
    EXPECT_EQ(hit(cell(4), cell_area.left + 20, cell_area.top + 20), HTTRANSPARENT);
    window->show_cell(4, true);
    EXPECT_EQ(hit(cell(4), cell_area.left + 20, cell_area.top + 20), HTCLIENT);
}

} // namespace
