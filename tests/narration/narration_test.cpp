#include "game/fake_screen.h"
#include "game/game.h"
#include "narration/narration.h"
#include "support/narrated.h"
#include "support/test_random.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::Mark;
using game::Side;
using narration::Narration;

// A game played with the rules behind the narration; each event ends with
// the front end's call back, as its timer or message loop brings it.
struct Table {
    explicit Table(const std::vector<int>& lots) {
        for (const int lot_no : lots)
            random.script({value_for_lot(lot_no)});
    }

    void done() { recorder.done(); }
    void new_game() {
        rules.new_game_pressed();
        done();
    }
    void lot_ticks(int ticks) {
        for (int tick = 0; tick < ticks && rules.lot_running(); ++tick) {
            rules.lot_tick();
            done();
        }
    }
    // A click, as a window reports it: said why at once if it will not be
    // played, then passed to the rules.
    void click(int cell) {
        narration.cell_pressed(cell);
        rules.cell_clicked(cell);
        done();
    }

    FakeScreen window;
    Narrated recorder{window};
    Narration& narration{recorder.narration};
    TestRandom random;
    game::Game rules{recorder, random};
};

using Act = std::function<void(Table&)>;

Act new_game() {
    return [](Table& t) { t.new_game(); };
}
Act lot(int ticks = 10) {
    return [ticks](Table& t) { t.lot_ticks(ticks); };
}
Act click(int cell) {
    return [cell](Table& t) { t.click(cell); };
}
// Two clicks within one event, as keys that come faster than the window's
// call back.
Act clicks_at_once(int first, int second) {
    return [first, second](Table& t) {
        for (const int cell : {first, second}) {
            t.narration.cell_pressed(cell);
            t.rules.cell_clicked(cell);
        }
        t.done();
    };
}
Act new_game_refused() {
    return [](Table& t) { t.narration.new_game_refused(); };
}

Act where_the_game_stands() {
    return [](Table& t) { t.narration.tell_where_the_game_stands(); };
}
Act board_entered() {
    return [](Table& t) { t.narration.board_entered(); };
}

constexpr const char* kBefore = "还没开局，按 F2 开始";
constexpr const char* kOver = "本局已结束，按 F2 再来一局";
constexpr const char* kO = "已有圆圈";
constexpr const char* kX = "已有叉";
constexpr const char* kEmpty = "上排，空、空、空，中排，空、空、空，下排，空、空、空";

// What is said, each cell's reason, the board's own description and where
// the game stands (its key), after a game played so far: the words of the
// game and their order, written here once. What a player does not know yet
// comes first in each sentence: the lot's outcome, the result, the computer's
// reply, then the echo of the person's own move, the line and the key.
struct Told {
    const char* name;
    std::vector<int> lots; // each game's in turn; even: the person moves first, with the circle
    std::vector<Act> acts;
    std::vector<std::string> said;
    std::array<std::string, 9> reasons; // none: every cell can be played
    const char* status;
    std::string stands;
};

void PrintTo(const Told& t, std::ostream* os) {
    *os << t.name;
}

class AGame : public ::testing::TestWithParam<Told> {};

TEST_P(AGame, SaysWhatHappenedAndWhyACellCannotBePlayed) {
    const Told& t = GetParam();
    Table table{t.lots};
    for (const Act& act : t.acts)
        act(table);
    EXPECT_EQ(table.recorder.said, t.said);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(table.recorder.reasons[cell], t.reasons[cell]) << "cell " << cell << " as described";
        EXPECT_EQ(table.narration.reason(static_cast<int>(cell)), t.reasons[cell]) << "cell " << cell;
    }
    EXPECT_EQ(table.narration.board_status(), t.status);
    EXPECT_EQ(table.narration.where_the_game_stands(), t.stands);
}

