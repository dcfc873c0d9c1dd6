#pragma once

#include "game/random_source.h"

namespace app {

// The game's one random source, seeded when first asked for. main.cpp is
// linked twice: into the game with the seeded source
// (seeded_random_source.cpp), and into a test build whose draws a test
// scripts (tests/desktop/scripted_draws.cpp), so that a lot can be decided
// without chance.
game::RandomSource& random_source();

} // namespace app
