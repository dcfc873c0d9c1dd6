#include "shell/oval_region.h"

#include <gtest/gtest.h>
#include <numbers>

// Found for a QRect parameter, which lives in no namespace of ours.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
}

namespace {

// How many pixels of the region lie in one row or one column of `rect`.
int pixels_in_row(const QRegion& region, const QRect& rect, int row) {
    return (region & QRect{rect.x(), rect.y() + row, rect.width(), 1}).boundingRect().width();
}

int pixels_in_column(const QRegion& region, const QRect& rect, int column) {
    return (region & QRect{rect.x() + column, rect.y(), 1, rect.height()}).boundingRect().height();
}

class OvalRegion : public ::testing::TestWithParam<QRect> {};

// The window's rectangle at one and two device pixels to the pixel, a button's,
// and one away from the origin.
INSTANTIATE_TEST_SUITE_P(Rectangles, OvalRegion,
                         ::testing::Values(QRect{0, 0, 299, 218}, QRect{0, 0, 598, 436}, QRect{0, 0, 49, 23},
                                           QRect{10, 20, 49, 24}));

TEST_P(OvalRegion, IsTheSameOnAllFourSides) {
    const QRect rect = GetParam();
    const QRegion oval = shell::oval_region(rect);
    EXPECT_EQ(oval.boundingRect(), rect) << "it touches every side of its rectangle";
    for (int row = 0; row < rect.height(); ++row) {
        const QRect span = (oval & QRect{rect.x(), rect.y() + row, rect.width(), 1}).boundingRect();
        ASSERT_EQ(span.left() - rect.left(), rect.right() - span.right()) << "row " << row << " is centred";
        ASSERT_EQ(pixels_in_row(oval, rect, row), pixels_in_row(oval, rect, rect.height() - 1 - row))
            << "rows " << row << " from the top and from the bottom";
    }
    for (int column = 0; column < rect.width(); ++column)
        ASSERT_EQ(pixels_in_column(oval, rect, column),
                  pixels_in_column(oval, rect, rect.width() - 1 - column))
            << "columns " << column << " from the left and from the right";
}

TEST_P(OvalRegion, CoversTheInscribedEllipse) {
    const QRect rect = GetParam();
    const QRegion oval = shell::oval_region(rect);
    long area = 0;
    for (const QRect& r : oval)
        area += static_cast<long>(r.width()) * r.height();
    const double ellipse = std::numbers::pi / 4 * rect.width() * rect.height();
    // Whole pixels along the rim differ from the true ellipse by less than its perimeter's worth.
    EXPECT_NEAR(area, ellipse, (rect.width() + rect.height()) * 0.5);
    EXPECT_TRUE(oval.contains(rect.center()));
    for (const QPoint corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()})
        EXPECT_FALSE(oval.contains(corner));
}

} // namespace
