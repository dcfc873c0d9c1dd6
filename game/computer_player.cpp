#include "game/computer_player.h"

#include "game/line_scan.h"

#include <cassert>

namespace game {

namespace {

int highest_empty_cell(const Board& board) {
    int choice = -1;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.is_empty(cell))
            choice = cell;
    }
    assert(choice >= 0 && "the computer is asked to move only while a cell is empty");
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
int line_scan_cell(const Board& board, Mark own_mark, int choice) {
    for (const auto& candidate : kCandidates) {
        if (!board.is_empty(candidate.cell))
            continue;
        for (int k = 0; k < candidate.pair_count; ++k) {
            const auto [p, q] = candidate.pairs[k];
            if (board.is_empty(p) || !board.same_mark(p, q))
                continue;
            choice = candidate.cell;
            if (board.mark(p) == own_mark)
                return choice;
        }
    }
    return choice;
}

} // namespace

int choose_computer_cell(const Board& board, int move_no, Mark own_mark, RandomSource& random) {
    const int fallback = highest_empty_cell(board);
    if (move_no <= 2)
        return opening_cell(board, random);
    return line_scan_cell(board, own_mark, fallback);
}

} // namespace game
