/*
 * Paints the background and button pictures pixel by pixel from the design constants, at the size
 * the area asks for. Both painters turn the design's gradients into stops, then have each_pixel
 * hand over the canvas pixels with their points in design units. There an ellipse distance, scaled
 * to pixels, gives soft edges, and the layers are mixed from the ground up into one opaque colour.
 * The button's text is rendered to a coverage map beforehand and blended on in a second pass, once
 * the body is finished.
 */
#include "win32/artwork.h"

#include "layout/designs.h"
#include "win32/dib_picture.h"
#include "win32/fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace win32::artwork {

namespace {

namespace designs = layout::designs;

const Rgb kGround = Rgb::of(designs::kPictureGround);

// A point of a gradient, and also a layer for over(), which reads only the colour and alpha; `at`
// may then be 0.
struct Stop {
    double at;
    Rgb colour;
    double alpha;
};

template <std::size_t N>
std::vector<Stop> stops_of(const std::array<designs::Stop, N>& design) {
    std::vector<Stop> stops;
    for (const designs::Stop& stop : design)
        stops.push_back({stop.at, Rgb::of(stop.colour), opacity(stop.colour)});
    return stops;
}

// A colour and its opacity at `t` along a gradient's stops.
Stop along(const std::vector<Stop>& stops, double t) {
    // The stops must not be empty and must ascend by `at`. Places before the first or after the
    // last take that end's colour, so callers may pass t outside 0 to 1.
    if (t <= stops.front().at)
        return stops.front();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const Stop& a = stops[i - 1];
            const Stop& b = stops[i];
            // The earlier tests leave a.at < t <= b.at, so the divisor is above zero even where
            // two stops share a place. Between stops at 0.2 and 0.6, t = 0.3 gives f = 0.25, and a
            // red going from 100 to 200 comes out as 125.
            const double f = (t - a.at) / (b.at - a.at);
            const auto mix = [f](double x, double y) { return x + (y - x) * f; };
            return {t,
                    {static_cast<int>(std::lround(mix(a.colour.red, b.colour.red))),
                     static_cast<int>(std::lround(mix(a.colour.green, b.colour.green))),
                     static_cast<int>(std::lround(mix(a.colour.blue, b.colour.blue)))},
                    mix(a.alpha, b.alpha)};
        }
    }
    return stops.back();
}

Rgb over(Rgb under, const Stop& layer) {
    const auto mix = [&layer](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * layer.alpha));
    };
    return {mix(under.red, layer.colour.red), mix(under.green, layer.colour.green),
            mix(under.blue, layer.colour.blue)};
}

// How far a point lies outside an ellipse, in the units of its radii.
double outside_ellipse(double x, double y, double centre_x, double centre_y, double radius_x,
                       double radius_y) {
    const double dx = x - centre_x;
    const double dy = y - centre_y;
    // Zero on the ellipse, negative inside. Divided by its own slope it approximates the distance,
    // closely near the edge, where the soft rims need it: for a radius of 10, a point 10.5 from
    // the centre gives 0.1025 / 0.21, about 0.49.
    const double value = dx * dx / (radius_x * radius_x) + dy * dy / (radius_y * radius_y) - 1;
    const double gradient = 2 * std::hypot(dx / (radius_x * radius_x), dy / (radius_y * radius_y));
    // At the very centre the slope is zero and the division impossible, so the depth to the
    // nearest edge is given instead.
    return gradient > 0 ? value / gradient : -std::min(radius_x, radius_y);
}

