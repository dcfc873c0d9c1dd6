#include "app/rules_wiring.h"
#include "game/game.h"
#include "support/test_random.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

// The keyboard's focus is only in the active window.
class Keyboard : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

struct Step {
    int from;
    Qt::Key key;
    int to;
};

void PrintTo(const Step& s, std::ostream* os) {
    *os << s.from << " key " << s.key << " to " << s.to;
}

class Arrows : public Keyboard, public ::testing::WithParamInterface<Step> {};

// The arrows move between neighbours in the grid and stop at its edges.
TEST_P(Arrows, MoveTheFocusInTheGrid) {
    const auto& s = GetParam();
    cell(s.from)->setFocus();
    QTest::keyClick(cell(s.from), s.key);
    EXPECT_EQ(window.focusWidget(), cell(s.to));
}

INSTANTIATE_TEST_SUITE_P(Grid, Arrows,
                         ::testing::Values(Step{4, Qt::Key_Left, 3}, Step{4, Qt::Key_Right, 5},
                                           Step{4, Qt::Key_Up, 1}, Step{4, Qt::Key_Down, 7},
                                           Step{0, Qt::Key_Left, 0}, Step{0, Qt::Key_Up, 0},
                                           Step{2, Qt::Key_Right, 2}, Step{6, Qt::Key_Down, 6},
                                           Step{8, Qt::Key_Right, 8}, Step{8, Qt::Key_Down, 8},
                                           Step{3, Qt::Key_Left, 3}, Step{5, Qt::Key_Right, 5}));

struct PressKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PressKey& k, std::ostream* os) {
    *os << k.name;
}

class PressKeys : public Keyboard, public ::testing::WithParamInterface<PressKey> {};

// Space, Return and Enter, on the keypad or not, press a button and click a
// cell.
TEST_P(PressKeys, PressTheButtonsAndClickTheCells) {
    const auto& k = GetParam();
    QSignalSpy presses{&window, &ui::GameWindow::new_game_pressed};
    QSignalSpy clicks{&window, &ui::GameWindow::cell_clicked};
    QTest::keyClick(button("Command1"), k.key, k.modifiers);
    QTest::keyClick(cell(7), k.key, k.modifiers);
    EXPECT_EQ(presses.size(), 1);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.front().at(0).toInt(), 7);
}

INSTANTIATE_TEST_SUITE_P(Keys, PressKeys,
                         ::testing::Values(PressKey{"Space", Qt::Key_Space, Qt::NoModifier},
                                           PressKey{"Return", Qt::Key_Return, Qt::NoModifier},
                                           PressKey{"Enter", Qt::Key_Enter, Qt::NoModifier},
                                           PressKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const auto& info) { return std::string{info.param.name}; });

// The start button takes no focus from a click: the keyboard stays on the board.
TEST_F(Keyboard, AClickOnStartLeavesTheFocusOnTheCell) {
    cell(4)->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    EXPECT_EQ(window.focusWidget(), cell(4));
}

// The board is one stop of the Tab key, the cell last visited; Shift+Tab
// comes back to it from the buttons.
TEST_F(Keyboard, TheBoardIsOneTabStop) {
    cell(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(3), Qt::Key_Right);
    QTest::keyClick(cell(4), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), button("Command2"));
    QTest::keyClick(button("Command2"), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), button("Command1"));
    QTest::keyClick(button("Command1"), Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), cell(4));
    QTest::keyClick(cell(4), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), button("Command1"));
    QTest::keyClick(button("Command1"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(button("Command2"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), cell(4));
}

// During a game start is unavailable: the Tab key still reaches it, a screen
// reader reads it as a disabled button that takes the focus, and nothing
// presses it: no key, no click, no screen reader's Press.
TEST_F(Keyboard, StartStaysWithinReachWhileUnavailable) {
    QSignalSpy presses{&window, &ui::GameWindow::new_game_pressed};
    window.enable_new_game(false);
    button("Command2")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("Command2"), Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), button("Command1"));
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(button("Command1"));
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_TRUE(start->state().disabled);
    EXPECT_TRUE(start->state().focusable);
    EXPECT_TRUE(start->state().focused);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(button("Command1"), key);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses.size(), 0);
    EXPECT_EQ(window.focusWidget(), button("Command1"));

    window.enable_new_game(true);
    EXPECT_FALSE(start->state().disabled);
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(presses.size(), 1);
}

// Start pressed by a key hands the focus on to the board.
TEST_F(Keyboard, StartPressedByAKeyHandsTheFocusToTheBoard) {
    TestRandom random;
    game::Game rules{window, random};
    app::connect_rules(window, rules);
    random.script({value_for_lot(6)});
    cell(5)->setFocus(Qt::TabFocusReason);
    button("Command1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("Command1"), Qt::Key_Space);
    EXPECT_FALSE(button("Command1")->is_available());
    EXPECT_EQ(window.focusWidget(), cell(5));
}

// A whole game by keys alone, wired to the rules: the person wins.
TEST_F(Keyboard, PlaysAWholeGame) {
    TestRandom random;
    game::Game rules{window, random};
    app::connect_rules(window, rules);
    random.script({value_for_lot(6)});
    QTest::keyClick(button("Command1"), Qt::Key_Space);
    for (const int index : {1, 3, 0, 2}) {
        cell(index)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cell(index), Qt::Key_Space);
    }
    EXPECT_EQ(label("Label2")->text(), "您赢了!");
}

// F2 and Ctrl+N press start, and only while start could be pressed.
TEST_F(Keyboard, F2AndCtrlNPressStartOnlyWhenItCouldBe) {
    QSignalSpy presses{&window, &ui::GameWindow::new_game_pressed};
    for (const QKeySequence& keys : {QKeySequence{Qt::Key_F2}, QKeySequence{QKeySequence::New}}) {
        window.enable_new_game(false);
        QTest::keySequence(cell(0), keys);
        EXPECT_EQ(presses.size(), 0) << keys.toString().toStdString() << " in a game";
        window.enable_new_game(true);
        QTest::keySequence(cell(0), keys);
        EXPECT_EQ(presses.size(), 1) << keys.toString().toStdString() << " after it";
        presses.clear();
    }
}

// The number of pixels of a cell that are pure black or pure white: the
// focus mark's, on an empty cell.
int mark_pixels(ui::BoardCell* box) {
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c == QColor{Qt::black} || c == QColor{Qt::white};
        }
    }
    return count;
}

TEST_F(Keyboard, TheFocusMarkShowsOnlyAfterTheKeyboardMovedTheFocus) {
    const int plain = mark_pixels(cell(4));
    cell(4)->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(mark_pixels(cell(4)), plain) << "focus by the mouse leaves the look alone";
    cell(3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(3), Qt::Key_Right);
    ASSERT_EQ(window.focusWidget(), cell(4));
    EXPECT_GT(mark_pixels(cell(4)), plain + 100) << "a ring, black and white, by the keyboard";
    EXPECT_EQ(mark_pixels(cell(3)), plain) << "only on the focused cell";
    QTest::mouseClick(cell(4), Qt::LeftButton);
    EXPECT_EQ(mark_pixels(cell(4)), plain) << "the mouse takes it away";
}

} // namespace
