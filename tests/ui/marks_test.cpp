#include "ink.h"
#include "window_fixture.h"

#include <QImage>
#include <cmath>

namespace {

const QColor kPurple{192, 0, 192};
const QColor kWhite{255, 255, 255};
const QColor kBlack{0, 0, 0};

// A cell as it shows on screen, read back pixel by pixel in the cell's own
// logical coordinates, whatever the screen's pixel density.
class RenderedCell {
public:
    explicit RenderedCell(ui::BoardCell& box) : m_image{box.grab().toImage()} {}

    // (x, y) from the top left of the inner area, inside its two-pixel edge.
    QColor inner_pixel(double x, double y) const {
        const double ratio = m_image.devicePixelRatio();
        return m_image.pixelColor(static_cast<int>(std::floor((x + 2) * ratio)),
                                  static_cast<int>(std::floor((y + 2) * ratio)));
    }

    // Pixels of the inner area that are not the background, in a square of
    // `side` logical pixels at its lower-right corner.
    int marked_in_lower_right(int side, int inner) const {
        int marked = 0;
        for (double y = inner - side; y < inner; y += 0.5) {
            for (double x = inner - side; x < inner; x += 0.5)
                marked += inner_pixel(x, y) != kPurple;
        }
        return marked;
    }

private:
    QImage m_image;
};

using Marks = WindowTest;

// The inner area is 39 pixels square, 585 twips: centre 19.5, radius 192.5
// twips or 12.83 pixels, drawn 10 pixels wide.
TEST_F(Marks, CircleIsAWhiteRingAtItsRadius) {
    ASSERT_EQ(cell(4)->inner_width(), 585);
    window.draw_circle(4);
    const RenderedCell shown{*cell(4)};
    for (const auto& [dx, dy] : {std::pair{12.8, 0.0}, {-12.8, 0.0}, {0.0, 12.8}, {0.0, -12.8}, {9.0, 9.0}})
        EXPECT_TRUE(near(shown.inner_pixel(19.5 + dx, 19.5 + dy), kWhite)) << dx << ", " << dy;
    EXPECT_EQ(shown.inner_pixel(19.5, 19.5), kPurple) << "the ring is hollow";
    EXPECT_EQ(shown.inner_pixel(1, 1), kPurple);
}

// The cross joins 100 and 485 twips: 6.67 to 32.33 pixels.
TEST_F(Marks, CrossIsBlackThroughTheCentre) {
    window.draw_cross(4);
    const RenderedCell shown{*cell(4)};
    for (const auto& [x, y] : {std::pair{19.5, 19.5}, {8.0, 8.0}, {31.0, 31.0}, {8.0, 31.0}, {31.0, 8.0}})
        EXPECT_TRUE(near(shown.inner_pixel(x, y), kBlack)) << x << ", " << y;
    EXPECT_EQ(shown.inner_pixel(19.5, 4), kPurple);
    EXPECT_EQ(shown.inner_pixel(4, 19.5), kPurple);
}

TEST_F(Marks, ErasedCellShowsOnlyItsBackground) {
    window.draw_circle(4);
    window.draw_cross(4);
    window.erase_cell(4);
    const RenderedCell shown{*cell(4)};
    for (double y = 0; y < 39; y += 0.5) {
        for (double x = 0; x < 39; x += 0.5)
            ASSERT_EQ(shown.inner_pixel(x, y), kPurple) << x << ", " << y;
    }
}

TEST_F(Marks, MarkSurvivesHidingAndShowing) {
    window.draw_circle(2);
    const QImage before = cell(2)->grab().toImage();
    window.show_cell(2, false);
    EXPECT_FALSE(cell(2)->is_shown());
    window.show_cell(2, true);
    EXPECT_TRUE(cell(2)->is_shown());
    EXPECT_EQ(cell(2)->grab().toImage(), before);
}

// A hidden cell stays a widget, in the focus chain, yet the window shows just
// what it would show with the cell gone: the background picture beneath.
TEST_F(Marks, AHiddenCellShowsWhatAnAbsentCellWould) {
    for (const int index : {0, 4}) {
        window.draw_cross(index);
        const QRect place = cell(index)->geometry();
        cell(index)->setVisible(false);
        const QImage absent = window.grab(place).toImage();
        cell(index)->setVisible(true);
        window.show_cell(index, false);
        EXPECT_TRUE(cell(index)->isVisible());
        EXPECT_EQ(window.grab(place).toImage(), absent) << index;
        window.show_cell(index, true);
    }
}

// The grey oval crosses only the lower-right corner of cell 0's inner area.
TEST_F(Marks, ArcShowsInCellZeroOnly) {
    for (int index = 1; index < 9; ++index)
        EXPECT_EQ(RenderedCell{*cell(index)}.marked_in_lower_right(6, 39), 0) << index;
    const RenderedCell first{*cell(0)};
    EXPECT_GT(first.marked_in_lower_right(6, 39), 0);
    EXPECT_EQ(first.inner_pixel(30, 30), kPurple) << "only a short arc shows";
}

TEST_F(Marks, ArcStandsOverMarksAndStaysAfterErasing) {
    const int arc_alone = RenderedCell{*cell(0)}.marked_in_lower_right(6, 39);
    window.draw_cross(0);
    EXPECT_GE(RenderedCell{*cell(0)}.marked_in_lower_right(6, 39), arc_alone);
    window.erase_cell(0);
    EXPECT_EQ(RenderedCell{*cell(0)}.marked_in_lower_right(6, 39), arc_alone);
}

// The arc is two pixels thick: the grey's share of each pixel of cell 0's
// inner area adds up to twice the length of the stretch that shows, from
// about 550 twips down the right inner edge to 540 along the bottom, some
// 3.8 pixels.
TEST_F(Marks, ArcIsTwoPixelsThick) {
    const Picture shown{cell(0)->grab().toImage()};
    double ink = 0;
    for (int y = shown.device(2); y < shown.device(41); ++y) {
        for (int x = shown.device(2); x < shown.device(41); ++x)
            ink += shown.at(x, y).green() / 128.0; // purple has none, the grey 128
    }
    const double stretch = std::hypot(39 - 540 / 15.0, 39 - 550 / 15.0);
    EXPECT_NEAR(ink / (shown.ratio() * shown.ratio()) / stretch, 2.0, 0.5);
}

// The marks measured as a player sees them: where their ink lies in cell 4's
// inner area, 39 pixels square inside its two-pixel edge.
constexpr QRect kInnerArea{2, 2, 39, 39};

struct Mark {
    const char* name;
    void (ui::GameWindow::*draw)(int);
};

void PrintTo(const Mark& mark, std::ostream* os) {
    *os << mark.name;
}

class MarkExtents : public WindowTest, public ::testing::WithParamInterface<Mark> {
protected:
    Picture drawn() {
        (window.*GetParam().draw)(4);
        return Picture{cell(4)->grab().toImage()};
    }
};

// The 10-pixel pen reaches 5 pixels past the geometry: past the circle's rim,
// 12.83 pixels from the centre at 19.5, and past the cross's ends at 6.67 and
// 32.33. Either way the ink spans 1.67 to 37.33 on both axes, symmetric about
// the centre, and leaves a purple margin on every side of the inner area.
TEST_P(MarkExtents, InkIsCentredWithAMarginOnEverySide) {
    const Picture shown = drawn();
    const QRect box = shown.ink_box(kInnerArea, [](QColor colour) { return colour != kPurple; });
    ASSERT_FALSE(box.isEmpty());
    const double ratio = shown.ratio();
    const double left = box.left() / ratio;
    const double top = box.top() / ratio;
    const double right = (box.right() + 1) / ratio;
    const double bottom = (box.bottom() + 1) / ratio;
    EXPECT_NEAR(left, 1.67, 0.75);
    EXPECT_NEAR(top, 1.67, 0.75);
    EXPECT_NEAR(right, 37.33, 0.75);
    EXPECT_NEAR(bottom, 37.33, 0.75);
    EXPECT_NEAR(left + right, 39.0, 0.5) << "centred across";
    EXPECT_NEAR(top + bottom, 39.0, 0.5) << "centred down";
}

INSTANTIATE_TEST_SUITE_P(Both, MarkExtents,
                         ::testing::Values(Mark{"Circle", &ui::GameWindow::draw_circle},
                                           Mark{"Cross", &ui::GameWindow::draw_cross}),
                         [](const auto& info) { return std::string{info.param.name}; });

// From the centre outwards along each axis: purple up to 7.83 pixels, then
// ten pixels of white ring, then purple again.
TEST_F(Marks, RingIsTenPixelsThickAllRound) {
    window.draw_circle(4);
    const Picture shown{cell(4)->grab().toImage()};
    const auto whiter_than_purple = [](QColor colour) { return colour.green() > 127; };
    const double centre = 2 + 19.5;
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        int hole = 0;
        int ring = 0;
        for (double step = 0; step < 19.5; step += 1 / shown.ratio()) {
            const QColor colour = shown.at_logical(centre + dx * step, centre + dy * step);
            if (whiter_than_purple(colour))
                ++ring;
            else if (ring == 0)
                ++hole;
        }
        EXPECT_NEAR(hole / shown.ratio(), 7.83, 0.75) << dx << ", " << dy;
        EXPECT_NEAR(ring / shown.ratio(), 10.0, 0.75) << dx << ", " << dy;
    }
}

} // namespace