// Each pixel the area covers, with the point of the design under its centre.
template <typename Shade>
void each_pixel(Canvas& canvas, const Area& area, double design_width, double design_height, Shade shade) {
    // The scales come from the whole area and only the loop bounds are clipped, so an overhanging
    // picture is cut, not squeezed. A design 100 wide on an area 200 wide starting at -10 has
    // scale 0.5: canvas pixel 0 lies at (0.5 + 10) * 0.5 = 5.25, with 2 pixels to a unit. The
    // area's sides must be above zero.
    const double scale_x = design_width / area.width;
    const double scale_y = design_height / area.height;
    const int left = std::max(0, static_cast<int>(std::floor(area.left)));
    const int top = std::max(0, static_cast<int>(std::floor(area.top)));
    const int right = std::min(canvas.width(), static_cast<int>(std::ceil(area.left + area.width)));
    const int bottom = std::min(canvas.height(), static_cast<int>(std::ceil(area.top + area.height)));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            shade(x, y, (x + 0.5 - area.left) * scale_x, (y + 0.5 - area.top) * scale_y, 1 / scale_x);
}

// The coverage of `text`, written white on black in the picture face and
// centred by its ink on (centre_x, centre_y), one value to a canvas pixel.
std::vector<double> text_coverage(const Canvas& canvas, const std::wstring& text, int pixel_height,
                                  double centre_x, double centre_y) {
    const int width = canvas.width();
    const int height = canvas.height();
    // The text is written one pixel_height in from the left and top, so ink reaching outside its
    // character box still lands in the room and is measured.
    const int room_width = 4 * pixel_height * static_cast<int>(text.size() + 1);
    const int room_height = 3 * pixel_height;
    DibPicture room{room_width, room_height};
    HDC dc = room.dc();
    HFONT font = make_font(pixel_height);
    HGDIOBJ old_font = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    TextOutW(dc, pixel_height, pixel_height, text.c_str(), static_cast<int>(text.size()));
    // GDI may hold drawing calls back in a batch; they must be finished before the pixels are read
    // directly.
    GdiFlush();

    // The bounds start inside out, so the first inked pixel sets all four. If ink_right is still
    // -1 afterwards, as with an empty text, nothing was drawn and the coverage stays zero.
    int ink_left = room_width;
    int ink_right = -1;
    int ink_top = room_height;
    int ink_bottom = -1;
    for (int y = 0; y < room_height; ++y) {
        for (int x = 0; x < room_width; ++x) {
            if ((room.pixel(x, y) & 0xFF) != 0) {
                ink_left = std::min(ink_left, x);
                ink_right = std::max(ink_right, x);
                ink_top = std::min(ink_top, y);
                ink_bottom = std::max(ink_bottom, y);
            }
        }
    }
    std::vector<double> coverage(static_cast<std::size_t>(width * height), 0.0);
    if (ink_right >= 0) {
        // The 1 counts the last pixel's full width: ink in columns 20 to 29 has its middle at 25,
        // so a centre of 50 shifts it by 25, to columns 45 to 54. Whole-pixel shifts keep the
        // glyphs' antialiasing as drawn.
        const int shift_x = static_cast<int>(std::lround(centre_x - (ink_left + ink_right + 1) / 2.0));
        const int shift_y = static_cast<int>(std::lround(centre_y - (ink_top + ink_bottom + 1) / 2.0));
        for (int y = ink_top; y <= ink_bottom; ++y) {
            for (int x = ink_left; x <= ink_right; ++x) {
                const int cx = x + shift_x;
                const int cy = y + shift_y;
                if (cx >= 0 && cy >= 0 && cx < width && cy < height)
                    coverage[static_cast<std::size_t>(cy * width + cx)] = (room.pixel(x, y) & 0xFF) / 255.0;
            }
        }
    }
    // The font must be out of the device context before it can be deleted.
    SelectObject(dc, old_font);
    DeleteObject(font);
    return coverage;
}

} // namespace

