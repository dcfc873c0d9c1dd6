#include "game/game.h"
#include "narration/reasons.h"
#include "support/narrated.h"
#include "support/test_random.h"
#include "utf8.h"
#include "window_fixture.h"

#include <string>
#include <vector>

namespace {

using game::Mark;
using narration::Phase;

// The window with the rules behind it, never shown. The test passes each
// event on as the window would, and runs the window's own messages after
// it, as the message loop does. What the window says and each cell's reason
// are the shared narration's for the same calls (its words are checked in
// tests/narration).
class Said : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace(96, win32::WindowEvents{});
        ASSERT_NE(window->handle(), nullptr) << "no window: the tests need an X display for wine (DISPLAY)";
        narrated.emplace(*window);
        rules.emplace(*narrated, random);
        settle();
    }

    // What the announcer says once the event is done; a sentence that
    // changed is heard anew.
    void settle() {
        MSG message;
        while (PeekMessageW(&message, window->handle(), win32::Announcer::kAnnounce,
                            win32::Announcer::kAnnounce, PM_REMOVE))
            DispatchMessageW(&message);
        const std::string now = utf8(text_of(GetDlgItem(window->handle(), win32::controls::kAnnouncer)));
        if (heard.empty() ? !now.empty() : heard.back() != now)
            heard.push_back(now);
        narrated->done();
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

    std::string description(int cell) const { return utf8(window->description_of(cell)); }
    const std::vector<std::string>& narrated_said() const { return narrated->said; }
    // Each cell's description is the narration's reason, and says what the
    // stage asks of it: a reason or none.
    void expect_described(const std::array<bool, 9>& closed) const {
        for (int cell = 0; cell < 9; ++cell) {
            const std::string& why = narrated->reasons[static_cast<std::size_t>(cell)];
            EXPECT_EQ(description(cell), why) << "cell " << cell;
            EXPECT_EQ(!why.empty(), closed[static_cast<std::size_t>(cell)]) << "cell " << cell;
        }
    }

    TestRandom random;
    std::optional<win32::GameWindow> window;
    std::optional<Narrated> narrated;
    std::optional<game::Game> rules;
    std::vector<std::string> heard;
};

// The person moves first (an even lot) and leaves the computer a line: each
// event is one sentence, the person's move and the computer's answer in the
// order they were played, the result with its line last.
TEST_F(Said, AWholeGameInTheOrderItHappened) {
    play_lot(6);
    click(0);
    click(1);
    click(5);
    ASSERT_EQ(heard.size(), 4u) << "who moves first, then each move and the answer to it";
    EXPECT_EQ(heard, narrated_said());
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
    EXPECT_EQ(heard, narrated_said());
}

// Each cell says why it cannot be played, as the game goes: every cell
// alike while the board is closed, each taken cell its mark in play and
// after the game's end, when a free cell says that the game is over. While
// the lot runs the board is open: what the person plays then counts.
TEST_F(Said, WhyACellCannotBePlayed) {
    constexpr bool o = true;  // a reason
    constexpr bool _ = false; // none
    {
        SCOPED_TRACE("before the first game");
        expect_described({o, o, o, o, o, o, o, o, o});
    }
    random.script({value_for_lot(6)});
    rules->new_game_pressed();
    {
        SCOPED_TRACE("while the lot runs");
        expect_described({_, _, _, _, _, _, _, _, _});
    }
    while (rules->lot_running())
        rules->lot_tick();
    click(0);
    {
        SCOPED_TRACE("in play, after a move each");
        expect_described({o, _, _, _, o, _, _, _, _});
    }
    click(1);
    click(5);
    {
        SCOPED_TRACE("once the game is over");
        expect_described({o, o, o, o, o, o, o, o, o});
    }
    // The circles on 0, 1 and 5, the crosses on 2, 4 and 6.
    for (const auto& [cell, mark] : {std::pair{0, Mark::circle}, std::pair{4, Mark::cross},
                                     std::pair{5, Mark::circle}, std::pair{3, Mark::empty}}) {
        SCOPED_TRACE("after the end, a taken cell says its mark, a free one the end");
        EXPECT_EQ(description(cell), narration::cell_reason(mark, Phase::over, false)) << "cell " << cell;
    }
}

} // namespace
