/*
 * Turns a cell's mark, the phase and whether the board is open into the sentences spoken for a
 * cell or the board. cell_reason takes an occupied cell's mark first and falls back on
 * closed_reason, which goes by the phase. Nothing is kept between calls: each result is a new
 * string.
 */
#include "narration/reasons.h"

#include "layout/cell_names.h"
#include "layout/spoken.h"

namespace narration {

namespace {

std::string joined(std::string_view first, std::string_view then) {
    return std::string{first} + "，" + std::string{then};
}

} // namespace

std::string closed_reason(Phase phase, bool board_open) {
    // An open board comes before the phase, so an empty cell then has an empty reason whatever the
    // phase.
    if (board_open)
        return {};
    switch (phase) {
    case Phase::before_first_game:
        return joined(layout::spoken::kBeforeTheFirstGame, layout::spoken::kFirstGame);
    // Closed in play only for the moment the computer's opening move takes,
    // before the lot's end opens the board.
    case Phase::lot:
    case Phase::playing:
        return std::string{layout::spoken::kDuringTheLot};
    case Phase::over:
        return joined(layout::spoken::kGameOver, layout::spoken::kPlayAgain);
    }
    return {};
}

std::string cell_reason(game::Mark mark, Phase phase, bool board_open) {
    if (mark != game::Mark::empty)
        return layout::spoken::occupied(mark);
    return closed_reason(phase, board_open);
}

std::string board_status(Phase phase, game::Mark persons_mark, const std::string& result) {
    switch (phase) {
    case Phase::before_first_game:
        return joined(layout::spoken::kBeforeTheFirstGame, layout::spoken::kFirstGame);
    case Phase::lot:
        return std::string{layout::spoken::kDuringTheLot};
    case Phase::playing:
        return std::string{layout::spoken::kYourTurn} + std::string{layout::mark_name(persons_mark)};
    case Phase::over:
        return result + " " + std::string{layout::spoken::kPlayAgain};
    }
    return {};
}

std::string after_the_result(const std::string& winning_line) {
    if (winning_line.empty())
        return std::string{layout::spoken::kPlayAgain};
    // No space is added here, so any between the parts has to be in the constants themselves.
    return winning_line + std::string{layout::spoken::kThen} + std::string{layout::spoken::kPlayAgain};
}

} // namespace narration
