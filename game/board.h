#pragma once

#include "game/mark.h"

#include <array>
#include <cassert>

namespace game {

inline constexpr int kCellCount = 9;
inline constexpr int kCentre = 4;

// The nine cells' marks, row by row from the top left (index = 3 * row + column).
class Board {
public:
    Mark mark(int cell) const { return m_marks[checked(cell)]; }
    void set_mark(int cell, Mark mark) { m_marks[checked(cell)] = mark; }
    void fill(Mark mark) { m_marks.fill(mark); }

    bool is_empty(int cell) const { return mark(cell) == Mark::empty; }
    // Two empty cells hold the same mark too: the rules always test that one
    // of a pair is occupied first.
    bool same_mark(int p, int q) const { return mark(p) == mark(q); }

private:
    static int checked(int cell) {
        assert(cell >= 0 && cell < kCellCount);
        return cell;
    }

    std::array<Mark, kCellCount> m_marks{};
};

} // namespace game
