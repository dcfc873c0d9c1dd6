/*
 * Checks, row by row, what one mouse press and one release do to the game and the window. Each
 * PressRelease row names the widget pressed, the widget released on, the button, the state
 * beforehand and the one outcome expected. The test brings the game to that state, copies the
 * board, sends both events to the native window and compares what changed. The lot, the window's
 * visibility and the board together tell the four outcomes apart.
 */
#include "app/rules_wiring.h"
#include "game/game.h"
#include "support/test_random.h"
#include "window_fixture.h"

#include <QTest>

namespace {

// A press and its release as the window receives them from the platform: the
// widget under the pointer at the press takes both, wherever the release is.
enum class Before { no_game, persons_turn };
// A row has exactly one outcome, so the test also checks that the others did not happen; nothing
// means that none of them did.
enum class Outcome { nothing, move, new_game, quit };

struct PressRelease {
    const char* name;
    const char* pressed; // a widget's object name
    const char* released_on;
    Qt::MouseButton button;
    Before before;
    Outcome outcome;
};

void PrintTo(const PressRelease& row, std::ostream* os) {
    *os << row.name;
}

class PressAndRelease : public WindowTest, public ::testing::WithParamInterface<PressRelease> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The mouse events go in through the native window, so it must be on the screen first. A
        // failure here, in SetUp, keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        app::connect_rules(window, rules);
    }

    // Where a widget's centre lies on the window.
    QPoint centre_of(const char* name) const {
        const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        // Mapped to the window's coordinates, because the events are sent to the window and not to
        // the widget.
        return widget->mapTo(&window, widget->rect().center());
    }

    // A game with the person to move: an even lot, so the computer waits.
    void start_persons_game() {
        random.script({value_for_lot(6)});
        // Called directly instead of clicking Command1, so that the row's own press and release
        // are the only mouse events in the test.
        window.new_game_pressed();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !rules.lot_running(); }, 2000)) << "the lot never ended";
        ASSERT_TRUE(rules.human_turn());
    }

    // Scripted for the first lot, then drawn at random: a corner for the
    // computer, or the lot of a new game.
    TestRandom random{1};
    game::Game rules{window, random};
};

TEST_P(PressAndRelease, DoesWhatItsRowSays) {
    const PressRelease& row = GetParam();
    if (row.before == Before::persons_turn)
        start_persons_game();
    // A copy taken before the press, to compare with the board after the release.
    const game::Board board = rules.board();

    // Sending to the QWindow leaves it to Qt to find the widget under the pointer and to give it
    // the release too. Events sent straight to a widget would bypass the very thing tested.
    QWindow* handle = window.windowHandle();
    QTest::mousePress(handle, row.button, {}, centre_of(row.pressed));
    QTest::mouseRelease(handle, row.button, {}, centre_of(row.released_on));

    // In a persons_turn row the first lot has already ended, so a lot running now can only be a
    // new one.
    const bool new_game = rules.lot_running();
    const bool quit = !window.isVisible();
    int moves = 0;
    // Counts the cells whose mark changed. A click on a free cell can change two, the person's and
    // the computer's answer, so the check below asks for more than 0 and not for exactly 1.
    for (int index = 0; index < 9; ++index)
        moves += rules.board().mark(index) != board.mark(index);
    EXPECT_EQ(new_game, row.outcome == Outcome::new_game) << "a new game";
    EXPECT_EQ(quit, row.outcome == Outcome::quit) << "the window closed";
    // Once a new lot runs, a changed board would not tell of a move, so the boards are compared
    // only without one.
    if (!new_game) {
        EXPECT_EQ(moves > 0, row.outcome == Outcome::move) << "a move";
    }
}

constexpr auto kLeft = Qt::LeftButton;
constexpr auto kRight = Qt::RightButton;

// Rows differ from a neighbour in one thing where they can: CellOnALockedBoard is CellLeftInside
// without a game, and CellRightInside is the same gesture with the other button. Quit is expected
// to work in both states, start only without a game.
INSTANTIATE_TEST_SUITE_P(
    Table, PressAndRelease,
    ::testing::Values(
        PressRelease{"CellLeftInside", "Picture1_4", "Picture1_4", kLeft, Before::persons_turn,
                     Outcome::move},
        PressRelease{"CellLeftOnAnother", "Picture1_4", "Picture1_5", kLeft, Before::persons_turn,
                     Outcome::nothing},
        PressRelease{"CellLeftOnTheSurface", "Picture1_4", "Label2", kLeft, Before::persons_turn,
                     Outcome::nothing},
        PressRelease{"CellRightInside", "Picture1_4", "Picture1_4", kRight, Before::persons_turn,
                     Outcome::nothing},
        PressRelease{"CellOnALockedBoard", "Picture1_4", "Picture1_4", kLeft, Before::no_game,
                     Outcome::nothing},
        PressRelease{"StartLeftInside", "Command1", "Command1", kLeft, Before::no_game, Outcome::new_game},
        PressRelease{"StartLeftOnQuit", "Command1", "Command2", kLeft, Before::no_game, Outcome::nothing},
        PressRelease{"StartLeftOnACell", "Command1", "Picture1_4", kLeft, Before::no_game, Outcome::nothing},
        PressRelease{"StartRightInside", "Command1", "Command1", kRight, Before::no_game, Outcome::nothing},
        PressRelease{"StartDisabledInAGame", "Command1", "Command1", kLeft, Before::persons_turn,
                     Outcome::nothing},
        PressRelease{"QuitLeftInside", "Command2", "Command2", kLeft, Before::no_game, Outcome::quit},
        PressRelease{"QuitLeftInAGame", "Command2", "Command2", kLeft, Before::persons_turn, Outcome::quit},
        PressRelease{"QuitLeftOnStart", "Command2", "Command1", kLeft, Before::no_game, Outcome::nothing},
        PressRelease{"QuitRightInside", "Command2", "Command2", kRight, Before::no_game, Outcome::nothing}),
    [](const auto& info) { return std::string{info.param.name}; });

} // namespace