INSTANTIATE_TEST_SUITE_P(
    Games, AGame,
    ::testing::Values(
        Told{"BeforeTheFirstGame",
             {6},
             {},
             {},
             {kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore, kBefore},
             kBefore,
             kBefore},
        // Nothing is said while the lot runs, and the board is open: what the
        // person plays then counts.
        Told{"DuringThePersonsLot", {6}, {new_game(), lot(3)}, {}, {}, "正在抽先手", "正在抽先手"},
        Told{"ThePersonFirst",
             {6},
             {new_game(), lot()},
             {"您先，您执圆圈"},
             {},
             "轮到您，您执圆圈",
             std::string{"轮到您，您执圆圈，"} + kEmpty},
        // The lot's outcome first, then the opening move made as it ended.
        Told{"TheComputerFirst",
             {5},
             {new_game(), lot()},
             {"计算机先，您执叉，中央，圆圈"},
             {"", "", "", "", kO, "", "", "", ""},
             "轮到您，您执叉",
             "轮到您，您执叉，上排，空、空、空，中排，空、圆圈、空，下排，空、空、空"},
        // Played during the lot, the person's move waits for its outcome,
        // and the computer's reply, news to the person, comes before it.
        Told{"APersonsMoveDuringTheLot",
             {6},
             {new_game(), lot(2), click(0), lot()},
             {"您先，您执圆圈，中央，叉，您，左上，圆圈"},
             {kO, "", "", "", kX, "", "", "", ""},
             "轮到您，您执圆圈",
             "轮到您，您执圆圈，上排，圆圈、空、空，中排，空、叉、空，下排，空、空、空"},
        Told{"APersonsMoveAfterTheComputersLot",
             {5},
             {new_game(), lot(), click(0)},
             {"计算机先，您执叉，中央，圆圈", "右下，圆圈，您，左上，叉"},
             {kX, "", "", "", kO, "", "", "", kO},
             "轮到您，您执叉",
             "轮到您，您执叉，上排，叉、空、空，中排，空、圆圈、空，下排，空、空、圆圈"},
        // Refused during the computer's lot, a click says why at once.
        Told{"AClickDuringTheComputersLot",
             {5},
             {new_game(), lot(2), click(0), lot()},
             {"正在抽先手", "计算机先，您执叉，中央，圆圈"},
             {"", "", "", "", kO, "", "", "", ""},
             "轮到您，您执叉",
             "轮到您，您执叉，上排，空、空、空，中排，空、圆圈、空，下排，空、空、空"},
        // Each event one sentence, the result first and its line after the
        // moves; after the end a taken cell says its mark, a free one that
        // the game is over.
        Told{"AWholeGame",
             {6},
             {new_game(), lot(), click(0), click(1), click(5)},
             {"您先，您执圆圈", "中央，叉，您，左上，圆圈", "右上，叉，您，中上，圆圈",
              "您输了! 左下，叉，您，右中，圆圈，连成一线，右上、中央、左下，按 F2 再来一局"},
             {kO, kO, kX, kOver, kX, kO, kX, kOver, kOver},
             "您输了! 按 F2 再来一局",
             "您输了! 按 F2 再来一局，上排，圆圈、圆圈、叉，中排，空、叉、圆圈，下排，叉、空、空"},
        Told{"ThePersonWins",
             {6},
             {new_game(), lot(), click(1), click(3), click(0), click(2)},
             {"您先，您执圆圈", "中央，叉，您，中上，圆圈", "右下，叉，您，左中，圆圈",
              "左下，叉，您，左上，圆圈",
              "您赢了! 您，右上，圆圈，连成一线，左上、中上、右上，按 F2 再来一局"},
             {kO, kO, kO, kO, kX, kOver, kX, kOver, kX},
             "您赢了! 按 F2 再来一局",
             "您赢了! 按 F2 再来一局，上排，圆圈、圆圈、圆圈，中排，圆圈、叉、空，下排，叉、空、叉"},
        Told{"ADraw",
             {6},
             {new_game(), lot(), click(0), click(1), click(6), click(5), click(7)},
             {"您先，您执圆圈", "中央，叉，您，左上，圆圈", "右上，叉，您，中上，圆圈",
              "左中，叉，您，左下，圆圈", "右下，叉，您，右中，圆圈", "和局！您，中下，圆圈，按 F2 再来一局"},
             {kO, kO, kX, kX, kX, kO, kO, kO, kX},
             "和局！ 按 F2 再来一局",
             "和局！ 按 F2 再来一局，上排，圆圈、圆圈、叉，中排，叉、叉、圆圈，下排，圆圈、圆圈、叉"},
        Told{"PressesAfterTheEnd",
             {6},
             {new_game(), lot(), click(0), click(1), click(5), click(2), click(8)},
             {"您先，您执圆圈", "中央，叉，您，左上，圆圈", "右上，叉，您，中上，圆圈",
              "您输了! 左下，叉，您，右中，圆圈，连成一线，右上、中央、左下，按 F2 再来一局", kX, kOver},
             {kO, kO, kX, kOver, kX, kO, kX, kOver, kOver},
             "您输了! 按 F2 再来一局",
             "您输了! 按 F2 再来一局，上排，圆圈、圆圈、叉，中排，空、叉、圆圈，下排，叉、空、空"},
        // Each reply after the move it answers, however many moves one
        // sentence holds.
        Told{"TwoMovesInOneEvent",
             {6},
             {new_game(), lot(), clicks_at_once(0, 1)},
             {"您先，您执圆圈", "中央，叉，您，左上，圆圈，右上，叉，您，中上，圆圈"},
             {kO, kO, kX, "", kX, "", "", "", ""},
             "轮到您，您执圆圈",
             "轮到您，您执圆圈，上排，圆圈、圆圈、叉，中排，空、叉、空，下排，空、空、空"},
        Told{"ANewGameAskedForDuringOne",
             {6},
             {new_game(), lot(), new_game_refused()},
             {"您先，您执圆圈", "本局还没结束"},
             {},
             "轮到您，您执圆圈",
             std::string{"轮到您，您执圆圈，"} + kEmpty},
        // Its key says where the game stands at once, even while the lot
        // runs; the focus come to the board says whose turn it is.
        Told{"WhereTheGameStands",
             {6},
             {where_the_game_stands(), new_game(), lot(2), where_the_game_stands(), lot(), click(0),
              where_the_game_stands(), board_entered()},
             {kBefore, "正在抽先手", "您先，您执圆圈", "中央，叉，您，左上，圆圈",
              "轮到您，您执圆圈，上排，圆圈、空、空，中排，空、叉、空，下排，空、空、空", "轮到您，您执圆圈"},
             {kO, "", "", "", kX, "", "", "", ""},
             "轮到您，您执圆圈",
             "轮到您，您执圆圈，上排，圆圈、空、空，中排，空、叉、空，下排，空、空、空"},
        // A new game clears the marks and the result of the last; the
        // computer's lot closes the board.
        Told{"TheNextGame",
             {6, 5},
             {new_game(), lot(), click(0), click(1), click(5), new_game()},
             {"您先，您执圆圈", "中央，叉，您，左上，圆圈", "右上，叉，您，中上，圆圈",
              "您输了! 左下，叉，您，右中，圆圈，连成一线，右上、中央、左下，按 F2 再来一局"},
             {"正在抽先手", "正在抽先手", "正在抽先手", "正在抽先手", "正在抽先手", "正在抽先手",
              "正在抽先手", "正在抽先手", "正在抽先手"},
             "正在抽先手",
             "正在抽先手"}),
    [](const auto& info) { return std::string{info.param.name}; });

