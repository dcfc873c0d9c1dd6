/*
 * Checks that a randomized generator draws evenly from 0 up to but not including 1, and that
 * separately randomized generators give different sequences.
 */
#include "game/seeded_random.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

TEST(SeededRandom, DrawsStayInTheHalfOpenUnitInterval) {
    game::SeededRandom random;
    random.randomize();
    std::array<int, 5> lots{};
    for (int draw = 0; draw < 100'000; ++draw) {
        const double value = random.next();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        // Truncation sorts the draws into fifths: 0.79 * 5 is 3.95, so bin 3. A value of 1.0 would
        // index past the array, hence the fatal assertion above.
        ++lots[static_cast<int>(value * 5)];
    }
    // Each lot length comes up about a fifth of the time.
    for (const int count : lots)
        EXPECT_NEAR(count, 20'000, 1'000);
}

TEST(SeededRandom, EveryStartDrawsItsOwnSequence) {
    const auto first_draws = [] {
        game::SeededRandom random;
        random.randomize();
        std::array<double, 4> draws{};
        std::generate(draws.begin(), draws.end(), [&random] { return random.next(); });
        return draws;
    };
    EXPECT_NE(first_draws(), first_draws());
}

} // namespace
