#pragma once

#include <optional>

namespace layout {

// The cell an arrow key leads to from `cell`, this many columns and rows
// away on the 3×3 board, or none past its edge.
constexpr std::optional<int> neighbour(int cell, int columns, int rows) {
    const int column = cell % 3 + columns;
    const int row = cell / 3 + rows;
    if (column < 0 || column > 2 || row < 0 || row > 2)
        return std::nullopt;
    return 3 * row + column;
}

} // namespace layout
