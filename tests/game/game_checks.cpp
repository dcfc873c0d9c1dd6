/*
 * Plays the game through its own entry points and checks each step against a second statement of
 * the rules. A step copies the marks and counts it needs, calls the game, then compares what
 * changed with what was due. The computer's moves go through check_computer_move and a finished
 * game through check_end_of_game; check_state then tests what must hold between steps. The first
 * mismatch is returned as a failure, so later checks can rely on the earlier ones.
 */
#include "game_checks.h"

#include <algorithm>

namespace {

using game::Mark;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The eight lines in the order they are tested, written out again here so the
// checks do not lean on the table under test.
constexpr int kLines[8][3] = {{0, 1, 2}, {0, 3, 6}, {0, 4, 8}, {1, 4, 7},
                              {2, 4, 6}, {3, 4, 5}, {2, 5, 8}, {6, 7, 8}};

const char* name_of(Drawn mark) {
    switch (mark) {
    case Drawn::circle:
        return "circle";
    case Drawn::cross:
        return "cross";
    case Drawn::nothing:
        break;
    }
    return "nothing";
}

Mark mark_shown_by(Drawn mark) {
    return mark == Drawn::circle ? Mark::circle : mark == Drawn::cross ? Mark::cross : Mark::empty;
}

const char* name_of(Mark mark) {
    return mark == Mark::circle ? "a circle" : mark == Mark::cross ? "a cross" : "nothing";
}

Drawn mark_of_move(int move_no) {
    return move_no % 2 == 1 ? Drawn::circle : Drawn::cross;
}

// Works on the marks shown, since a won game fills its board with the locking mark and the real
// marks can no longer be read there. The result follows the order of kLines, so its last entry is
// the last complete line.
std::vector<int> complete_lines(const std::array<Drawn, 9>& drawn) {
    std::vector<int> found;
    for (int line = 0; line < 8; ++line) {
        const auto [a, b, c] = kLines[line];
        // Without the first test, three empty cells would count as a line.
        if (drawn[a] != Drawn::nothing && drawn[a] == drawn[b] && drawn[b] == drawn[c])
            found.push_back(line);
    }
    return found;
}

} // namespace

Marks marks_of(const game::Board& board) {
    Marks marks;
    for (int cell = 0; cell < 9; ++cell)
        marks[cell] = board.mark(cell);
    return marks;
}

// Tries each empty cell in rising order: the first winning cell is kept, while a later blocking
// cell replaces an earlier one. With circles in 0, 1 and 3 and crosses in 4 and 8, the cross
// player finds blocks at 2 and then 6, so highest_block is 6.
LineThreats find_threats(const Marks& marks, Mark own_mark) {
    const Mark person_mark = own_mark == Mark::circle ? Mark::cross : Mark::circle;
    LineThreats threats;
    for (int cell = 0; cell < 9; ++cell) {
        if (marks[cell] != Mark::empty)
            continue;
        for (const auto& line : kLines) {
            if (std::find(std::begin(line), std::end(line), cell) == std::end(line))
                continue;
            std::vector<Mark> others;
            for (const int other : line) {
                if (other != cell)
                    others.push_back(marks[other]);
            }
            // The line holds the cell once, so exactly two others remain. Both are compared with a
            // real mark, so a pair of empty cells is no threat.
            if (others[0] == own_mark && others[1] == own_mark && !threats.lowest_win)
                threats.lowest_win = cell;
            if (others[0] == person_mark && others[1] == person_mark)
                threats.highest_block = cell;
        }
    }
    return threats;
}

AssertionResult Driver::new_game() {
    if (!screen.new_game_enabled)
        return AssertionFailure() << "the new-game button is disabled";
    const auto lot_before = screen.lot_text();
    const auto draws_before = m_random.drawn.size();
    game.new_game_pressed();

    // Exactly one draw, for the lot: another would use up a value scripted for the computer's
    // corner.
    if (m_random.drawn.size() != draws_before + 1)
        return AssertionFailure() << "a new game drew " << m_random.drawn.size() - draws_before << " values";
    // A draw from 0 up to but not including 1 gives a lot from 5 to 9: 0.5 gives 2 + 5 = 7.
    const int lot_no = static_cast<int>(m_random.drawn.back() * 5) + 5;
    if (game.lot_no() != lot_no)
        return AssertionFailure() << "lot_no " << game.lot_no() << ", expected " << lot_no;
    if (game.lot_ticks() != 0 || game.move_no() != 1 || game.game_over() || !game.lot_running())
        return AssertionFailure() << "a new game did not reset the lot and the move number";
    // The turn is settled as soon as the button is pressed, before the lot has ticked: an even lot
    // gives the person the first move.
    if (game.human_turn() != (lot_no % 2 == 0))
        return AssertionFailure() << "human_turn " << game.human_turn() << " for lot_no " << lot_no;
    if (screen.lot_text() != lot_before)
        return AssertionFailure() << "a new game changed the lot label to " << screen.lot_text();
    // Visibility is tested too, because a blink may have left the old winning cells hidden.
    for (int cell = 0; cell < 9; ++cell) {
        if (!game.board().is_empty(cell) || screen.drawn[cell] != Drawn::nothing || !screen.visible[cell])
            return AssertionFailure() << "cell " << cell << " is not empty and shown after a new game";
    }
    return check_state();
}

