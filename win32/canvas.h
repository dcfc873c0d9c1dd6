#pragma once

#include "layout/colour.h"
#include "layout/designs.h"

#include <cstdint>
#include <vector>
#include <windows.h>

namespace win32 {

// A colour as the canvas stores it.
struct Rgb {
    int red;
    int green;
    int blue;
    static constexpr Rgb of(layout::BgrColour colour) {
        return {colour.red(), colour.green(), colour.blue()};
    }
    // A design's colour, less its opacity (opacity()).
    static constexpr Rgb of(layout::designs::Rgba colour) { return {colour.red, colour.green, colour.blue}; }
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// A picture in memory, drawn pixel by pixel with edges smoothed by how much
// of each pixel a shape covers. GDI+ smooths nothing under wine and GDI never
// does, so the game draws its own: the same pixels on Windows and under wine.
// Coordinates are in pixels, a pixel's centre at half-integers.
class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb at(int x, int y) const;

    // Mixes `colour` into a pixel by `coverage`, 0 to 1.
    void blend(int x, int y, Rgb colour, double coverage);
    void fill_rect(int left, int top, int width, int height, Rgb colour);
    // The part `width` by `height` pixels whose top left is at (x, y).
    Canvas part(int x, int y, int width, int height) const;
    // Puts another canvas over this one with its top left at (x, y).
    void paste(const Canvas& other, int x, int y);

    // A pen `width` pixels wide along a circle or an ellipse (centre and
    // radii), or along a line with round ends.
    void stroke_ellipse(double centre_x, double centre_y, double radius_x, double radius_y, double width,
                        Rgb colour);
    void stroke_line(double x1, double y1, double x2, double y2, double width, Rgb colour);

    // Copies the canvas onto a device context with its top left at (x, y).
    void draw_onto(HDC dc, int x, int y) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels; // 0x00RRGGBB, rows from the top
};

// How much a design's colour covers what lies beneath, 0 to 1.
constexpr double opacity(layout::designs::Rgba colour) {
    return colour.alpha / 255.0;
}

} // namespace win32
