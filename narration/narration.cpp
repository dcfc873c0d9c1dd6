/*
 * Turns the game's screen calls into speech and into a description of each cell. It keeps its own
 * copy of the marks, the phase, whether the board is open and the last result, and works out the
 * cells' descriptions again as the first three change. News of the game goes through the
 * announcements' queue, while answers to keys and presses are said at once. At a game's end the
 * result and the line must be told before the new game is enabled, since that call speaks them.
 */
#include "narration/narration.h"

#include "layout/layout.h"
#include "layout/neighbour.h"
#include "layout/spoken.h"
#include "narration/reasons.h"

namespace narration {

void Narration::describe_cells() {
    for (std::size_t cell = 0; cell < m_reasons.size(); ++cell) {
        std::string why = cell_reason(m_marks[cell], m_phase, m_board_open);
        // A screen reader is told only what changed: sent more than it can
        // read at once, it throws notifications away.
        if (why == m_reasons[cell])
            continue;
        m_reasons[cell] = std::move(why);
        // Sent from the stored copy, which the next call compares against.
        m_voice.describe_cell(static_cast<int>(cell), m_reasons[cell]);
    }
}

void Narration::set_mark(int cell, game::Mark mark) {
    m_marks[static_cast<std::size_t>(cell)] = mark;
    describe_cells();
}

// The result is said once the game has ended, with its line and the key for
// the next game (enable_new_game); the neutral text of a new game is no news.
void Narration::show_result(std::string_view text) {
    m_result = text == layout::kResultCaption ? std::string{} : std::string{text};
    // A new game's neutral text passes here too, so the line of the game before is not told again
    // after a draw.
    m_winning_line.clear();
}

void Narration::enable_new_game(bool enabled) {
    // Before the first game there is no result to tell, so enabling the button then says nothing
    // and leaves the phase alone.
    if (!enabled || m_phase == Phase::before_first_game)
        return;
    m_phase = Phase::over;
    m_announcements.say(m_result, News::result);
    // Queued apart from the result, so that a move waiting from the same event is said between the
    // two.
    m_announcements.say(after_the_result(m_winning_line), News::rest);
    describe_cells();
}

void Narration::set_board_open(bool open) {
    m_board_open = open;
    describe_cells();
}

void Narration::start_lot() {
    m_phase = Phase::lot;
    // Not known again until tell_first_mover.
    m_persons_mark = game::Mark::empty;
    m_announcements.hold();
    describe_cells();
}

void Narration::stop_lot() {
    // A game that ended while the lot still ran stays over.
    if (m_phase == Phase::lot)
        m_phase = Phase::playing;
    // The outcome and an opening move told during the lot have been waiting in the queue; this
    // lets them out as one sentence.
    m_announcements.release();
}

void Narration::tell_first_mover(game::Side first_mover, game::Mark persons_mark) {
    m_persons_mark = persons_mark;
    m_announcements.say(layout::spoken::first_mover(first_mover, persons_mark), News::lot);
}

void Narration::tell_move(int cell, game::Mark mark, game::Side by) {
    m_announcements.say(layout::spoken::move(cell, mark, by),
                        by == game::Side::computer ? News::reply : News::echo);
}

void Narration::tell_winning_line(const game::Line& line) {
    m_winning_line = layout::spoken::line(line);
}

void Narration::cell_pressed(int cell) {
    if (!reason(cell).empty())
        m_announcements.say_now(reason(cell));
}

void Narration::new_game_refused() {
    m_announcements.say_now(layout::spoken::kGameRunning);
}

std::optional<int> Narration::step_focus(int cell, int columns, int rows) {
    const std::optional<int> next = layout::neighbour(cell, columns, rows);
    // Steps do not wrap: one column right of cell 2 is past the edge, not cell 3, so the edge is
    // spoken and none returned.
    if (!next)
        m_announcements.say_now(layout::spoken::kEdge);
    return next;
}

void Narration::board_entered() {
    m_announcements.say_now(board_status());
}

void Narration::tell_where_the_game_stands() {
    m_announcements.say_now(where_the_game_stands());
}

std::string Narration::board_status() const {
    return narration::board_status(m_phase, m_persons_mark, m_result);
}

std::string Narration::where_the_game_stands() const {
    std::string said = board_status();
    // Before the first game and during the lot the status stands alone, without the rows.
    if (m_phase == Phase::playing || m_phase == Phase::over) {
        said += layout::spoken::then_after(said);
        said += layout::spoken::board_rows(m_marks);
    }
    return said;
}

} // namespace narration
