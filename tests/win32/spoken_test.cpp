#include "game/game.h"
#include "layout/spoken.h"
#include "support/test_random.h"
#include "win32/text.h"
#include "window_fixture.h"

#include <string>
#include <vector>

namespace {

using game::Mark;

// The window with the rules behind it, never shown. The test passes each
// event on as the window would, and runs the window's own messages after
// it, as the message loop does.
class Said : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace(96, win32::WindowEvents{});
        ASSERT_NE(window->handle(), nullptr) << "no window: the tests need an X display for wine (DISPLAY)";
        rules.emplace(*window, random);
        settle();
    }

    // What the announcer says once the event is done; a sentence that
    // changed is heard anew.
    void settle() {
        MSG message;
        while (PeekMessageW(&message, window->handle(), win32::Announcer::kAnnounce,
                            win32::Announcer::kAnnounce, PM_REMOVE))
            DispatchMessageW(&message);
        const std::wstring now = text_of(GetDlgItem(window->handle(), win32::controls::kAnnouncer));
        if (heard.empty() ? !now.empty() : heard.back() != now)
            heard.push_back(now);
    }

    static std::wstring text_of(HWND control) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
        GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
        return text;
    }

    // A new game whose lot lasts `lot_no` ticks, run to its end; the ticks
    // come as its timer would bring them.
    void play_lot(int lot_no) {
        random.script({value_for_lot(lot_no)});
        rules->new_game_pressed();
        settle();
        while (rules->lot_running()) {
            rules->lot_tick();
            settle();
        }
    }

    void click(int cell) {
        rules->cell_clicked(cell);
        settle();
    }

    std::wstring description(int cell) const { return window->description_of(cell); }

    TestRandom random;
    std::optional<win32::GameWindow> window;
    std::optional<game::Game> rules;
    std::vector<std::wstring> heard;
};

std::vector<std::wstring> wide(std::initializer_list<const char*> sentences) {
    std::vector<std::wstring> said;
    for (const char* sentence : sentences)
        said.push_back(win32::wide(sentence));
    return said;
}

// The person moves first (an even lot) and leaves the computer a line: each
// event is one sentence, the person's move and the computer's answer in the
// order they were played, the result with its line last.
TEST_F(Said, AWholeGameInTheOrderItHappened) {
    play_lot(6);
    click(0);
    click(1);
    click(5);
    EXPECT_EQ(heard,
              wide({"您先，您执圆圈", "您：左上，圆圈。计算机：中央，叉", "您：中上，圆圈。计算机：右上，叉",
                    "您：右中，圆圈。计算机：左下，叉。您输了! 连成一线：右上、中央、左下。按 F2 再来一局"}));
}

// The computer moves first (an odd lot): the lot's outcome is said first,
// then the move it made as the lot ended.
TEST_F(Said, TheComputersOpeningAfterWhoMovesFirst) {
    random.script({value_for_lot(5)});
    rules->new_game_pressed();
    settle();
    while (rules->lot_running()) {
        rules->lot_tick();
        settle();
    }
    ASSERT_EQ(heard.size(), 1u) << "nothing is said while the lot runs";
    EXPECT_EQ(heard.front(), win32::wide("计算机先，您执叉。计算机：中央，圆圈"));
}

// Each cell says why it cannot be played, as the game goes: every cell
// alike while the board is closed, each taken cell its mark in play. While
// the lot runs the board is open: what the person plays then counts.
TEST_F(Said, WhyACellCannotBePlayed) {
    const auto every_cell = [this](const char* why) {
        for (int cell = 0; cell < 9; ++cell)
            EXPECT_EQ(description(cell), win32::wide(why)) << "cell " << cell;
    };
    {
        SCOPED_TRACE("before the first game");
        every_cell("还没开局，按 F2 开始");
    }
    random.script({value_for_lot(6)});
    rules->new_game_pressed();
    {
        SCOPED_TRACE("while the lot runs");
        every_cell("");
    }
    while (rules->lot_running())
        rules->lot_tick();
    click(0);
    {
        SCOPED_TRACE("in play, after a move each");
        for (const auto& [cell, why] : {std::pair{0, "已有圆圈"}, std::pair{4, "已有叉"}, std::pair{8, ""}})
            EXPECT_EQ(description(cell), win32::wide(why)) << "cell " << cell;
    }
    click(1);
    click(5);
    {
        SCOPED_TRACE("once the game is over");
        every_cell("本局已结束，按 F2 再来一局");
    }
}

} // namespace
