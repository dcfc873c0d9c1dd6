#include "ui/round_pen_outline.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// A round pen's ink along a square's edges, painted at a scale and a place
// that need not fall on whole device pixels.
struct Placing {
    const char* name;
    double ratio;
    double offset;
};

void PrintTo(const Placing& placing, std::ostream* os) {
    *os << placing.name;
}

constexpr double kSide = 12;
constexpr double kPen = 3.2;
constexpr double kCorner = 10; // where the square stands in the image

class RoundPenOutline : public ::testing::TestWithParam<Placing> {
protected:
    // The ink's alpha at each device pixel.
    QImage ink(const QPainterPath& shape) const {
        const Placing& placing = GetParam();
        QImage image{QSize{32, 32} * placing.ratio, QImage::Format_ARGB32_Premultiplied};
        image.setDevicePixelRatio(placing.ratio);
        image.fill(Qt::transparent);
        QPainter painter{&image};
        painter.translate(placing.offset, placing.offset);
        ui::paint_round_pen_outline(painter, shape, kPen, Qt::black);
        return image;
    }

    QImage square_ink() const {
        QPainterPath square;
        square.addRect(kCorner, kCorner, kSide, kSide);
        return ink(square);
    }

    // The ink's area in pixels.
    double covered(const QImage& image) const {
        double alpha = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                alpha += qAlpha(image.pixel(x, y)) / 255.0;
        return alpha / (GetParam().ratio * GetParam().ratio);
    }

    // How far a device pixel's centre lies from the square's edges, in pixels.
    double distance_to_edges(int x, int y) const {
        const Placing& placing = GetParam();
        const double px = (x + 0.5) / placing.ratio - placing.offset - kCorner;
        const double py = (y + 0.5) / placing.ratio - placing.offset - kCorner;
        const double outside_x = std::max({0.0, -px, px - kSide});
        const double outside_y = std::max({0.0, -py, py - kSide});
        if (outside_x > 0 || outside_y > 0)
            return std::hypot(outside_x, outside_y);
        return std::min({px, py, kSide - px, kSide - py});
    }
};

// The ink covers the band a round pen lays, no more and no less: its area is
// the band's, the rounded outside less the square inside.
TEST_P(RoundPenOutline, CoversTheBandsArea) {
    const double reach = kPen / 2;
    const double outside = kSide * kSide + 4 * kSide * reach + std::numbers::pi * reach * reach;
    const double inside = (kSide - kPen) * (kSide - kPen);
    EXPECT_NEAR(covered(square_ink()), outside - inside, 0.01 * (outside - inside));
}

// Along a curve, laid down in straight pieces: a ring the pen's width wide.
TEST_P(RoundPenOutline, CoversARingAlongACircle) {
    QPainterPath circle;
    circle.addEllipse(QPointF{16, 16}, kSide / 2, kSide / 2);
    const double ring = 2 * std::numbers::pi * kSide / 2 * kPen;
    EXPECT_NEAR(covered(ink(circle)), ring, 0.01 * ring);
}

// Each device pixel well within the band is wholly inked, each well outside
// it untouched.
TEST_P(RoundPenOutline, InksWithinHalfThePensWidthOfTheEdges) {
    const QImage image = square_ink();
    const double ratio = GetParam().ratio;
    const double half_pixel = 0.75 / ratio; // a little over half a device pixel's diagonal
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double distance = distance_to_edges(x, y);
            const int alpha = qAlpha(image.pixel(x, y));
            if (distance < kPen / 2 - half_pixel) {
                EXPECT_EQ(alpha, 255) << "at " << x << ", " << y;
            } else if (distance > kPen / 2 + half_pixel) {
                EXPECT_EQ(alpha, 0) << "at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Placings, RoundPenOutline,
                         ::testing::Values(Placing{"OnePixelToOne", 1.0, 0.0},
                                           Placing{"HalfAPixelOver", 1.0, 0.5},
                                           Placing{"AtOneAndAQuarter", 1.25, 0.0},
                                           Placing{"AtOneAndAHalf", 1.5, 0.3}, Placing{"AtTwo", 2.0, 0.25}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
