#include "game/seeded_random.h"

#include <chrono>

namespace game {

void SeededRandom::randomize() {
    // The clock alone would repeat for two starts in the same tick; mixing in
    // the system's entropy keeps every start's lots its own.
    std::random_device entropy;
    const auto clock =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{entropy(), entropy(), clock};
    m_engine.seed(seed);
}

// The top 53 bits of a draw, scaled: exactly representable, so never 1.
double SeededRandom::next() {
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace game