// Lays the row's rim colour over the column's band colour, then the glass over both, and last
// blends the finished disc onto the ground by how much of the pixel it covers.
void paint_background_picture(Canvas& canvas, const Area& area) {
    namespace background = designs::background;
    constexpr double kDesign = background::kSize;
    constexpr double kDiscLeft = background::kDiscInset;
    constexpr double kDisc = kDesign - 2 * kDiscLeft;
    const std::vector<Stop> bands = stops_of(background::kBands);
    const std::vector<Stop> rims = stops_of(background::kRims);
    const Rgb glass = Rgb::of(background::kGlassCentre);
    // The bands run across the disc and the rims down it: each worked out
    // once a column or a row, the glass and the edge once a pixel.
    const double scale_x = kDesign / area.width;
    const double scale_y = kDesign / area.height;
    // Indexed by canvas pixel, which each_pixel keeps within these sizes. The place reckoned here
    // must match each_pixel's own formula, or the bands slip against the disc.
    std::vector<Rgb> columns(static_cast<std::size_t>(canvas.width()));
    for (int x = 0; x < canvas.width(); ++x)
        columns[static_cast<std::size_t>(x)] =
            along(bands, ((x + 0.5 - area.left) * scale_x - kDiscLeft) / kDisc).colour;
    std::vector<Stop> rows(static_cast<std::size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y)
        rows[static_cast<std::size_t>(y)] = along(rims, ((y + 0.5 - area.top) * scale_y - kDiscLeft) / kDisc);
    each_pixel(canvas, area, kDesign, kDesign, [&](int x, int y, double u, double v, double pixels_per_unit) {
        const double centre = kDiscLeft + kDisc / 2;
        const double outside = outside_ellipse(u, v, centre, centre, kDisc / 2, kDisc / 2) * pixels_per_unit;
        // A pixel centred on the edge counts as half covered; half a pixel further in it is full,
        // half a pixel further out it is empty.
        const double inside = std::clamp(0.5 - outside, 0.0, 1.0);
        // Pixels of the area that lie outside the disc are still written, in the ground colour,
        // over whatever the canvas held.
        Rgb colour = kGround;
        if (inside > 0) {
            Rgb disc = over(columns[static_cast<std::size_t>(x)], rows[static_cast<std::size_t>(y)]);
            const double glass_distance =
                std::hypot(u - centre, v - (kDiscLeft + kDisc * background::kGlassDown)) /
                (kDisc * background::kGlassRadius);
            // The glass is strongest at its centre and thins evenly to nothing at one glass
            // radius, so its edge leaves no line.
            if (glass_distance < 1)
                disc = over(disc, {0, glass, background::kGlassCentre.alpha / 255.0 * (1 - glass_distance)});
            colour = over(colour, {0, disc, inside});
        }
        canvas.fill_rect(x, y, 1, 1, colour);
    });
}

