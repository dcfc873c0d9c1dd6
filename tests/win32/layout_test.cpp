#include "window_fixture.h"

namespace {

using win32::controls::cell_id;
namespace controls = win32::controls;

struct Placement {
    int dpi;
    int id;
    RECT place; // left, top, width, height
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << "control " << p.id << " at " << p.dpi << " dpi";
}

class Geometry : public WindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(Geometry, MatchesTheLayout) {
    const auto& [dpi, id, expected] = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(dpi));
    const RECT place = place_of(control(id));
    EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}),
              (std::array{expected.left, expected.top, expected.right, expected.bottom}));
}

// Worked out by hand from the layout at 15, 12 and 10 twips to the pixel,
// halves to the even neighbour: 448.5 is 448, 31.5 is 32.
INSTANTIATE_TEST_SUITE_P(Controls, Geometry,
                         ::testing::Values(Placement{96, cell_id(0), {76, 56, 43, 43}},
                                           Placement{96, cell_id(4), {120, 100, 43, 43}},
                                           Placement{96, cell_id(8), {164, 144, 43, 43}},
                                           Placement{96, controls::kLotLabel, {40, 64, 21, 99}},
                                           Placement{96, controls::kResultLabel, {104, 24, 97, 25}},
                                           Placement{96, controls::kNewGameButton, {215, 72, 49, 23}},
                                           Placement{96, controls::kQuitButton, {215, 120, 49, 24}},
                                           Placement{120, cell_id(0), {95, 70, 54, 54}},
                                           Placement{120, cell_id(4), {150, 125, 54, 54}},
                                           Placement{120, cell_id(8), {205, 180, 54, 54}},
                                           Placement{120, controls::kLotLabel, {50, 80, 26, 124}},
                                           Placement{120, controls::kResultLabel, {130, 30, 121, 31}},
                                           Placement{120, controls::kNewGameButton, {269, 90, 61, 29}},
                                           Placement{120, controls::kQuitButton, {269, 150, 61, 30}},
                                           Placement{144, cell_id(0), {114, 84, 65, 65}},
                                           Placement{144, cell_id(4), {180, 150, 65, 65}},
                                           Placement{144, cell_id(8), {246, 216, 65, 65}},
                                           Placement{144, controls::kLotLabel, {60, 96, 32, 148}},
                                           Placement{144, controls::kResultLabel, {156, 36, 146, 38}},
                                           Placement{144, controls::kNewGameButton, {323, 108, 73, 35}},
                                           Placement{144, controls::kQuitButton, {323, 180, 73, 36}}));

struct Size {
    int dpi;
    int width;
    int height;
};

class WindowSize : public WindowTest, public ::testing::WithParamInterface<Size> {};

// The window and both buttons are cut to the ellipse that fits their
// rectangles: inside at the middle and just inside each side's midpoint,
// outside at the corners.
TEST_P(WindowSize, IsTheLayoutsAndOval) {
    const auto [dpi, width, height] = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(dpi));
    RECT area{};
    GetWindowRect(window->handle(), &area);
    EXPECT_EQ(area.right - area.left, width);
    EXPECT_EQ(area.bottom - area.top, height);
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

INSTANTIATE_TEST_SUITE_P(Densities, WindowSize,
                         ::testing::Values(Size{96, 299, 218}, Size{120, 374, 272}, Size{144, 448, 327}));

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

TEST_F(Window, LaysItselfOutAnewForANewDensity) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->lay_out(144);
    const RECT place = place_of(control(controls::kQuitButton));
    EXPECT_EQ((std::array{place.left, place.top, place.right, place.bottom}),
              (std::array<LONG, 4>{323, 180, 73, 36}));
    RECT area{};
    GetWindowRect(window->handle(), &area);
    EXPECT_EQ(area.right - area.left, 448);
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
