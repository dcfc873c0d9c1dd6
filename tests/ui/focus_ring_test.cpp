#include "window_fixture.h"

#include <QTest>
#include <cmath>

namespace {

// The keyboard's focus ring as a player sees it, in device pixels: black
// outside, white inside, each a pixel wide at one device pixel to the pixel
// and two at two; around a cell's inner area, and on a button around its two
// characters, inside the oval the button is cut to.
struct Ring {
    const char* name;
    const char* control;
    // Reached by this key from the control before it in the Tab order.
    Qt::Key key;
    // The ring's outer edge in the control's own pixels.
    int inset_x;
    int inset_y;
    // A button, cut to the ellipse inscribed in it.
    bool oval;
};

void PrintTo(const Ring& r, std::ostream* os) {
    *os << r.name;
}

class FocusRing : public WindowTest, public ::testing::WithParamInterface<Ring> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_P(FocusRing, BlackOutsideWhiteInsideAroundItsPlace) {
    const auto& r = GetParam();
    QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(r.control));
    // Tab from the control before; Shift+Tab from the one after.
    if (r.key == Qt::Key_Tab) {
        control->previousInFocusChain()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
    } else {
        button("Command2")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    ASSERT_EQ(window.focusWidget(), control);

    const QImage image = control->grab().toImage();
    const qreal ratio = control->devicePixelRatioF();
    const int width = static_cast<int>(std::lround(ratio));
    const auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    const int left = device(r.inset_x);
    const int top = device(r.inset_y);
    const int right = device(control->width() - r.inset_x) - 1;
    const int bottom = device(control->height() - r.inset_y) - 1;
    const int middle_x = image.width() / 2;
    const int middle_y = image.height() / 2;
    const QColor black{Qt::black};
    const QColor white{Qt::white};
    for (int step = 0; step < width; ++step) {
        EXPECT_EQ(image.pixelColor(left + step, middle_y), black) << "left, " << step;
        EXPECT_EQ(image.pixelColor(right - step, middle_y), black) << "right, " << step;
        EXPECT_EQ(image.pixelColor(middle_x, top + step), black) << "top, " << step;
        EXPECT_EQ(image.pixelColor(middle_x, bottom - step), black) << "bottom, " << step;
        EXPECT_EQ(image.pixelColor(left + width + step, middle_y), white) << "left, inside " << step;
        EXPECT_EQ(image.pixelColor(middle_x, top + width + step), white) << "top, inside " << step;
    }
    EXPECT_NE(image.pixelColor(left - 1, middle_y), black) << "nothing black just outside";
    EXPECT_NE(image.pixelColor(middle_x, top - 1), black) << "nothing black just outside";
    EXPECT_NE(image.pixelColor(left + 2 * width, middle_y), white) << "nothing white just inside";

    if (!r.oval)
        return;
    // Every corner of the ring within the button's oval.
    const QRectF oval{QPointF{0, 0}, QSizeF{image.size()}};
    for (const QPointF corner : {QPointF(left, top), QPointF(right + 1, top), QPointF(left, bottom + 1),
                                 QPointF(right + 1, bottom + 1)}) {
        const double dx = (corner.x() - oval.center().x()) / (oval.width() / 2);
        const double dy = (corner.y() - oval.center().y()) / (oval.height() / 2);
        EXPECT_LT(dx * dx + dy * dy, 1.0) << "a corner at " << corner.x() << ", " << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusRing,
                         ::testing::Values(Ring{"CellByTab", "Picture1_0", Qt::Key_Tab, 4, 4, false},
                                           Ring{"CellByShiftTab", "Picture1_0", Qt::Key_Backtab, 4, 4, false},
                                           Ring{"Quit", "Command2", Qt::Key_Tab, 9, 4, true},
                                           Ring{"Start", "Command1", Qt::Key_Tab, 9, 4, true}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
