#pragma once

#include "game/mark.h"
#include "narration/phase.h"

#include <string>

namespace narration {

// Why no empty cell can be played now, or nothing while the board is open.
std::string closed_reason(Phase phase, bool board_open);

// Why this cell cannot be played: a mark is the nearest reason, and stays one
// while the board opens and closes, after the game's end too.
std::string cell_reason(game::Mark mark, Phase phase, bool board_open);

// The board's own description: where the game stands, whose turn it is and
// the person's mark. `result` is the result as shown, once a game is over.
std::string board_status(Phase phase, game::Mark persons_mark, const std::string& result);

// What follows a game's result: its line if it has one, the key for the next.
std::string after_the_result(const std::string& winning_line);

} // namespace narration
