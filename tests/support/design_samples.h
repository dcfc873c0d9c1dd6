#pragma once

#include "layout/designs.h"

#include <array>
#include <cstdlib>
#include <ostream>

// Where each picture shows one part of its design alone, and the colour it
// has there, worked out from the design: both front ends' renderings, at one
// and at two device pixels to the pixel, are held to this one table, so that
// a renderer that drifts from the design, or a design one renderer misses,
// is caught.
namespace design_samples {

namespace designs = layout::designs;

enum class Picture { background, button };

struct Sample {
    const char* name;
    Picture picture;
    // In the picture's design units.
    double x;
    double y;
    designs::Rgba colour;
    // How far each part may stray: the gradients change across a pixel.
    int tolerance;
};

inline void PrintTo(const Sample& sample, std::ostream* os) {
    *os << sample.name;
}

// `top` laid over `under` by its opacity.
constexpr designs::Rgba over(designs::Rgba under, designs::Rgba top) {
    const auto mix = [top](int a, int b) { return a + (b - a) * top.alpha / 255; };
    return {mix(under.red, top.red), mix(under.green, top.green), mix(under.blue, top.blue)};
}

namespace background = designs::background;
namespace button = designs::button;

// Across the disc at `at` of its width.
constexpr double across_disc(double at) {
    return background::kDiscInset + at * (background::kSize - 2 * background::kDiscInset);
}

// The row where neither rim shades the bands and the glass does not reach.
inline constexpr double kBandsRow = 150;
inline constexpr double kGlassCentreY = across_disc(background::kGlassDown);
// Down the ellipse at `at` of its height.
constexpr double down_ellipse(double at) {
    return button::kEllipseInset + at * (button::kHeight - 2 * button::kEllipseInset);
}

inline constexpr std::array kSamples{
    Sample{"BackgroundCorner", Picture::background, 1, 1, designs::kPictureGround, 0},
    Sample{"VioletBand", Picture::background, across_disc(background::kBands[1].at), kBandsRow,
           background::kBands[1].colour, 4},
    Sample{"RoseBand", Picture::background, across_disc(background::kBands[2].at), kBandsRow,
           background::kBands[2].colour, 4},
    Sample{"YellowBand", Picture::background, across_disc(background::kBands[3].at), kBandsRow,
           background::kBands[3].colour, 4},
    Sample{"MauveBand", Picture::background, across_disc(background::kBands[4].at), kBandsRow,
           background::kBands[4].colour, 4},
    Sample{"PurpleBand", Picture::background, across_disc(background::kBands[5].at), kBandsRow,
           background::kBands[5].colour, 4},
    Sample{"GlassCentre", Picture::background, across_disc(0.5), kGlassCentreY,
           over(background::kBands[3].colour, background::kGlassCentre), 4},
    Sample{"ButtonCorner", Picture::button, 1, 1, designs::kPictureGround, 0},
    // Left of the characters, below the sheen, above the shadow.
    Sample{"ButtonBody", Picture::button, 8, down_ellipse(button::kBody[1].at), button::kBody[1].colour, 4},
};

inline bool close_to(designs::Rgba actual, designs::Rgba expected, int tolerance) {
    return std::abs(actual.red - expected.red) <= tolerance &&
           std::abs(actual.green - expected.green) <= tolerance &&
           std::abs(actual.blue - expected.blue) <= tolerance;
}

} // namespace design_samples
