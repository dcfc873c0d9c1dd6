#include "layout/fit.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// A rectangle as its start and length along each axis.
struct Box {
    int x;
    int y;
    int width;
    int height;
};

struct Fitting {
    const char* name;
    Box window;
    Box area;
    std::array<int, 2> placed;
};

void PrintTo(const Fitting& fitting, std::ostream* os) {
    *os << fitting.name;
}

class FitAlong : public ::testing::TestWithParam<Fitting> {};

TEST_P(FitAlong, KeepsTheLayoutsPlaceWheneverItFits) {
    const auto& [name, window, area, placed] = GetParam();
    EXPECT_EQ((std::array{layout::fit_along(window.x, window.width, area.x, area.width),
                          layout::fit_along(window.y, window.height, area.y, area.height)}),
              placed);
}

// The game's window is 299 by 218 at (185, 145) on a screen of 96 dots per
// inch; each front end's own tests hold its rectangles to these starts and
// lengths, and what it does where there is no area at all.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitAlong,
    ::testing::Values(
        Fitting{"Fits", {185, 145, 299, 218}, {0, 0, 1024, 768}, {185, 145}},
        Fitting{"FitsExactly", {185, 145, 299, 218}, {185, 145, 299, 218}, {185, 145}},
        Fitting{"PanelAtTheTop", {185, 145, 299, 218}, {0, 200, 1024, 568}, {185, 200}},
        Fitting{"SmallScreen", {185, 145, 299, 218}, {0, 0, 400, 300}, {101, 82}},
        Fitting{"SecondScreenToTheRight", {185, 145, 299, 218}, {1024, 0, 800, 600}, {1024, 145}},
        Fitting{"PartlyOnAMonitorToTheLeft", {-100, 145, 299, 218}, {0, 0, 1024, 768}, {0, 145}},
        Fitting{"LargerThanTheScreen", {740, 580, 1196, 872}, {0, 0, 1024, 768}, {0, 0}},
        Fitting{"WiderAndTallerThanTheScreen", {185, 145, 299, 218}, {0, 0, 240, 180}, {0, 0}},
        Fitting{"WiderOnly", {185, 145, 1196, 218}, {0, 0, 1024, 768}, {0, 145}}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
