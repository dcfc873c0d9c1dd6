#include "game_checks.h"

#include <iostream>
#include <random>

namespace {

class RandomEvents : public ::testing::TestWithParam<unsigned> {};

// Clicks on any cell, lot ticks, blink ticks and new games, in any order the
// window could deliver them, with the whole state checked after each event.
TEST_P(RandomEvents, KeepTheRulesAfterEveryEvent) {
    constexpr int kEvents = 250'000;
    const unsigned seed = GetParam();
    std::mt19937 events{seed};
    TestRandom random{seed + 1};
    Driver driver{random};

    for (int step = 0; step < kEvents; ++step) {
        // 0-8 a cell, 9-11 a lot tick, 12 a blink tick, 13 the new-game button.
        const int event = std::uniform_int_distribution<int>{0, 13}(events);
        ::testing::AssertionResult result = ::testing::AssertionSuccess();
        if (event < 9)
            result = driver.click(event);
        else if (event < 12)
            result = driver.tick_lot();
        else if (event == 12 && driver.screen.blinking)
            result = driver.tick_blink();
        else if (event == 13 && driver.screen.new_game_enabled)
            result = driver.new_game();
        ASSERT_TRUE(result) << "seed " << seed << ", event " << step;
    }
    std::cout << "seed " << seed << ": " << kEvents << " events\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
