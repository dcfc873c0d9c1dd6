#pragma once

#include "game/board.h"
#include "game/random_source.h"

#include <cstdint>

namespace game {

// The cell the computer plays as move `move_no` of a game whose lot was
// `lot_no`. It looks one move ahead: the opening takes the centre, or a random
// corner when the person holds it; later moves complete its own line (the
// lowest such cell), else block the person's (the highest), else take the
// highest empty cell. Draws from `random` only for the corner.
int choose_computer_cell(const Board& board, std::uint8_t move_no, std::uint8_t lot_no, RandomSource& random);

} // namespace game
