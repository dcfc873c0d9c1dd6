/*
 * Keeps a picture as one packed 32-bit value per pixel and draws into it in memory. The strokes
 * measure how far each pixel's centre lies from a shape, turn that into a coverage and hand it to
 * the blending step, which mixes the pen's colour with what is already there; fills and pastes
 * overwrite instead. Drawing is clipped to the canvas, so shapes may hang over its edges. The
 * finished pixels go to a device context in one call.
 */
#include "win32/canvas.h"

#include <algorithm>
#include <cmath>

namespace win32 {

namespace {

// Each channel must lie in 0 to 255, as a larger one would spill into its neighbour: 255, 128, 0
// packs to 0x00FF8000.
std::uint32_t packed(Rgb colour) {
    return static_cast<std::uint32_t>(colour.red) << 16 | static_cast<std::uint32_t>(colour.green) << 8 |
           static_cast<std::uint32_t>(colour.blue);
}

// Coverage of a pixel whose centre lies `distance` from the middle of a pen
// `width` wide: full inside, a one-pixel ramp at each edge.
double pen_coverage(double distance, double width) {
    // Only the size of the distance counts, so either side of the line gives the same. For a width
    // of 2, a distance of 0.5 gives 1, 1 gives 0.5 and 1.5 gives 0.
    return std::clamp(width / 2 + 0.5 - std::abs(distance), 0.0, 1.0);
}

} // namespace

// A negative size allocates no pixels, and the drawing loops then find nothing to visit.
Canvas::Canvas(int width, int height, Rgb fill)
    : m_width{width}, m_height{height},
      m_pixels(static_cast<std::size_t>(std::max(0, width) * std::max(0, height)), packed(fill)) {}

// Does not check its arguments: the caller keeps x and y inside the canvas, as blend does before
// it asks.
Rgb Canvas::at(int x, int y) const {
    const std::uint32_t pixel = m_pixels[static_cast<std::size_t>(y * m_width + x)];
    return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

void Canvas::blend(int x, int y, Rgb colour, double coverage) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
        return;
    const Rgb under = at(x, y);
    const auto mix = [coverage](int from, int to) {
        // Rounds to the nearest step: from 0 to 255 at coverage 0.5 is 127.5, stored as 128.
        return static_cast<int>(std::lround(from + (to - from) * std::min(coverage, 1.0)));
    };
    m_pixels[static_cast<std::size_t>(y * m_width + x)] =
        packed({mix(under.red, colour.red), mix(under.green, colour.green), mix(under.blue, colour.blue)});
}

void Canvas::fill_rect(int left, int top, int width, int height, Rgb colour) {
    // The right and bottom edges are exclusive, and an empty or negative size fills nothing.
    for (int y = std::max(0, top); y < std::min(m_height, top + height); ++y)
        for (int x = std::max(0, left); x < std::min(m_width, left + width); ++x)
            m_pixels[static_cast<std::size_t>(y * m_width + x)] = packed(colour);
}

Canvas Canvas::part(int x, int y, int width, int height) const {
    Canvas copy{width, height, Rgb{0, 0, 0}};
    // The negative offset brings the source's (x, y) to the copy's (0, 0). Whatever reaches beyond
    // this canvas is skipped by paste and stays black.
    copy.paste(*this, -x, -y);
    return copy;
}

void Canvas::paste(const Canvas& other, int x, int y) {
    for (int row = 0; row < other.m_height; ++row)
        for (int column = 0; column < other.m_width; ++column)
            if (x + column >= 0 && y + row >= 0 && x + column < m_width && y + row < m_height)
                m_pixels[static_cast<std::size_t>((y + row) * m_width + x + column)] =
                    other.m_pixels[static_cast<std::size_t>(row * other.m_width + column)];
}

void Canvas::stroke_ellipse(double centre_x, double centre_y, double radius_x, double radius_y, double width,
                            Rgb colour) {
    // Coverage falls to zero half a pixel beyond the pen's edge, so this margin holds the whole
    // ramp and pixels outside the box need no visit.
    const double reach = width / 2 + 1;
    const int left = static_cast<int>(std::floor(centre_x - radius_x - reach));
    const int right = static_cast<int>(std::ceil(centre_x + radius_x + reach));
    const int top = static_cast<int>(std::floor(centre_y - radius_y - reach));
    const int bottom = static_cast<int>(std::ceil(centre_y + radius_y + reach));
    for (int y = std::max(0, top); y < std::min(m_height, bottom); ++y) {
        for (int x = std::max(0, left); x < std::min(m_width, right); ++x) {
            const double dx = x + 0.5 - centre_x;
            const double dy = y + 0.5 - centre_y;
            double distance = 0;
            if (radius_x == radius_y) {
                // Negative inside the circle, positive outside; pen_coverage takes either.
                distance = std::hypot(dx, dy) - radius_x;
            } else {
                // The ellipse's equation over the length of its gradient: the
                // distance to the curve, near enough within a pen's width.
                const double value = dx * dx / (radius_x * radius_x) + dy * dy / (radius_y * radius_y) - 1;
                const double gradient =
                    2 * std::hypot(dx / (radius_x * radius_x), dy / (radius_y * radius_y));
                // The gradient is zero at the very centre, where dividing by it is avoided and
                // radius_x stands in as the distance.
                distance = gradient > 0 ? value / gradient : radius_x;
            }
            blend(x, y, colour, pen_coverage(distance, width));
        }
    }
}

void Canvas::stroke_line(double x1, double y1, double x2, double y2, double width, Rgb colour) {
    const double reach = width / 2 + 1;
    const double length_squared = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    for (int y = std::max(0, static_cast<int>(std::floor(std::min(y1, y2) - reach)));
         y < std::min(m_height, static_cast<int>(std::ceil(std::max(y1, y2) + reach))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(std::min(x1, x2) - reach)));
             x < std::min(m_width, static_cast<int>(std::ceil(std::max(x1, x2) + reach))); ++x) {
            const double px = x + 0.5 - x1;
            const double py = y + 0.5 - y1;
            // How far along the line the nearest point lies, 0 at the start and 1 at the end.
            // Clamping makes the ends round: on a line from (0, 0) to (10, 0), px = 12 gives 1.2,
            // held to 1, so the distance is taken from the end point. A line of no length becomes
            // a dot.
            const double along =
                length_squared > 0 ? std::clamp((px * (x2 - x1) + py * (y2 - y1)) / length_squared, 0.0, 1.0)
                                   : 0.0;
            const double distance = std::hypot(px - along * (x2 - x1), py - along * (y2 - y1));
            blend(x, y, colour, pen_coverage(distance, width));
        }
    }
}

void Canvas::draw_onto(HDC dc, int x, int y) const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(m_width), static_cast<DWORD>(m_height), 0, 0, 0,
                      static_cast<UINT>(m_height), m_pixels.data(), &info, DIB_RGB_COLORS);
}

} // namespace win32
