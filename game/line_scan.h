#pragma once

#include "game/board.h"
#include "game/lines.h"

#include <array>
#include <utility>

namespace game {

// The computer's view of the lines: for each cell it may take, the other two
// cells of every line through it, the line through the centre first.
struct Candidate {
    int cell;
    std::array<std::pair<int, int>, 3> pairs;
    int pair_count;
};

// The centre is taken by move 2 at the latest (the computer's opening takes it
// unless the person already has), so from move 3 on it is never a candidate.
// The pairs of a cell stand in the order the computer tests them, the
// line through the centre first and its far cell first; their order does not
// change the choice, since every passing pair sets that same cell and the
// scan stops after it if any pair was the computer's own.
constexpr std::array<Candidate, 8> candidates_from(const std::array<AnchoredLine, 8>& lines) {
    std::array<Candidate, 8> result{};
    int next = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (cell == kCentre)
            continue;
        Candidate candidate{cell, {}, 0};
        const auto add_pairs = [&](bool through_centre) {
            for (const auto& [anchor, line] : lines) {
                if (!on_line(line, cell) || on_line(line, kCentre) != through_centre)
                    continue;
                std::pair<int, int> pair{-1, -1};
                for (const int other : line) {
                    if (other == cell)
                        continue;
                    (pair.first < 0 ? pair.first : pair.second) = other;
                }
                // Through the centre, the far cell is tested first, the centre second.
                if (through_centre && pair.first == kCentre)
                    pair = {pair.second, pair.first};
                candidate.pairs[candidate.pair_count++] = pair;
            }
        };
        add_pairs(true);
        add_pairs(false);
        result[next++] = candidate;
    }
    return result;
}

inline constexpr std::array<Candidate, 8> kCandidates = candidates_from(kLines);

} // namespace game
