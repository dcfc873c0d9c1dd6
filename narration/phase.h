#pragma once

namespace narration {

// Where the game stands, as the rules told the window.
enum class Phase { before_first_game, lot, playing, over };

} // namespace narration
