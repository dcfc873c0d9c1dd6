#include "shell/window_placement.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* name;
    QRect window;
    QRect available;
    QPoint expected;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class FitOnScreen : public ::testing::TestWithParam<Placement> {};

TEST_P(FitOnScreen, FitsAlongEachAxisOfAQRect) {
    const auto& p = GetParam();
    EXPECT_EQ(shell::fit_on_screen(p.window, p.available), p.expected);
}

// The arithmetic along one axis has its own table (layout's FitAlong); here a
// QRect's corners and sizes reach it, and an empty area leaves the window be.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnScreen,
    ::testing::Values(Placement{"PanelAtTheTop", {185, 145, 299, 218}, {0, 200, 1024, 568}, {185, 200}},
                      Placement{"SmallScreen", {185, 145, 299, 218}, {0, 0, 400, 300}, {101, 82}},
                      Placement{"NoAvailableArea", {185, 145, 299, 218}, {}, {185, 145}}),
    [](const auto& info) { return std::string{info.param.name}; });

struct Showing {
    const char* name;
    QRect window;
    QRect available;
    bool shows;
};

void PrintTo(const Showing& s, std::ostream* os) {
    *os << s.name;
}

class OvalShowsOn : public ::testing::TestWithParam<Showing> {};

TEST_P(OvalShowsOn, SomeOfTheOvalIsOnTheScreen) {
    const auto& s = GetParam();
    EXPECT_EQ(shell::oval_shows_on(s.window, s.available), s.shows);
}

// In the toolkit's pixels: at a device pixel ratio of 24 a screen of 1024 by
// 768 is 42.7 by 32 of them, the window still 299 by 218, placed at the top
// left, where only the rectangle's corner outside the oval is on the screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, OvalShowsOn,
    ::testing::Values(Showing{"Fits", {185, 145, 299, 218}, {0, 0, 1024, 768}, true},
                      Showing{"FourTimesTooLarge", {740, 580, 1196, 872}, {0, 0, 1024, 768}, true},
                      Showing{"OnlyTheCornerOnScreen", {185, 145, 299, 218}, {0, 0, 42, 32}, false},
                      Showing{"AFewPixelsOfTheOval", {185, 145, 299, 218}, {0, 0, 48, 36}, true},
                      Showing{"NoAvailableAreaToJudgeBy", {185, 145, 299, 218}, {}, true}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace

namespace {

struct Reach {
    const char* name;
    QRect window;
    QRegion available;
    bool within_reach;
};

void PrintTo(const Reach& r, std::ostream* os) {
    *os << r.name;
}

class WithinReach : public ::testing::TestWithParam<Reach> {};

TEST_P(WithinReach, OnlyWhereASquareOfTheOvalLiesOnTheScreens) {
    const auto& r = GetParam();
    EXPECT_EQ(shell::within_reach(r.window, r.available, 24), r.within_reach);
}

// The window, 299 by 218, left where the player put it when the screens changed.
INSTANTIATE_TEST_SUITE_P(
    Screens, WithinReach,
    ::testing::Values(
        Reach{"WhollyOnTheScreen", {185, 145, 299, 218}, QRegion{0, 0, 1024, 768}, true},
        Reach{"ItsMiddleOnTheScreen", {500, 400, 299, 218}, QRegion{0, 0, 640, 480}, true},
        Reach{"ACornerOfItsRectangleOnly", {600, 440, 299, 218}, QRegion{0, 0, 640, 480}, false},
        Reach{"ShrunkFrom1024By768To640By480", {700, 540, 299, 218}, QRegion{0, 0, 640, 480}, false},
        Reach{"ThirtyPixelsOfItsOvalAtTheRightEdge", {994, 145, 299, 218}, QRegion{0, 0, 1024, 768}, true},
        Reach{"TenPixelsOfItsOvalAtTheRightEdge", {1014, 145, 299, 218}, QRegion{0, 0, 1024, 768}, false},
        Reach{"OnAScreenUnplugged", {1200, 145, 299, 218}, QRegion{0, 0, 1024, 768}, false},
        Reach{"AcrossTwoScreens",
              {900, 145, 299, 218},
              QRegion{0, 0, 1024, 768} + QRegion{1024, 0, 800, 600},
              true},
        Reach{"OnAThinStripAlone", {185, 145, 299, 218}, QRegion{0, 250, 1024, 10}, false},
        Reach{"APixelOfItsOvalAtTheRightEdge", {1023, 145, 299, 218}, QRegion{0, 0, 1024, 768}, false},
        Reach{"APixelOfItsOvalAtTheBottomEdge", {185, 767, 299, 218}, QRegion{0, 0, 1024, 768}, false},
        Reach{"ARowOfPixelsAcrossItsMiddle", {185, 145, 299, 218}, QRegion{0, 254, 1024, 1}, false},
        Reach{"AColumnOfPixelsDownItsMiddle", {185, 145, 299, 218}, QRegion{334, 0, 1, 768}, false}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
