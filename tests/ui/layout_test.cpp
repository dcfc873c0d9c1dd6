#include "window_fixture.h"

#include <QFontInfo>
#include <QTest>

namespace {

struct Placement {
    const char* name;
    QRect pixels;
};

void PrintTo(const Placement& p, std::ostream* os) {
    *os << p.name;
}

class Geometry : public WindowTest, public ::testing::WithParamInterface<Placement> {};

// Every control's place at 15 twips to the pixel, worked out by hand from the layout.
TEST_P(Geometry, MatchesTheLayout) {
    const auto& [name, pixels] = GetParam();
    const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    EXPECT_EQ(widget->geometry(), pixels) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Controls, Geometry,
    ::testing::Values(Placement{"Picture1_0", {76, 56, 43, 43}}, Placement{"Picture1_1", {120, 56, 43, 43}},
                      Placement{"Picture1_2", {164, 56, 43, 43}}, Placement{"Picture1_3", {76, 100, 43, 43}},
                      Placement{"Picture1_4", {120, 100, 43, 43}},
                      Placement{"Picture1_5", {164, 100, 43, 43}}, Placement{"Picture1_6", {76, 144, 43, 43}},
                      Placement{"Picture1_7", {120, 144, 43, 43}},
                      Placement{"Picture1_8", {164, 144, 43, 43}}, Placement{"Label1", {40, 64, 21, 99}},
                      Placement{"Label2", {104, 24, 97, 25}}, Placement{"Command1", {215, 72, 49, 23}},
                      Placement{"Command2", {215, 120, 49, 24}}, Placement{"Shape4", {6, 2, 290, 210}}),
    [](const auto& info) { return std::string{info.param.name}; });

using Window = WindowTest;

TEST_F(Window, HasTheLayoutsSizeAndTitle) {
    EXPECT_EQ(window.size(), QSize(299, 218));
    EXPECT_EQ(window.windowTitle(), "Tovrel");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.windowIcon().isNull(); }, 2000))
        << "the icon comes just after the first frame";
    EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(Window, AtTwelveTwipsToThePixelTheButtonsKeepTheirRounding) {
    ui::GameWindow larger{12};
    EXPECT_EQ(larger.size(), QSize(374, 272));
    EXPECT_EQ(larger.findChild<QWidget*>("Command1")->size(), QSize(61, 29));
    EXPECT_EQ(larger.findChild<QWidget*>("Command2")->size(), QSize(61, 30));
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
        EXPECT_EQ(QFontInfo{font}.family(), "AR PL UKai CN") << name;
    }
}

// A drawn game turns the result blue, and nothing turns it back.
TEST_F(Window, ResultTurnsBlueAtADrawAndStaysBlue) {
    window.set_result_drawn();
    window.show_result("和局！");
    EXPECT_EQ(label("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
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
    do {
        if (widget->focusPolicy() != Qt::NoFocus)
            chain << widget->objectName();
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
    window.draw_circle(4);
    window.draw_cross(8);
    EXPECT_EQ(cell(4)->accessibleName(), "中央，圆圈");
    EXPECT_EQ(cell(8)->accessibleName(), "右下，叉");
    window.erase_cell(4);
    EXPECT_EQ(cell(4)->accessibleName(), "中央，空");
}

} // namespace
