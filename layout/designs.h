#pragma once

#include <array>

// How the game's pictures look, for every front end alike: each draws them
// with its own painter from these numbers. Lengths are in the units of each
// picture's design size unless they say pixels; gradient stops run from 0 at
// a shape's first edge to 1 at its last.
namespace layout::designs {

// A colour by its parts and how opaque it is, 255 for solid.
struct Rgba {
    int red;
    int green;
    int blue;
    int alpha{255};
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

struct Stop {
    double at;
    Rgba colour;
};

// The light grey both pictures stand on.
inline constexpr Rgba kPictureGround{214, 214, 210};

// The background: a disc shaded like a glass ball, in vertical bands of
// violet, rose, yellow, mauve and crimson, dark at its top rim and pale at its
// bottom rim, on the light grey.
namespace background {
inline constexpr int kSize = 200; // square
inline constexpr double kDiscInset = 2;
// Across the disc, from its left edge to its right.
inline constexpr std::array<Stop, 7> kBands{{{0.00, {120, 40, 170}},
                                             {0.18, {70, 10, 100}},
                                             {0.36, {160, 96, 100}},
                                             {0.50, {236, 214, 92}},
                                             {0.64, {196, 140, 190}},
                                             {0.80, {140, 70, 200}},
                                             {1.00, {190, 20, 60}}}};
// Down the disc, over the bands.
inline constexpr std::array<Stop, 4> kRims{{{0.00, {20, 0, 30, 220}},
                                            {0.16, {20, 0, 30, 0}},
                                            {0.82, {255, 255, 255, 0}},
                                            {1.00, {255, 250, 255, 235}}}};
// The glass: a soft reflection high on the ball, fading evenly from its
// centre to its edge. Its centre stands this far down the disc, its radius
// this much of the disc's width.
inline constexpr double kGlassDown = 0.3;
inline constexpr double kGlassRadius = 0.45;
inline constexpr Rgba kGlassCentre{255, 255, 255, 70};
} // namespace background

// A button's picture: a glossy green ellipse on the light grey bearing two
// characters in yellow with a thick magenta outline.
namespace button {
inline constexpr int kWidth = 74;
inline constexpr int kHeight = 38;
// The ellipse, this far in from the picture's edges, outlined by a pen.
inline constexpr double kEllipseInset = 0.5;
inline constexpr double kPenWidth = 0.8;
inline constexpr Rgba kPen{10, 60, 14};
// Down the ellipse.
inline constexpr std::array<Stop, 3> kBody{
    {{0.0, {118, 214, 96}}, {0.55, {34, 150, 40}}, {1.0, {8, 70, 16}}}};
// The highlight: an ellipse of white sheen over the upper half, fading
// evenly downwards from its top to nothing at its foot; its box in parts of
// the ellipse's box.
inline constexpr double kSheenLeft = 0.14;
inline constexpr double kSheenTop = 0.05;
inline constexpr double kSheenWidth = 0.72;
inline constexpr double kSheenHeight = 0.42;
inline constexpr Rgba kSheenTopColour{255, 255, 255, 230};
// The shadow: darkest at the middle of the ellipse's foot and fading evenly
// to nothing at half the ellipse's width from there, over the ellipse's
// lowest part.
inline constexpr double kShadowFrom = 0.7;
inline constexpr double kShadowRadius = 0.5;
inline constexpr Rgba kShadowCentre{0, 30, 0, 150};
// The characters, centred by their ink on the picture.
inline constexpr int kLetterPixels = 17;
inline constexpr double kOutlineWidth = 3.2;
inline constexpr Rgba kOutline{255, 0, 255};
inline constexpr Rgba kLetters{255, 255, 0};
} // namespace button

// A cell's classic sunken edge, a ring a pixel wide for each entry from the
// outside in: shadow then dark shadow above and to the left, light and the
// face's grey below and to the right.
struct EdgeRing {
    Rgba top_left;
    Rgba bottom_right;
};
inline constexpr std::array<EdgeRing, 2> kSunkenEdge{
    {{{128, 128, 128}, {255, 255, 255}}, {{64, 64, 64}, {212, 208, 200}}}};

// The keyboard's focus ring: a pixel of black outside a pixel of white, so
// that it stands out on purple, green and yellow alike; around a cell's inner
// area this far in, and on a button this far in from its sides and its top
// and foot, around its two characters and inside the oval it is cut to.
inline constexpr Rgba kFocusOutside{0, 0, 0};
inline constexpr Rgba kFocusInside{255, 255, 255};
inline constexpr int kFocusInCell = 2;
inline constexpr int kFocusInButtonX = 9;
inline constexpr int kFocusInButtonY = 4;

} // namespace layout::designs
