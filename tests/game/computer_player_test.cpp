/*
 * Runs the computer's choice of a cell on fixed positions, with no game or window around it. Each
 * case is turned into a board, a mark for the computer and, where needed, one scripted draw. The
 * test then compares both the chosen cell and the number of values drawn.
 */
#include "game/computer_player.h"
#include "support/test_random.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ChoiceCase {
    const char* name;
    // Nine marks, row by row: 'o' circle, 'x' cross, '.' empty.
    const char* board;
    // The move about to be made, one more than the marks on the board.
    int move_no;
    int lot_no;
    // The one value the choice will draw; without it, any draw fails the case.
    std::optional<double> corner_value;
    int expected;
};

// Reads nine characters without checking the length, so a picture must have at least nine. Any
// character but 'o' and 'x' leaves its cell empty.
game::Board board_from(const char* picture) {
    game::Board board;
    for (int cell = 0; cell < 9; ++cell)
        board.set_mark(cell, picture[cell] == 'o'   ? game::Mark::circle
                             : picture[cell] == 'x' ? game::Mark::cross
                                                    : game::Mark::empty);
    return board;
}

// GoogleTest finds this by the argument's type; without it a failure would print the case as raw
// bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class ComputerChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ComputerChoice, PlaysTheExpectedCell) {
    const auto& c = GetParam();
    TestRandom random;
    if (c.corner_value)
        random.script({*c.corner_value});
    const auto own_mark = c.lot_no % 2 == 1 ? game::Mark::circle : game::Mark::cross;
    const int choice = game::choose_computer_cell(board_from(c.board), c.move_no, own_mark, random);
    EXPECT_EQ(choice, c.expected);
    EXPECT_EQ(random.drawn.size(), c.corner_value ? 1u : 0u) << "only the corner opening draws a value";
}

// lot_no odd: the computer plays circles; even: crosses.
const ChoiceCase kChoiceCases[] = {
    {"OpensInTheCentre", ".........", 1, 5, std::nullopt, 4},
    {"AnswersACornerWithTheCentre", "o........", 2, 6, std::nullopt, 4},
    {"AnswersAnEdgeWithTheCentre", ".......o.", 2, 8, std::nullopt, 4},
    {"CornerForFirstQuarter", "....o....", 2, 6, 0.0, 0},
    {"CornerForFirstQuarterEnd", "....o....", 2, 6, 0.2499, 0},
    {"CornerForSecondQuarter", "....o....", 2, 6, 0.25, 2},
    {"CornerForThirdQuarter", "....o....", 2, 6, 0.5, 8},
    {"CornerForFourthQuarter", "....o....", 2, 8, 0.75, 6},
    {"CornerForLastValue", "....o....", 2, 8, 0.9999999, 6},
    {"NoThreatTakesHighestEmpty", "x...o....", 3, 5, std::nullopt, 8},
    {"WinFoundAfterABlock", "xxo.o.x.o", 7, 7, std::nullopt, 5},
    {"WinFoundBeforeABlock", "xx.oo..o.", 6, 6, std::nullopt, 2},
    {"DoubleThreatBlocksTheHigherCell", "oo.ox...x", 6, 6, std::nullopt, 6},
    {"EmptyPairsNeverPass", "....o...x", 3, 7, std::nullopt, 7},
};

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ComputerChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const auto& info) { return std::string{info.param.name}; });

} // namespace
