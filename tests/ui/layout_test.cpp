/*
 * Checks the built window against expected values: where each control stands, its texts, colours,
 * fonts, timers, stacking and focus order. The rows of expected boxes, each for one control at one
 * screen density, are split in two: Geometry looks its control up as a child of a window of that
 * density, while WindowPlace measures the window itself. The remaining tests take the fixture's
 * window and set expected values against what its widgets report, first as built and then, in
 * several of them, after calls that change its state.
 */
#include "layout/layout.h"
#include "support/control_boxes.h"
#include "window_fixture.h"

#include <QFontInfo>
#include <QTest>
#include <functional>
#include <optional>
#include <string>

namespace {

using expected::ControlBox;

QRect rect_of(const ControlBox& box) {
    return {box.left, box.top, box.width, box.height};
}

// Splits the table between the two parameterized suites: WindowPlace takes the rows this picks,
// Geometry the rest.
bool is_the_window(const ControlBox& box) {
    return box.name == layout::names::kWindow;
}

std::string name_of(const ::testing::TestParamInfo<ControlBox>& info) {
    return expected::name_of(info.param);
}

// The window at a row's density: at 96 dpi the one the fixture shows.
class AtADensity : public WindowTest, public ::testing::WithParamInterface<ControlBox> {
protected:
    // Any density but the fixture's gets a second window, kept in the test object so that the
    // reference outlives this call. Calling it again in the same test would destroy that window
    // and build another, leaving the earlier reference dangling.
    const ui::GameWindow& at_density() {
        const int twips_per_pixel = expected::twips_per_pixel(GetParam().dpi);
        // An inch is 1440 twips, so 96 dpi gives 1440 / 96 = 15 twips to the pixel.
        if (twips_per_pixel == 15)
            return window;
        return m_other.emplace(twips_per_pixel);
    }

private:
    std::optional<ui::GameWindow> m_other;
};

using Geometry = AtADensity;

// Every control's place at each density, as the table worked out by hand has it.
TEST_P(Geometry, MatchesTheLayout) {
    const ControlBox& box = GetParam();
    const auto* widget = at_density().findChild<QWidget*>(QString::fromLatin1(box.name));
    // Stops the test here when no child has that name, before the pointer is used below.
    ASSERT_NE(widget, nullptr) << box.name;
    EXPECT_EQ(widget->geometry(), rect_of(box)) << box.name;
}

// The window's own rows are left out because findChild searches only below the window and would
// not find the window itself.
INSTANTIATE_TEST_SUITE_P(Controls, Geometry,
                         ::testing::ValuesIn(expected::boxes_where(std::not_fn(is_the_window))), name_of);

class WindowPlace : public WindowTest, public ::testing::WithParamInterface<ControlBox> {};

// The window's own place and size at each density as it is built; shown, it
// keeps its size wherever the platform puts it.
TEST_P(WindowPlace, MatchesTheLayout) {
    const ControlBox& box = GetParam();
    // A fresh window, never shown, even at 96 dpi: its geometry is still what the constructor gave
    // it, with no platform placement mixed in.
    const ui::GameWindow built{expected::twips_per_pixel(box.dpi)};
    EXPECT_EQ(built.geometry(), rect_of(box));
    if (expected::twips_per_pixel(box.dpi) == 15) {
        EXPECT_EQ(window.size(), rect_of(box).size());
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, WindowPlace, ::testing::ValuesIn(expected::boxes_where(is_the_window)),
                         name_of);

using Window = WindowTest;

TEST_F(Window, HasTheTitleAndIcon) {
    EXPECT_EQ(window.windowTitle(), "Tovrel");
    // The wait runs the event loop, so the icon can arrive meanwhile, and gives up after two
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.windowIcon().isNull(); }, 2000))
        << "the icon comes just after the first frame";
    EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(Window, LabelsShowTheirTextsInTheirColours) {
    EXPECT_EQ(label("Label1")->text(), "先手");
    EXPECT_EQ(label("Label2")->text(), "胜负");
    EXPECT_EQ(label("Label1")->palette().color(QPalette::WindowText), QColor(255, 255, 128));
    EXPECT_EQ(label("Label2")->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_EQ(label("Label2")->alignment(), Qt::AlignHCenter | Qt::AlignTop);
}

TEST_F(Window, LabelsUseABoldRegularScriptFace) {
    for (const auto& [name, points] : {std::pair{"Label1", 14.25}, std::pair{"Label2", 15.75}}) {
        const QFont font = label(name)->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << name;
        EXPECT_EQ(font.weight(), QFont::Bold) << name;
        // QFontInfo tells which face was really matched, where the QFont above only repeats what
        // was asked for.
        EXPECT_EQ(QFontInfo{font}.family(), "AR PL UKai CN") << name;
    }
}

// A drawn game turns the result blue, and nothing turns it back.
TEST_F(Window, ResultTurnsBlueAtADrawAndStaysBlue) {
    window.set_result_drawn();
    window.show_result("和局！");
    EXPECT_EQ(label("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Putting the opening caption back changes the text alone; the colour must not return to the
    // 255, 0, 255 it started with.
    window.show_result("胜负");
    EXPECT_EQ(label("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(Window, ButtonsCarryTheirToolTipsAndNames) {
    EXPECT_EQ(button("Command1")->toolTip(), "开始游戏");
    EXPECT_EQ(button("Command2")->toolTip(), "退出程序");
    EXPECT_EQ(button("Command1")->accessibleName(), "开始");
    EXPECT_EQ(button("Command2")->accessibleName(), "退出");
    EXPECT_TRUE(button("Command1")->is_available());
}

TEST_F(Window, DisabledStartButtonLooksTheSame) {
    const QImage enabled = button("Command1")->grab().toImage();
    window.enable_new_game(false);
    // Shows that the state did change, so the equal pictures below are not just two of an enabled
    // button.
    EXPECT_FALSE(button("Command1")->is_available());
    EXPECT_EQ(button("Command1")->grab().toImage(), enabled);
}

TEST_F(Window, TimersTickAsLaidOut) {
    EXPECT_EQ(timer("Timer1")->interval(), 20);
    EXPECT_FALSE(timer("Timer1")->isActive()) << "nothing ticks until the lot runs";
    window.start_lot();
    EXPECT_TRUE(timer("Timer1")->isActive());
    window.stop_lot();
    EXPECT_FALSE(timer("Timer1")->isActive());
    EXPECT_EQ(timer("Timer2")->interval(), 250);
    EXPECT_FALSE(timer("Timer2")->isActive());
    window.start_blink();
    EXPECT_TRUE(timer("Timer2")->isActive());
    window.stop_blink();
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(Window, StackingAndFocusFollowTheLayout) {
    // Later siblings stand in front.
    const auto children = window.findChildren<QWidget*>(QString{}, Qt::FindDirectChildrenOnly);
    QStringList order;
    for (const auto* child : children)
        order << child->objectName();
    EXPECT_EQ(order, (QStringList{"Label1", "Label2", "Picture1_0", "Picture1_1", "Picture1_2", "Picture1_3",
                                  "Picture1_4", "Picture1_5", "Picture1_6", "Picture1_7", "Picture1_8",
                                  "Command2", "Command1", "Announcer"}));
    EXPECT_EQ(window.focusWidget(), cell(0));
    // The focus chain follows the tab index; the Tab key stops at one cell
    // of the nine, the board being one stop, then at both buttons.
    QStringList chain;
    QStringList tab_stops;
    const QWidget* widget = cell(0);
    // The focus chain is a ring, so the walk ends on coming back to cell 0. The test stands at the
    // bottom because the walk also starts there.
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget->objectName();
        // Tab is one bit of the policy: a cell can take the focus by other means and so be in the
        // chain without being a tab stop.
        if (widget->focusPolicy() & Qt::TabFocus)
            tab_stops << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != cell(0));
    EXPECT_EQ(chain,
              (QStringList{"Picture1_0", "Picture1_1", "Picture1_2", "Picture1_3", "Picture1_4", "Picture1_5",
                           "Picture1_6", "Picture1_7", "Picture1_8", "Command2", "Command1"}));
    EXPECT_EQ(tab_stops, (QStringList{"Picture1_0", "Command2", "Command1"}));
}

TEST_F(Window, CellsNameTheirPlaceAndMark) {
    EXPECT_EQ(cell(0)->accessibleName(), "左上，空");
    // Cells count from 0 along the rows, so 4 is the middle and 8 = 2 * 3 + 2 the lower right.
    window.draw_circle(4);
    window.draw_cross(8);
    EXPECT_EQ(cell(4)->accessibleName(), "中央，圆圈");
    EXPECT_EQ(cell(8)->accessibleName(), "右下，叉");
    window.erase_cell(4);
    EXPECT_EQ(cell(4)->accessibleName(), "中央，空");
}

} // namespace
