#include "layout/spoken.h"

#include "layout/cell_names.h"

namespace layout::spoken {

namespace {

std::string_view side(game::Side side) {
    return side == game::Side::person ? "您" : "计算机";
}

} // namespace

std::string first_mover(game::Side first_mover, game::Mark persons_mark) {
    std::string said{side(first_mover)};
    said += "先，您执";
    said += mark_name(persons_mark);
    return said;
}

// The computer's move is read as its cell is, the place first: the player
// knows its mark from the lot, and the next key may leave time for the place
// alone.
std::string move(int cell, game::Mark mark, game::Side by) {
    if (by == game::Side::computer)
        return cell_name(cell, mark);
    std::string said{side(by)};
    said += kThen;
    said += cell_name(cell, mark);
    return said;
}

std::string line(const game::Line& line) {
    std::string said{"连成一线"};
    said += kThen;
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (index > 0)
            said += "、";
        said += place_name(line[index]);
    }
    return said;
}

std::string_view then_after(std::string_view said) {
    if (said.ends_with("!"))
        return " ";
    if (said.ends_with("！"))
        return "";
    return kThen;
}

std::string board_rows(const std::array<game::Mark, 9>& marks) {
    constexpr std::array<std::string_view, 3> kRows{"上排", "中排", "下排"};
    std::string said;
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        if (row > 0)
            said += kThen;
        said += kRows[row];
        said += kThen;
        for (std::size_t column = 0; column < 3; ++column) {
            if (column > 0)
                said += "、";
            said += mark_name(marks[3 * row + column]);
        }
    }
    return said;
}

std::string occupied(game::Mark mark) {
    return "已有" + std::string{mark_name(mark)};
}

} // namespace layout::spoken
