/*
 * Plays the window with real mouse clicks and checks what the rules, labels, timers and cells then
 * show. Play joins the shown window to a game::Game through app::connect_rules and feeds the game
 * from a TestRandom. new_game must come first in a test: it scripts the lot, clicks Command1 and
 * waits for the lot to end, and click_cells then makes the person's moves. WholeGames runs its
 * table rows through the same two helpers up to the final result.
 */
#include "app/rules_wiring.h"
#include "game/game.h"
#include "support/test_random.h"
#include "window_fixture.h"

#include <QTest>
#include <vector>

namespace {

// The window wired to the rules, played with the mouse.
class Play : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Connected before the first click of a test, since a click on an unconnected window would
        // reach no game.
        app::connect_rules(window, rules);
    }

    void new_game(int lot_no) {
        // The value has to be in place before the click, because the click starts the lot that
        // draws it.
        random.script({value_for_lot(lot_no)});
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // qWaitFor keeps the event loop turning, which the lot's timer needs for its ticks.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rules.lot_running(); }, 2000)) << "the lot never ended";
    }

    void click_cells(const std::vector<int>& cells) {
        // There is no wait between clicks: the computer's answer is on the board by the time
        // mouseClick returns, so the next click is the person's turn again.
        for (const int index : cells)
            QTest::mouseClick(cell(index), Qt::LeftButton);
    }

    TestRandom random;
    // Declared after random, and built after the base's window, because it is handed both.
    game::Game rules{window, random};
};

TEST_F(Play, ACellClickReachesTheRulesAndTheComputerAnswers) {
    new_game(6);
    EXPECT_FALSE(button("Command1")->is_available());
    click_cells({0});
    EXPECT_EQ(rules.board().mark(0), game::Mark::circle);
    EXPECT_EQ(rules.board().mark(4), game::Mark::cross) << "the computer took the centre";
    EXPECT_EQ(cell(4)->accessibleName(), "中央，叉");
}

TEST_F(Play, TheLotTimerRunsWithTheLotAlone) {
    EXPECT_FALSE(timer("Timer1")->isActive());
    random.script({value_for_lot(7)});
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    EXPECT_TRUE(timer("Timer1")->isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rules.lot_running(); }, 2000));
    EXPECT_FALSE(timer("Timer1")->isActive()) << "the lot's last tick stops its timer";
}

TEST_F(Play, TheLotRunsInTheLabel) {
    // After lot 5 the computer moves first and so has the circle; after lot 6 it answers with the
    // cross. The mark follows the order of play, not the player.
    new_game(5);
    EXPECT_EQ(label("Label1")->text(), "计算机先!");
    EXPECT_EQ(cell(4)->accessibleName(), "中央，圆圈");
}

TEST_F(Play, DisabledStartButtonIgnoresClicks) {
    new_game(6);
    const auto lot = rules.lot_no();
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    EXPECT_EQ(rules.lot_no(), lot);
    // One number drawn in all: the second click did not start another lot, even one that happened
    // to give the same number.
    EXPECT_EQ(random.drawn.size(), 1u);
}

struct WholeGame {
    const char* name;
    int lot_no;
    std::vector<int> person_moves;
    const char* result;
    QColor colour;
};

void PrintTo(const WholeGame& g, std::ostream* os) {
    *os << g.name;
}

class WholeGames : public Play, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(WholeGames, EndInTheirResult) {
    const auto& g = GetParam();
    new_game(g.lot_no);
    click_cells(g.person_moves);
    EXPECT_EQ(label("Label2")->text(), QString::fromUtf8(g.result));
    EXPECT_EQ(label("Label2")->palette().color(QPalette::WindowText), g.colour);
    EXPECT_TRUE(button("Command1")->is_available());
    if (rules.game_over()) {
        EXPECT_TRUE(timer("Timer2")->isActive());
        const int blinking = rules.winning_line()[0];
        // Polls until the first cell of the line is hidden, so it does not matter in which phase
        // of the blink the wait begins.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cell(blinking)->is_shown(); }, 1000)) << "the line blinks";
    }
}

INSTANTIATE_TEST_SUITE_P(Results, WholeGames,
                         ::testing::Values(WholeGame{"Won", 6, {1, 3, 0, 2}, "您赢了!", QColor{255, 0, 255}},
                                           WholeGame{"Lost", 5, {1, 0, 6}, "您输了!", QColor{255, 0, 255}},
                                           WholeGame{
                                               "Drawn", 6, {0, 1, 6, 5, 7}, "和局！", QColor{0, 0, 255}}),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
