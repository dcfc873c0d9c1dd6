#pragma once

#include "game/random_source.h"

#include <deque>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// Hands out the scripted values first, then, when seeded, values of its own
// engine; remembers every value drawn.
class TestRandom final : public game::RandomSource {
public:
    TestRandom() = default;
    explicit TestRandom(unsigned seed) : m_engine{seed}, m_seeded{true} {}

    void script(std::initializer_list<double> values) { m_script.insert(m_script.end(), values); }

    double next() override {
        double value = 0.0;
        if (!m_script.empty()) {
            value = m_script.front();
            m_script.pop_front();
        } else if (m_seeded) {
            value = std::uniform_real_distribution<double>{0.0, 1.0}(m_engine);
        } else {
            ADD_FAILURE() << "a value was drawn that the test did not script";
        }
        drawn.push_back(value);
        return value;
    }

    std::vector<double> drawn;

private:
    std::deque<double> m_script;
    std::mt19937 m_engine{};
    bool m_seeded{false};
};

// The value that makes a new game draw this lot length (5 to 9).
inline double value_for_lot(int lot_no) {
    return (lot_no - 5 + 0.5) / 5.0;
}