AssertionResult Driver::tick_lot() {
    const bool running = lot_running();
    const auto ticks_before = game.lot_ticks();
    const auto labels_before = screen.lot_history.size();
    const auto draws_before = screen.draws.size();
    const auto marks_before = marks_of(game.board());
    game.lot_tick();

    // A late tick must be harmless: no new label, no mark and no further count.
    if (!running) {
        if (screen.lot_history.size() != labels_before || screen.draws.size() != draws_before ||
            game.lot_ticks() != ticks_before)
            return AssertionFailure() << "a tick with no lot running changed something";
        return check_state();
    }
    const int ticks = ticks_before + 1;
    if (game.lot_ticks() != ticks)
        return AssertionFailure() << "lot_ticks " << game.lot_ticks() << ", expected " << ticks;
    // The labels alternate from the computer's, so the last one names whoever opens: lot 7 stops
    // on an odd tick, the computer's, and lot 6 on the person's.
    const std::string expected_label = ticks % 2 == 1 ? "计算机先!" : "您先!";
    if (screen.lot_history.size() != labels_before + 1 || screen.lot_text() != expected_label)
        return AssertionFailure() << "tick " << ticks << " shows " << screen.lot_text();
    const bool last_tick = ticks == game.lot_no();
    // The lot must run on after each tick but the last, so equal flags mean it stopped early or
    // ran over.
    if (lot_running() == last_tick)
        return AssertionFailure() << "the lot flag is wrong after tick " << ticks << " of " << game.lot_no();
    const bool computer_opens = last_tick && game.lot_no() % 2 == 1;
    if (screen.draws.size() != draws_before + (computer_opens ? 1 : 0))
        return AssertionFailure() << "tick " << ticks << " made " << screen.draws.size() - draws_before
                                  << " moves";
    // The computer's opening comes within the last tick of an odd lot, as move 1 on the board
    // copied before the tick.
    if (computer_opens) {
        auto result = check_computer_move(marks_before, 1, draws_before, screen.draws.back().cell);
        if (!result)
            return result;
    }
    return check_state();
}

AssertionResult Driver::tick_blink() {
    if (!screen.blinking)
        return AssertionFailure() << "the blink timer is stopped";
    // The whole array is compared, so a cell outside the winning line that changes fails as well
    // as a winning cell that does not.
    auto expected = screen.visible;
    for (const int cell : game.winning_line())
        expected[cell] = !expected[cell];
    game.blink_tick();
    if (screen.visible != expected)
        return AssertionFailure() << "the blink did not turn exactly the winning cells";
    return check_state();
}

