#pragma once

#include "game/random_source.h"

namespace app {

// The game's one random source, seeded when first asked for.
game::RandomSource& random_source();

} // namespace app
