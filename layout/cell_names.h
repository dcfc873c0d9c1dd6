#pragma once

#include "game/mark.h"

#include <string>
#include <string_view>

namespace layout {

// A cell's place on the board, 左上 to 右下, row by row; a mark's name, or 空.
std::string_view place_name(int cell);
std::string_view mark_name(game::Mark mark);

// What a screen reader reads for a cell: its place on the board and what it
// shows, "左上，空" or "中央，圆圈".
std::string cell_name(int cell, game::Mark shown);

} // namespace layout
