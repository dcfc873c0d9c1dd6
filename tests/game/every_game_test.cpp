#include "game_checks.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

// One way a game can go: the lot, the corner the computer would draw if the
// person opens in the centre, and the person's cells in order.
struct Path {
    int lot_no;
    std::optional<double> corner_value;
    std::vector<int> person_moves;
};

constexpr double kCornerValues[] = {0.1, 0.35, 0.6, 0.85};

class EveryGame : public ::testing::Test {
protected:
    // Plays `path` from a fresh start, checking every event, then the end of
    // the game if it has ended; otherwise tries every next move.
    void explore(const Path& path) {
        TestRandom random;
        random.script({value_for_lot(path.lot_no)});
        if (path.corner_value)
            random.script({*path.corner_value});
        Driver driver{random};
        ASSERT_TRUE(driver.new_game());
        ASSERT_TRUE(driver.finish_lot());
        for (const int cell : path.person_moves)
            ASSERT_TRUE(driver.click(cell)) << describe(path);

        if (driver.finished()) {
            ++m_games;
            check_finished(driver, random, path);
            return;
        }
        const bool opening_in_centre_possible = driver.person_moves_first() && path.person_moves.empty();
        for (int cell = 0; cell < 9; ++cell) {
            if (!driver.game.board().is_empty(cell))
                continue;
            Path next = path;
            next.person_moves.push_back(cell);
            if (opening_in_centre_possible && cell == 4) {
                for (const double value : kCornerValues) {
                    next.corner_value = value;
                    explore(next);
                }
            } else {
                explore(next);
            }
        }
    }

    // A finished game refuses every cell, blinks its line and gives way to a new game.
    void check_finished(Driver& driver, TestRandom& random, const Path& path) {
        for (int cell = 0; cell < 9; ++cell)
            ASSERT_TRUE(driver.click(cell)) << describe(path);
        if (driver.game.game_over()) {
            ++m_won_or_lost;
            for (int tick = 0; tick < 3; ++tick)
                ASSERT_TRUE(driver.tick_blink()) << describe(path);
        } else {
            ++m_drawn;
        }
        random.script({value_for_lot(5)});
        ASSERT_TRUE(driver.new_game()) << describe(path);
    }

    // Written to a stream: GCC 12 at -O3 takes chains of std::string's
    // operator+ for overlapping copies (a false -Wrestrict).
    static std::string describe(const Path& path) {
        std::ostringstream text;
        text << "lot " << path.lot_no << ", person plays";
        for (const int cell : path.person_moves)
            text << ' ' << cell;
        if (path.corner_value)
            text << ", corner value " << *path.corner_value;
        return text.str();
    }

    int m_games{0};
    int m_won_or_lost{0};
    int m_drawn{0};
};

TEST_F(EveryGame, EveryReachableGameKeepsTheRules) {
    for (int lot_no = 5; lot_no <= 9; ++lot_no) {
        explore({lot_no, std::nullopt, {}});
        if (HasFatalFailure())
            return;
    }
    std::cout << "checked " << m_games << " games: " << m_won_or_lost << " won or lost, " << m_drawn
              << " drawn\n";
    EXPECT_GT(m_drawn, 0);
    EXPECT_GT(m_won_or_lost, 0);
}

} // namespace
