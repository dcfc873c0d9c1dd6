#pragma once

#include "game/random_source.h"

#include <random>

namespace game {

// The game's generator, seeded afresh at every start.
class SeededRandom final : public RandomSource {
public:
    void randomize();
    double next() override;

private:
    std::mt19937_64 m_engine{};
};

} // namespace game
