/*
 * Runs one window rectangle after another through shell::fit_on_screen and compares the top-left
 * corner it returns with one worked out by hand. Each table row becomes a test of its own, named
 * after the row.
 */
#include "shell/screen_fit.h"

#include <gtest/gtest.h>

namespace {

struct Placement {
    const char* name;
    // Both rectangles are given as left, top, width, height. On the 400 by 300 screen the 299 by
    // 218 window can start no further than 400 - 299 = 101 and 300 - 218 = 82.
    QRect window;
    QRect available;
    QPoint expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Placement's namespace.
void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class FitOnScreen : public ::testing::TestWithParam<Placement> {};

TEST_P(FitOnScreen, KeepsTheLayoutsPlaceWheneverItFits) {
    const auto& p = GetParam();
    EXPECT_EQ(shell::fit_on_screen(p.window, p.available), p.expected);
}

// The game's window is 299 by 218 at (185, 145) on a screen of 96 dots per inch.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitOnScreen,
    ::testing::Values(Placement{"Fits", {185, 145, 299, 218}, {0, 0, 1024, 768}, {185, 145}},
                      Placement{"FitsExactly", {185, 145, 299, 218}, {185, 145, 299, 218}, {185, 145}},
                      Placement{"PanelAtTheTop", {185, 145, 299, 218}, {0, 200, 1024, 568}, {185, 200}},
                      Placement{"SmallScreen", {185, 145, 299, 218}, {0, 0, 400, 300}, {101, 82}},
                      Placement{
                          "SecondScreenToTheRight", {185, 145, 299, 218}, {1024, 0, 800, 600}, {1024, 145}},
                      Placement{"LargerThanTheScreen", {740, 580, 1196, 872}, {0, 0, 1024, 768}, {0, 0}},
                      Placement{"WiderOnly", {185, 145, 1196, 218}, {0, 0, 1024, 768}, {0, 145}},
                      Placement{"NoAvailableArea", {185, 145, 299, 218}, {}, {185, 145}}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
