/*
 * Holds the Qt painting to the layout's designs by reading single pixels back. The two pictures
 * are painted straight into images at one and at two device pixels to the pixel and compared with
 * the shared sample table, within each sample's tolerance. The cell's edge and focus ring are read
 * from a grab of a cell in an active window, at whatever ratio the grab has, and must match
 * exactly.
 */
#include "layout/designs.h"
#include "layout/layout.h"
#include "support/design_samples.h"
#include "ui/artwork.h"
#include "window_fixture.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

namespace {

namespace designs = layout::designs;
using design_samples::Picture;
using design_samples::Sample;

// Carries over red, green and blue only; the pixel's own alpha is dropped, so an unpainted,
// transparent pixel reads as black.
designs::Rgba rgba(QColor colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

// A picture painted at its design size, at `ratio` device pixels to the pixel.
QImage painted(Picture picture, double ratio) {
    const QSize size = picture == Picture::background ? ui::artwork::kBackgroundPictureSize
                                                      : ui::artwork::kButtonPictureSize;
    QImage image{size * ratio, QImage::Format_ARGB32_Premultiplied};
    // Set before the painter opens, so that painting is in design units and Qt scales it up; the
    // target below therefore stays the same at either ratio.
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels are uninitialised, so whatever the painting leaves out would otherwise
    // be random.
    image.fill(Qt::transparent);
    QPainter painter{&image};
    const QRectF target{QPointF{0, 0}, QSizeF{size}};
    if (picture == Picture::background)
        ui::artwork::paint_background_picture(painter, target);
    else
        ui::artwork::paint_button_picture(painter, target, QStringLiteral("开始"));
    return image;
}

// Each sample is paired with each ratio, so nine samples at two ratios make eighteen tests.
class PictureDesign : public ::testing::TestWithParam<std::tuple<Sample, double>> {};

TEST_P(PictureDesign, ShowsTheDesignsColour) {
    const auto& [sample, ratio] = GetParam();
    const QImage image = painted(sample.picture, ratio);
    // pixelColor counts device pixels whatever the image's ratio, so the design's coordinates are
    // scaled here: x = 8 is column 8 at 1x and column 16 at 2x. The cast drops any fraction.
    const designs::Rgba shown =
        rgba(image.pixelColor(static_cast<int>(sample.x * ratio), static_cast<int>(sample.y * ratio)));
    EXPECT_TRUE(design_samples::close_to(shown, sample.colour, sample.tolerance))
        << "shows " << shown.red << ", " << shown.green << ", " << shown.blue << "; the design's "
        << sample.colour.red << ", " << sample.colour.green << ", " << sample.colour.blue;
}

INSTANTIATE_TEST_SUITE_P(Samples, PictureDesign,
                         ::testing::Combine(::testing::ValuesIn(design_samples::kSamples),
                                            ::testing::Values(1.0, 2.0)),
                         [](const auto& info) {
                             // The ratio is part of the name because test names within a suite
                             // must be unique: VioletBandAt1x, VioletBandAt2x.
                             return std::string{std::get<0>(info.param).name} +
                                    (std::get<1>(info.param) == 1.0 ? "At1x" : "At2x");
                         });

// A cell's sunken edge and the focus ring inside it, ring by ring from the
// outside in, each as wide as a pixel of the window.
class CellDesign : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active. A failure here keeps
        // the test's body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The colour `pixels` of the window's pixels in from each side of the
    // cell, half a pixel further in, at mid-height or mid-width.
    void expect_ring(const QImage& image, int pixels, designs::Rgba top_left, designs::Rgba bottom_right,
                     const char* what) const {
        const double ratio = image.devicePixelRatio();
        // The half pixel aims at the middle of the ring: at ratio 2, ring 0 covers device pixels 0
        // and 1 and is read at 1, ring 1 at 3. The far side mirrors this, so an image 43 wide at
        // ratio 1 has ring 1 at columns 1 and 41.
        const int near_edge = static_cast<int>((pixels + 0.5) * ratio);
        const int far_x = image.width() - 1 - near_edge;
        const int far_y = image.height() - 1 - near_edge;
        const int middle_x = image.width() / 2;
        const int middle_y = image.height() / 2;
        EXPECT_EQ(rgba(image.pixelColor(near_edge, middle_y)), top_left) << what << ", left";
        EXPECT_EQ(rgba(image.pixelColor(middle_x, near_edge)), top_left) << what << ", top";
        EXPECT_EQ(rgba(image.pixelColor(far_x, middle_y)), bottom_right) << what << ", right";
        EXPECT_EQ(rgba(image.pixelColor(middle_x, far_y)), bottom_right) << what << ", bottom";
    }
};

TEST_F(CellDesign, TheSunkenEdgeAndTheFocusRingAreTheDesigns) {
    // Focus comes before the grab, so that one image holds both the edge and the focus ring.
    cell(5)->setFocus(Qt::TabFocusReason);
    const QImage image = cell(5)->grab().toImage();
    int pixels = 0;
    // The design's rings must be listed from the outermost inwards, since the count of pixels
    // follows their order.
    for (const designs::EdgeRing& ring : designs::kSunkenEdge)
        expect_ring(image, pixels++, ring.top_left, ring.bottom_right, "edge");
    const int focus = layout::kCellBorderPixels + designs::kFocusInCell;
    expect_ring(image, focus, designs::kFocusOutside, designs::kFocusOutside, "focus ring, outside");
    expect_ring(image, focus + 1, designs::kFocusInside, designs::kFocusInside, "focus ring, inside");
}

} // namespace
