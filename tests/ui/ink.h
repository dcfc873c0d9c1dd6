#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdlib>

// Reading back what the window painted, in device pixels: an image of it and
// its density, with the logical pixels of a box mapped onto it.
class Picture {
public:
    explicit Picture(QImage image) : m_image{std::move(image)} {}

    double ratio() const { return m_image.devicePixelRatio(); }
    int device(double logical) const { return static_cast<int>(std::floor(logical * ratio())); }
    QColor at(int device_x, int device_y) const { return m_image.pixelColor(device_x, device_y); }
    QColor at_logical(double x, double y) const { return at(device(x), device(y)); }

    // The box of device pixels inside `area` (logical) whose colour `is_ink`
    // picks, relative to the area's top left; empty when there are none.
    template <typename IsInk>
    QRect ink_box(const QRect& area, IsInk is_ink) const {
        QRect box;
        for (int y = device(area.top()); y < device(area.top() + area.height()); ++y) {
            for (int x = device(area.left()); x < device(area.left() + area.width()); ++x) {
                if (is_ink(at(x, y)))
                    box |= QRect{x - device(area.left()), y - device(area.top()), 1, 1};
            }
        }
        return box;
    }

private:
    QImage m_image;
};

inline bool near(QColor actual, QColor expected, int tolerance = 40) {
    return std::abs(actual.red() - expected.red()) < tolerance &&
           std::abs(actual.green() - expected.green()) < tolerance &&
           std::abs(actual.blue() - expected.blue()) < tolerance;
}
