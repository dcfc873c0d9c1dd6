/*
 * Builds a cell's Chinese name by joining its place, looked up in a table, to the name of the mark
 * it shows.
 */
#include "layout/cell_names.h"

#include <array>

namespace layout {

namespace {

constexpr std::array<std::string_view, 9> kPlaceNames{"左上", "中上", "右上", "左中", "中央",
                                                      "右中", "左下", "中下", "右下"};

} // namespace

std::string_view place_name(int cell) {
    // The cell must be 0 to 8; 5 gives 右中.
    return kPlaceNames[static_cast<std::size_t>(cell)];
}

std::string_view mark_name(game::Mark shown) {
    switch (shown) {
    case game::Mark::circle:
        return "圆圈";
    case game::Mark::cross:
        return "叉";
    case game::Mark::empty:
        break;
    }
    // Reached by empty and by a value with no case of its own.
    return "空";
}

std::string cell_name(int cell, game::Mark shown) {
    std::string name{place_name(cell)};
    name += "，";
    name += mark_name(shown);
    return name;
}

} // namespace layout
