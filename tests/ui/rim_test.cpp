#include "ink.h"
#include "window_fixture.h"

#include <cmath>
#include <numbers>

namespace {

// The window's rim as a player sees it: just inside the oval, all round, the
// background picture's disc shows, never the light grey of the picture's
// corners nor the window's own light yellow beneath it.
const QColor kPictureCorner{214, 214, 210};
const QColor kWindowColour{255, 255, 128};

struct RimPoint {
    const char* name;
    double degrees;
};

void PrintTo(const RimPoint& point, std::ostream* os) {
    *os << point.name;
}

class Rim : public WindowTest, public ::testing::WithParamInterface<RimPoint> {};

// A point 1.5 pixels in from the oval inscribed in the window.
TEST_P(Rim, JustInsideTheOvalShowsThePicture) {
    const double angle = GetParam().degrees * std::numbers::pi / 180;
    const double half_width = window.width() / 2.0;
    const double half_height = window.height() / 2.0;
    const double x = half_width + (half_width - 1.5) * std::cos(angle);
    const double y = half_height - (half_height - 1.5) * std::sin(angle);
    const Picture shown{window.grab().toImage()};
    const QColor colour = shown.at_logical(x, y);
    EXPECT_FALSE(near(colour, kPictureCorner, 24))
        << x << ", " << y << " shows " << colour.name().toStdString();
    EXPECT_FALSE(near(colour, kWindowColour, 24))
        << x << ", " << y << " shows " << colour.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllRound, Rim,
                         ::testing::Values(RimPoint{"Right", 0}, RimPoint{"UpperRight", 45},
                                           RimPoint{"Top", 90}, RimPoint{"UpperLeft", 135},
                                           RimPoint{"Left", 180}, RimPoint{"LowerLeft", 225},
                                           RimPoint{"Bottom", 270}, RimPoint{"LowerRight", 315}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
