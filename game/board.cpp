/*
 * Keeps cells as text and compares them by numeric value, so a tag without a leading number counts
 * as empty.
 */
#include "game/board.h"

#include "game/mark.h"

namespace game {

bool Board::is_empty(int cell) const {
    return numeric_value(m_tags[cell]) == 0;
}

bool Board::holds(int cell, int mark_value) const {
    return numeric_value(m_tags[cell]) == mark_value;
}

void Board::fill(std::string_view text) {
    for (auto& tag : m_tags)
        tag = text;
}

} // namespace game