AssertionResult Driver::click(int cell) {
    const auto marks_before = marks_of(game.board());
    const int move_before = game.move_no();
    const bool turn_before = game.human_turn();
    const auto draws_before = screen.draws.size();
    const bool open_before = screen.board_open;
    game.cell_clicked(cell);
    // Finished without game_over means a draw. The flag is kept for later games, as the look of
    // the result label is.
    if (finished() && !game.game_over())
        m_draw_seen = true;
    const auto new_draws = screen.draws.size() - draws_before;

    const bool played = new_draws != 0;
    // Ties what the window was told to what the game does: a click must play exactly when the
    // board was told open and the cell was empty.
    if (played != (open_before && marks_before[cell] == Mark::empty))
        return AssertionFailure() << "a click on cell " << cell << " was " << (played ? "played" : "refused")
                                  << " on a board the window was told is "
                                  << (open_before ? "open" : "locked");
    // Refused clicks end here, after showing that the marks, the move number and the turn are
    // untouched.
    if (marks_before[cell] != Mark::empty || !turn_before) {
        if (new_draws != 0 || marks_of(game.board()) != marks_before || game.move_no() != move_before ||
            game.human_turn() != turn_before)
            return AssertionFailure()
                   << "a click on cell " << cell << " that should be refused changed the game";
        return check_state();
    }

    // draws_before is the index of the first new draw, which must be the person's; testing for no
    // draws first keeps that index in range.
    if (new_draws == 0 || screen.draws[draws_before].cell != cell ||
        screen.draws[draws_before].mark != mark_of_move(move_before))
        return AssertionFailure() << "the person's click on cell " << cell << " did not draw its mark there";
    if (new_draws > 2)
        return AssertionFailure() << "one click made " << new_draws << " moves";
    // The computer answers within the same click, so a single mark is right only when the person's
    // move ended the game.
    if (new_draws == 1 && !finished())
        return AssertionFailure() << "the computer did not answer the move on cell " << cell;
    if (new_draws == 2) {
        // The board the computer saw is rebuilt from the copy, because a winning answer has
        // already locked the real one.
        auto after_person = marks_before;
        after_person[cell] = mark_shown_by(mark_of_move(move_before));
        auto result =
            check_computer_move(after_person, move_before + 1, draws_before + 1, screen.draws.back().cell);
        if (!result)
            return result;
    }
    // An answer by the computer hands the turn back even if it ended the game; a last move by the
    // person does not.
    if (game.human_turn() != (new_draws == 2))
        return AssertionFailure() << "human_turn is " << game.human_turn() << " after " << new_draws
                                  << " moves";
    if (finished()) {
        auto result = check_end_of_game();
        if (!result)
            return result;
    }
    return check_state();
}

// Succeeds at once when no lot runs. It cannot loop for ever: tick_lot fails if the count does not
// rise by one or the lot runs past its last tick.
AssertionResult Driver::finish_lot() {
    while (lot_running()) {
        auto result = tick_lot();
        if (!result)
            return result;
    }
    return AssertionSuccess();
}

AssertionResult Driver::check_computer_move(const Marks& before, int move_no, std::size_t draw_index,
                                            int cell) const {
    if (before[cell] != Mark::empty)
        return AssertionFailure() << "the computer played the occupied cell " << cell;
    if (screen.draws[draw_index].mark != mark_of_move(move_no))
        return AssertionFailure() << "move " << move_no << " drew a "
                                  << name_of(screen.draws[draw_index].mark);
    int expected = 0;
    if (move_no <= 2) {
        constexpr int corners[4] = {0, 2, 8, 6};
        // The latest draw picks the corner: 0.6 gives 4 * 0.6 = 2.4, cut to 2, which is cell 8.
        expected = before[4] == Mark::empty ? 4 : corners[static_cast<int>(4 * m_random.drawn.back())];
    } else {
        const Mark own_mark = game.lot_no() % 2 == 1 ? Mark::circle : Mark::cross;
        const auto threats = find_threats(before, own_mark);
        // Ends on the highest empty cell, the choice when nothing threatens. The two assignments
        // below override it in turn, so a block beats it and a win beats both.
        for (int candidate = 0; candidate < 9; ++candidate) {
            if (before[candidate] == Mark::empty)
                expected = candidate;
        }
        if (threats.highest_block)
            expected = *threats.highest_block;
        if (threats.lowest_win)
            expected = *threats.lowest_win;
    }
    if (cell != expected)
        return AssertionFailure() << "the computer played " << cell << " as move " << move_no << ", expected "
                                  << expected;
    return AssertionSuccess();
}

AssertionResult Driver::check_end_of_game() const {
    const auto lines = complete_lines(screen.drawn);
    if (game.game_over()) {
        if (lines.empty())
            return AssertionFailure() << "the game is over with no line on the board";
        const auto winning = game.winning_line();
        // One move can complete two lines: a circle in the centre between circles in all four
        // corners completes 0, 4, 8 and 2, 4, 6. The later in kLines, 2, 4, 6, must be the one
        // recorded.
        if (!std::equal(winning.begin(), winning.end(), std::begin(kLines[lines.back()])))
            return AssertionFailure() << "the recorded line is not the last complete one";
        const bool first_mover_completed = screen.draws.back().mark == Drawn::circle;
        // Circles belong to whoever opened. The person completed the line if they opened and it is
        // circles, or if the computer opened and it is crosses, so the two flags are equal.
        const bool person_completed = first_mover_completed == person_moves_first();
        const std::string expected = person_completed ? "您赢了!" : "您输了!";
        if (screen.result != expected)
            return AssertionFailure() << "the result reads " << screen.result << ", expected " << expected;
        return AssertionSuccess();
    }
    if (!lines.empty())
        return AssertionFailure() << "a line stands on the board but the game is not over";
    if (screen.result != "和局！")
        return AssertionFailure() << "a full board without a line reads " << screen.result;
    return AssertionSuccess();
}

