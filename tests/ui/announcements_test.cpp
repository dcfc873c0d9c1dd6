#include "app/rules_wiring.h"
#include "game/game.h"
#include "support/test_random.h"
#include "ui/announcer.h"
#include "window_fixture.h"

#include <QTest>

namespace {

// What the window announces for a screen reader as a game is played with
// the mouse, one sentence an event, in order: a click while the lot runs
// waits for its outcome, or, refused, says why at once.
struct Told {
    const char* name;
    int lot_no;
    // Lot ticks before the click on 左上; -1 for after the lot.
    int click_after_ticks;
    QStringList said;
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

    QStringList said() const {
        QStringList texts;
        for (QAccessibleInterface* announcement : window.findChild<ui::Announcer*>()->announcements())
            texts << announcement->child(0)->text(QAccessible::Name);
        return texts;
    }

    TestRandom random;
    game::Game rules{window, random};
};

TEST_P(Announcements, SayEachEventInOrder) {
    const auto& t = GetParam();
    random.script({value_for_lot(t.lot_no)});
    // The lot's ticks by hand, so that the click falls where the case says.
    timer("Timer1")->blockSignals(true);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    for (int tick = 0; tick < t.lot_no; ++tick) {
        if (tick == t.click_after_ticks)
            QTest::mouseClick(cell(0), Qt::LeftButton);
        rules.lot_tick();
    }
    if (t.click_after_ticks < 0) {
        QCoreApplication::processEvents();
        QTest::mouseClick(cell(0), Qt::LeftButton);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(said(), t.said);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, Announcements,
    ::testing::Values(
        Told{"PersonFirstDuringTheLot", 6, 2, {"您先，您执圆圈。您：左上，圆圈。计算机：中央，叉"}},
        Told{"PersonFirstAfterTheLot", 6, -1, {"您先，您执圆圈", "您：左上，圆圈。计算机：中央，叉"}},
        Told{"ComputerFirstDuringTheLot", 5, 2, {"正在抽先手", "计算机先，您执叉。计算机：中央，圆圈"}},
        Told{"ComputerFirstAfterTheLot",
             5,
             -1,
             {"计算机先，您执叉。计算机：中央，圆圈", "您：左上，叉。计算机：右下，圆圈"}}),
    [](const auto& info) { return std::string{info.param.name}; });

// The end names the line and the key for the next game; a press on the
// finished board says why it is not played.
TEST_F(Announcements, TheEndSaysTheLineAndTheKey) {
    random.script({value_for_lot(6)});
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !rules.lot_running(); }, 2000)) << "the lot never ended";
    for (const int index : {1, 3, 0, 2}) {
        QTest::mouseClick(cell(index), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // A press after the end says why it is not played: the mark on an
    // occupied cell, the game's end on a free one.
    QTest::mouseClick(cell(8), Qt::LeftButton);
    QTest::mouseClick(cell(7), Qt::LeftButton);
    const QStringList texts = said();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[texts.size() - 3], "您：右上，圆圈。您赢了! 连成一线：左上、中上、右上。按 F2 再来一局");
    EXPECT_EQ(texts[texts.size() - 2], "已有叉");
    EXPECT_EQ(texts.back(), "本局已结束，按 F2 再来一局");
}

} // namespace
