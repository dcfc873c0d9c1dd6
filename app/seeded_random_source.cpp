#include "app/random_source.h"
#include "game/seeded_random.h"

namespace app {

// Seeded afresh at every start, so that no two runs play the same lots.
game::RandomSource& random_source() {
    static game::SeededRandom random = [] {
        game::SeededRandom seeded;
        seeded.randomize();
        return seeded;
    }();
    return random;
}

} // namespace app
