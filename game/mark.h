#pragma once

#include <cstdint>

namespace game {

// What a cell holds, valued as the game counts: a circle 1, a cross -1.
// A finished board is locked by making every cell a circle, so every cell
// reads as occupied whatever it shows.
enum class Mark : std::int8_t { cross = -1, empty = 0, circle = 1 };

inline constexpr Mark kLockedMark = Mark::circle;

// Odd-numbered moves are circles: they belong to whoever moved first.
constexpr Mark mark_of_move(int move_no) {
    return move_no % 2 == 1 ? Mark::circle : Mark::cross;
}

} // namespace game
