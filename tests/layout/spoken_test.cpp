#include "layout/spoken.h"

#include <gtest/gtest.h>

namespace {

using game::Mark;
using game::Side;

struct Sentence {
    std::string said;
    const char* expected;
};

// The sentence as the table has it, in UTF-8.
void PrintTo(const Sentence& s, std::ostream* os) {
    *os << s.expected;
}

class Spoken : public ::testing::TestWithParam<Sentence> {};

TEST_P(Spoken, SaysItInTheGamesWords) {
    EXPECT_EQ(GetParam().said, GetParam().expected);
}

// Each side and each mark in every sentence that names them; a line's places
// in the order the line was found.
INSTANTIATE_TEST_SUITE_P(
    Table, Spoken,
    ::testing::Values(Sentence{layout::spoken::first_mover(Side::person, Mark::circle), "您先，您执圆圈"},
                      Sentence{layout::spoken::first_mover(Side::computer, Mark::cross), "计算机先，您执叉"},
                      Sentence{layout::spoken::move(8, Mark::cross, Side::person), "您，右下，叉"},
                      Sentence{layout::spoken::move(7, Mark::circle, Side::computer), "中下，圆圈"},
                      Sentence{layout::spoken::line({0, 4, 8}), "连成一线，左上、中央、右下"},
                      Sentence{layout::spoken::line({2, 4, 6}), "连成一线，右上、中央、左下"},
                      Sentence{layout::spoken::occupied(Mark::circle), "已有圆圈"},
                      Sentence{layout::spoken::occupied(Mark::cross), "已有叉"},
                      Sentence{layout::spoken::board_rows({Mark::cross, Mark::empty, Mark::empty, Mark::empty,
                                                           Mark::circle, Mark::empty, Mark::empty,
                                                           Mark::empty, Mark::circle}),
                               "上排，叉、空、空，中排，空、圆圈、空，下排，空、空、圆圈"}));

} // namespace