// A screen reader is told a cell's reason only when it changed: the board
// opening and closing around a taken cell is no news of it.
TEST(Described, OnlyWhatChanged) {
    Table table{{5}};
    EXPECT_EQ(table.recorder.described, 9) << "every cell at start-up";
    table.new_game();
    table.lot_ticks(10);
    const int before = table.recorder.described;
    table.narration.set_board_open(false);
    table.narration.set_board_open(true);
    EXPECT_EQ(table.recorder.described - before, 2 * 8)
        << "the eight free cells closed and opened, not cell 4";
}

// An arrow moves the focus to the neighbour; past the edge it stays, and says so.
struct Step {
    int cell, columns, rows;
    std::optional<int> to;
};

std::string name_of(const Step& s) {
    const char* arrow = s.columns < 0 ? "Left" : s.columns > 0 ? "Right" : s.rows < 0 ? "Up" : "Down";
    return "Cell" + std::to_string(s.cell) + arrow;
}

void PrintTo(const Step& s, std::ostream* os) {
    *os << name_of(s);
}

class Arrows : public ::testing::TestWithParam<Step> {};

TEST_P(Arrows, LeadToTheNeighbourOrSayTheEdge) {
    const Step& s = GetParam();
    FakeScreen window;
    Narrated recorder{window};
    EXPECT_EQ(recorder.narration.step_focus(s.cell, s.columns, s.rows), s.to);
    EXPECT_EQ(recorder.said, s.to ? std::vector<std::string>{} : std::vector<std::string>{"已到边上"});
}

INSTANTIATE_TEST_SUITE_P(Board, Arrows,
                         ::testing::Values(Step{4, -1, 0, 3}, Step{4, 1, 0, 5}, Step{4, 0, -1, 1},
                                           Step{4, 0, 1, 7}, Step{2, -1, 0, 1}, Step{6, 0, -1, 3},
                                           Step{0, -1, 0, {}}, Step{0, 0, -1, {}}, Step{2, 1, 0, {}},
                                           Step{3, -1, 0, {}}, Step{5, 1, 0, {}}, Step{8, 0, 1, {}},
                                           Step{6, 0, 1, {}}),
                         [](const auto& info) { return name_of(info.param); });

} // namespace
