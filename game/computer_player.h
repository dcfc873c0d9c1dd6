#pragma once

#include "game/board.h"
#include "game/random_source.h"

namespace game {

// The cell the computer plays as move `move_no` with `own_mark`. It looks one
// move ahead: the opening takes the centre, or a random corner when the person
// holds it; later moves complete its own line (the lowest such cell), else
// block the person's (the highest), else take the highest empty cell. Draws
// from `random` only for the corner. The board must have an empty cell.
int choose_computer_cell(const Board& board, int move_no, Mark own_mark, RandomSource& random);

} // namespace game
