#include "game/computer_player.h"

#include <array>
#include <utility>

namespace game {

namespace {

using Pair = std::pair<int, int>;

// For each cell, the other two cells of every line through it; the line
// through the centre comes first. The centre itself is never a candidate.
struct Candidate {
    int cell;
    std::array<Pair, 3> pairs;
    int pair_count;
};

constexpr std::array<Candidate, 8> kCandidates{{
    {0, {{{8, 4}, {1, 2}, {3, 6}}}, 3},
    {1, {{{7, 4}, {0, 2}}}, 2},
    {2, {{{6, 4}, {0, 1}, {5, 8}}}, 3},
    {3, {{{5, 4}, {0, 6}}}, 2},
    {5, {{{3, 4}, {2, 8}}}, 2},
    {6, {{{2, 4}, {0, 3}, {7, 8}}}, 3},
    {7, {{{1, 4}, {6, 8}}}, 2},
    {8, {{{0, 4}, {6, 7}, {2, 5}}}, 3},
}};

int highest_empty_cell(const Board& board) {
    int choice = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.is_empty(cell))
            choice = cell;
    }
    return choice;
}

int opening_cell(const Board& board, RandomSource& random) {
    if (board.is_empty(kCentre))
        return kCentre;
    // Corners 0, 2, 8, 6 for the four quarters of [0, 1).
    const int corner = 2 * static_cast<int>(4 * random.next());
    return corner == kCentre ? 8 : corner;
}

// Every passing pair overwrites the choice, so the last block found stands;
// the first pair of the computer's own mark ends the scan at once.
int line_scan_cell(const Board& board, int own_mark, int choice) {
    for (const auto& candidate : kCandidates) {
        if (!board.is_empty(candidate.cell))
            continue;
        for (int k = 0; k < candidate.pair_count; ++k) {
            const auto [p, q] = candidate.pairs[k];
            if (board.is_empty(p) || !board.same_mark(p, q))
                continue;
            choice = candidate.cell;
            if (board.holds(p, own_mark))
                return choice;
        }
    }
    return choice;
}

} // namespace

int choose_computer_cell(const Board& board, std::uint8_t move_no, std::uint8_t lot_no,
                         RandomSource& random) {
    if (move_no <= 2)
        return opening_cell(board, random);
    const int own_mark = lot_no % 2 == 1 ? 1 : -1;
    return line_scan_cell(board, own_mark, highest_empty_cell(board));
}

} // namespace game
