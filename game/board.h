#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kCellCount = 9;
inline constexpr int kCentre = 4;

// The nine mark texts, row by row from the top left (index = 3 * row + column).
// The window's cells mirror them; the rules read only these.
class Board {
public:
    const std::string& tag(int cell) const { return m_tags[cell]; }
    void set_tag(int cell, std::string_view text) { m_tags[cell] = text; }

    // The three ways the rules look at a mark.
    bool is_empty(int cell) const;
    bool same_mark(int p, int q) const { return m_tags[p] == m_tags[q]; }
    bool holds(int cell, int mark_value) const;

    void fill(std::string_view text);

private:
    std::array<std::string, kCellCount> m_tags{};
};

} // namespace game
