#include "app/rules_wiring.h"
#include "game/game.h"
#include "narration/reasons.h"
#include "support/narrated.h"
#include "support/test_random.h"
#include "ui/announcer.h"
#include "window_fixture.h"

#include <QTest>

namespace {

// What the window announces for a screen reader as a game is played with
// the mouse, one sentence an event, in order: a click while the lot runs
// waits for its outcome, or, refused, says why at once. What it says is the
// shared narration's for the same calls (its words are checked in
// tests/narration).
struct Told {
    const char* name;
    int lot_no;
    // Lot ticks before the click on 左上; -1 for after the lot.
    int click_after_ticks;
    // How many sentences are said.
    qsizetype sentences;
};

void PrintTo(const Told& t, std::ostream* os) {
    *os << t.name;
}

class Announcements : public WindowTest, public ::testing::WithParamInterface<Told> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        app::connect_rules(window, rules);
    }

    // A click, as the narration of the test hears of it too.
    void click(int index) {
        narrated.narration.cell_pressed(index);
        QTest::mouseClick(cell(index), Qt::LeftButton);
    }
    // The event is done, for the window and for the narration of the test.
    void settle() {
        QCoreApplication::processEvents();
        narrated.done();
    }
    QStringList narrated_said() const {
        QStringList texts;
        for (const std::string& sentence : narrated.said)
            texts << QString::fromStdString(sentence);
        return texts;
    }

    QStringList said() const {
        QStringList texts;
        for (QAccessibleInterface* announcement : window.findChild<ui::Announcer*>()->announcements())
            texts << announcement->child(0)->text(QAccessible::Name);
        return texts;
    }

    TestRandom random;
    Narrated narrated{window};
    game::Game rules{narrated, random};
};

TEST_P(Announcements, SayEachEventInOrder) {
    const auto& t = GetParam();
    random.script({value_for_lot(t.lot_no)});
    // The lot's ticks by hand, so that the click falls where the case says.
    timer("Timer1")->blockSignals(true);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    for (int tick = 0; tick < t.lot_no; ++tick) {
        if (tick == t.click_after_ticks)
            click(0);
        rules.lot_tick();
    }
    if (t.click_after_ticks < 0) {
        settle();
        click(0);
    }
    settle();
    EXPECT_EQ(said().size(), t.sentences);
    EXPECT_EQ(said(), narrated_said());
}

INSTANTIATE_TEST_SUITE_P(Clicks, Announcements,
                         ::testing::Values(Told{"PersonFirstDuringTheLot", 6, 2, 1},
                                           Told{"PersonFirstAfterTheLot", 6, -1, 2},
                                           Told{"ComputerFirstDuringTheLot", 5, 2, 2},
                                           Told{"ComputerFirstAfterTheLot", 5, -1, 2}),
                         [](const auto& info) { return std::string{info.param.name}; });

// The end names the line and the key for the next game; a press on the
// finished board says why it is not played.
TEST_F(Announcements, TheEndSaysTheLineAndTheKey) {
    random.script({value_for_lot(6)});
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rules.lot_running(); }, 2000)) << "the lot never ended";
    settle();
    for (const int index : {1, 3, 0, 2}) {
        click(index);
        settle();
    }
    // A press after the end says why it is not played: the mark on an
    // occupied cell, the game's end on a free one.
    click(8);
    click(7);
    const QStringList texts = said();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(texts.size() - 3), narrated_said().mid(narrated_said().size() - 3));
    EXPECT_EQ(cell(8)->reason().toStdString(),
              narration::cell_reason(game::Mark::cross, narration::Phase::over, false));
    EXPECT_EQ(cell(7)->reason().toStdString(),
              narration::cell_reason(game::Mark::empty, narration::Phase::over, false));
}

} // namespace