AssertionResult Driver::check_state() const {
    const auto marks = marks_of(game.board());
    const int move_no = game.move_no();
    if (screen.overdraws != 0)
        return AssertionFailure() << "a mark was drawn over another";
    // Move number 0 means no game has started: the board is filled with circles as a lock.
    if (move_no == 0) {
        const bool locked =
            std::all_of(marks.begin(), marks.end(), [](Mark mark) { return mark == Mark::circle; });
        if (!locked || !screen.draws.empty() || !screen.new_game_enabled || game.human_turn() ||
            screen.lot_ticking)
            return AssertionFailure()
                   << "before the first game the board must be locked and only the button act";
        if (screen.board_open)
            return AssertionFailure() << "before the first game the window is told the board is open";
        return AssertionSuccess();
    }
    const auto circles = std::count(screen.drawn.begin(), screen.drawn.end(), Drawn::circle);
    const auto crosses = std::count(screen.drawn.begin(), screen.drawn.end(), Drawn::cross);
    // move_no is the next move, so one mark fewer is shown, circles leading: before move 6 there
    // are 6 / 2 = 3 circles and 5 / 2 = 2 crosses.
    if (circles != move_no / 2 || crosses != (move_no - 1) / 2)
        return AssertionFailure() << circles << " circles and " << crosses << " crosses before move "
                                  << move_no;

    // A win overwrites the board with circles to lock it, so board and screen are compared cell by
    // cell only in the other branch.
    if (game.game_over()) {
        if (std::any_of(marks.begin(), marks.end(), [](Mark mark) { return mark != Mark::circle; }))
            return AssertionFailure() << "a won game left a cell unlocked";
        if (!screen.blinking || !screen.new_game_enabled)
            return AssertionFailure() << "a won game must blink and offer a new game";
    } else {
        for (int cell = 0; cell < 9; ++cell) {
            if (marks[cell] != mark_shown_by(screen.drawn[cell]))
                return AssertionFailure() << "cell " << cell << " holds " << name_of(marks[cell])
                                          << " but shows a " << name_of(screen.drawn[cell]);
            if (!screen.visible[cell])
                return AssertionFailure() << "cell " << cell << " is hidden in a game without a line";
        }
        // Nine marks without a line make the next move number 10. Only then, in a game not won,
        // may the button be enabled.
        const bool drawn_game = move_no == 10;
        if (screen.blinking || screen.new_game_enabled != drawn_game)
            return AssertionFailure() << "the button or the blink is wrong in a game without a line";
        if (screen.result != (drawn_game ? "和局！" : "胜负"))
            return AssertionFailure() << "the result label reads " << screen.result;
        // While the game goes on, the turn is the computer's only during an odd lot, before its
        // opening; later it answers inside the person's click.
        if (!drawn_game && game.human_turn() == (lot_running() && game.lot_no() % 2 == 1))
            return AssertionFailure() << "human_turn is " << game.human_turn() << " while the game goes on";
    }
    // Open exactly when it is the person's turn by the count of marks shown, no
    // line stands and a cell is empty.
    const auto marks_shown = circles + crosses;
    // Derived from the marks shown, independently of human_turn: if the computer opened, one mark
    // on the board means the person is next.
    const bool person_to_move = marks_shown % 2 == (person_moves_first() ? 0 : 1);
    const bool expected_open = complete_lines(screen.drawn).empty() && marks_shown < 9 && person_to_move;
    if (screen.board_open != expected_open)
        return AssertionFailure() << "the window is told the board is "
                                  << (screen.board_open ? "open" : "locked") << " with " << marks_shown
                                  << " marks shown";
    if (lot_running() != (game.lot_ticks() < game.lot_no()))
        return AssertionFailure() << "the lot flag disagrees with its ticks";
    // The window's timer is checked apart from the game's own flag, since either could stop
    // without the other.
    const bool lot_unfinished = game.lot_ticks() < game.lot_no();
    if (screen.lot_ticking != lot_unfinished)
        return AssertionFailure() << "the lot timer is " << (screen.lot_ticking ? "ticking" : "stopped")
                                  << " while the lot " << (lot_unfinished ? "runs" : "is over");
    if (screen.result_drawn != m_draw_seen)
        return AssertionFailure() << "the result label has the wrong look";
    return AssertionSuccess();
}
