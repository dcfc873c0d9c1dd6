// What a screen reader reads of a cell that cannot be played: its state as
// Windows computes it, with "unavailable" added. (Wine cannot pass the
// annotation on: it makes no identity of a control for it, and no client
// can ask for a control's accessible object; the state itself is read here.)
#include "win32/unavailable_state.h"
#include "window_fixture.h"

namespace {

using UnavailableCell = WindowTest;

TEST_F(UnavailableCell, KeepsFocusedAndTheRestAndAddsUnavailable) {
    ASSERT_NO_FATAL_FAILURE(open(96));
    window->show();
    SetFocus(cell(4));
    ASSERT_EQ(GetFocus(), cell(4));
    for (const auto& [index, focused] : {std::pair{4, true}, std::pair{5, false}}) {
        const std::optional<LONG> state = win32::unavailable_state_of(cell(index));
        ASSERT_TRUE(state.has_value()) << "cell " << index;
        EXPECT_NE(*state & STATE_SYSTEM_UNAVAILABLE, 0) << "cell " << index;
        EXPECT_NE(*state & STATE_SYSTEM_FOCUSABLE, 0) << "cell " << index;
        EXPECT_EQ((*state & STATE_SYSTEM_FOCUSED) != 0, focused) << "cell " << index;
    }
}

} // namespace