// Builds the ball first, with its sheen, shadow and pen line, and then lays the letters over it.
// The text pass reads the coverage map around each pixel, so the map must be complete before that
// pass begins.
void paint_button_picture(Canvas& canvas, const Area& area, const std::wstring& text) {
    namespace button = designs::button;
    constexpr double kWidth = kButtonPictureWidth;
    constexpr double kHeight = kButtonPictureHeight;
    constexpr double kInset = button::kEllipseInset;
    constexpr double kCentreX = kWidth / 2;
    constexpr double kCentreY = kHeight / 2;
    constexpr double kRadiusX = (kWidth - 2 * kInset) / 2;
    constexpr double kRadiusY = (kHeight - 2 * kInset) / 2;
    const std::vector<Stop> body = stops_of(button::kBody);
    const double sheen_left = kInset + (kWidth - 2 * kInset) * button::kSheenLeft;
    const double sheen_top = kInset + (kHeight - 2 * kInset) * button::kSheenTop;
    const double sheen_width = (kWidth - 2 * kInset) * button::kSheenWidth;
    const double sheen_height = (kHeight - 2 * kInset) * button::kSheenHeight;
    const Rgb sheen = Rgb::of(button::kSheenTopColour);
    const Rgb shadow = Rgb::of(button::kShadowCentre);

    // Letter height and outline follow the area's width, as the ellipse's pixel distances do.
    const double scale = area.width / kWidth;
    const std::vector<double> letters =
        text_coverage(canvas, text, static_cast<int>(std::lround(button::kLetterPixels * scale)),
                      area.left + area.width / 2, area.top + area.height / 2);
    each_pixel(canvas, area, kWidth, kHeight, [&](int x, int y, double u, double v, double pixels_per_unit) {
        Rgb colour = kGround;
        const double outside =
            outside_ellipse(u, v, kCentreX, kCentreY, kRadiusX, kRadiusY) * pixels_per_unit;
        const double inside = std::clamp(0.5 - outside, 0.0, 1.0);
        if (inside > 0) {
            Rgb ball = along(body, (v - kInset) / (kHeight - 2 * kInset)).colour;
            // The sheen is an ellipse of its own, with the same half-pixel soft edge as the ball.
            const double in_sheen = std::clamp(0.5 - outside_ellipse(u, v, sheen_left + sheen_width / 2,
                                                                     sheen_top + sheen_height / 2,
                                                                     sheen_width / 2, sheen_height / 2) *
                                                         pixels_per_unit,
                                               0.0, 1.0);
            if (in_sheen > 0)
                ball = over(ball, {0, sheen,
                                   in_sheen * button::kSheenTopColour.alpha / 255.0 *
                                       (1 - (v - sheen_top) / sheen_height)});
            // Only the lower part takes the shadow, which is darkest at the ball's bottom middle
            // and fades with distance from it, measured in shadow radii.
            if (v > kInset + (kHeight - 2 * kInset) * button::kShadowFrom) {
                const double from_bottom = std::hypot(u - kCentreX, v - (kHeight - kInset)) /
                                           ((kWidth - 2 * kInset) * button::kShadowRadius);
                ball =
                    over(ball, {0, shadow,
                                std::clamp(1 - from_bottom, 0.0, 1.0) * button::kShadowCentre.alpha / 255.0});
            }
            colour = over(colour, {0, ball, inside});
        }
        // The absolute distance makes the pen line straddle the ellipse. With a half width of 1
        // pixel, a pixel up to 0.5 from the edge is full, one at 1 is half covered and one at 1.5
        // gets nothing.
        const double pen =
            std::clamp(button::kPenWidth / 2 * pixels_per_unit + 0.5 - std::abs(outside), 0.0, 1.0);
        colour = over(colour, {0, Rgb::of(button::kPen), pen});
        canvas.fill_rect(x, y, 1, 1, colour);
    });

    // The characters: the outline round their body.
    const double reach = button::kOutlineWidth / 2 * scale;
    // Whole pixels to search each way: rounding up takes in each neighbour whose weight below can
    // be above zero.
    const int steps = static_cast<int>(std::ceil(reach));
    const int width = canvas.width();
    // The search for the outline runs past the canvas edges, where there is no ink and no element
    // to read.
    const auto letter_at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= canvas.height()
                   ? 0.0
                   : letters[static_cast<std::size_t>(y * width + x)];
    };
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // The strongest neighbour wins rather than the sum, so crowded ink cannot push the
            // outline past full. With a reach of 1.5, ink 1 pixel off counts whole, a diagonal
            // neighbour about 0.59 and ink 2 off nothing.
            double outline = 0;
            for (int dy = -steps; dy <= steps; ++dy)
                for (int dx = -steps; dx <= steps; ++dx)
                    outline = std::max(outline, letter_at(x + dx, y + dy) *
                                                    std::clamp(reach + 0.5 - std::hypot(dx, dy), 0.0, 1.0));
            // The outline also lies under the letters, so their soft edges blend into it and not
            // into the ball. Swapping these two lines would bury the letters.
            canvas.blend(x, y, Rgb::of(button::kOutline), outline);
            canvas.blend(x, y, Rgb::of(button::kLetters), letter_at(x, y));
        }
    }
}

} // namespace win32::artwork
