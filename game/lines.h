#pragma once

#include "game/board.h"

#include <array>

namespace game {

using Line = std::array<int, 3>;

// A line is tested only while its anchor holds a mark. The anchors are 0, 4
// and 8, each on every line of its group, so three empty cells never count.
struct AnchoredLine {
    int anchor;
    Line cells;
};

// The eight lines in the order they are tested; the cells of each in the order
// they are compared and recorded as the winning line.
inline constexpr std::array<AnchoredLine, 8> kLines{{
    {0, {0, 1, 2}},
    {0, {0, 3, 6}},
    {0, {0, 4, 8}},
    {4, {1, 4, 7}},
    {4, {2, 4, 6}},
    {4, {3, 4, 5}},
    {8, {2, 5, 8}},
    {8, {6, 7, 8}},
}};

constexpr bool on_line(const Line& line, int cell) {
    return line[0] == cell || line[1] == cell || line[2] == cell;
}

} // namespace game
