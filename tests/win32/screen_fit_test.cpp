#include "win32/screen_fit.h"

#include <array>
#include <gtest/gtest.h>

namespace {

struct Fitting {
    const char* what;
    RECT window;
    RECT work_area;
    POINT placed;
};

void PrintTo(const Fitting& fitting, std::ostream* os) {
    *os << fitting.what;
}

class ScreenFit : public ::testing::TestWithParam<Fitting> {};

TEST_P(ScreenFit, FitsAlongEachAxisOfARect) {
    const auto& [what, window, work_area, placed] = GetParam();
    const POINT fitted = win32::fit_on_screen(window, work_area);
    EXPECT_EQ((std::array{fitted.x, fitted.y}), (std::array{placed.x, placed.y})) << what;
}

// The arithmetic along one axis has its own table (layout's FitAlong); here a
// RECT's edges, right and bottom outside it, reach it, and an empty work area
// leaves the window be. The game's window at 96 dpi, 299 by 218 from (185, 145).
INSTANTIATE_TEST_SUITE_P(
    Table, ScreenFit,
    ::testing::Values(Fitting{"too far right and down", {185, 145, 484, 363}, {0, 0, 400, 300}, {101, 82}},
                      Fitting{"a task bar above", {185, 145, 484, 363}, {0, 200, 1024, 768}, {185, 200}},
                      Fitting{"no work area", {185, 145, 484, 363}, {0, 0, 0, 0}, {185, 145}}));

} // namespace
