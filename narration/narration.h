#pragma once

#include "game/lines.h"
#include "game/mark.h"
#include "game/screen.h"
#include "narration/announcements.h"
#include "narration/phase.h"
#include "narration/voice.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace narration {

// What a screen reader is told of the game, the same in every front end. The
// window passes on each of the rules' calls that matter here, and each press
// that is not played; the narration keeps where the game stands and decides
// what is said and why each cell cannot be played, and the window's voice
// speaks it.
class Narration {
public:
    explicit Narration(Voice& voice) : m_announcements{voice}, m_voice{voice} {}

    // Tells every cell its reason, as far as it changed: the window calls it
    // once its cells are made.
    void describe_cells();

    // The rules' calls, as the window received them.
    void draw_circle(int cell) { set_mark(cell, game::Mark::circle); }
    void draw_cross(int cell) { set_mark(cell, game::Mark::cross); }
    void erase_cell(int cell) { set_mark(cell, game::Mark::empty); }
    void show_result(std::string_view text);
    void enable_new_game(bool enabled);
    void set_board_open(bool open);
    void start_lot();
    void stop_lot();
    void tell_first_mover(game::Side first_mover, game::Mark persons_mark);
    void tell_move(int cell, game::Mark mark, game::Side by);
    void tell_winning_line(const game::Line& line);

    // What the person did that the window answers at once: a press on a cell
    // (said why, if it will not be played), a new game asked for while one
    // runs, an arrow key on a cell (the cell it leads to, or said that the
    // focus stays at the edge), the focus come to the board from a button
    // (where the game stands), the key that asks where the game stands (and
    // the board row by row).
    void cell_pressed(int cell);
    void new_game_refused();
    std::optional<int> step_focus(int cell, int columns, int rows);
    void board_entered();
    void tell_where_the_game_stands();

    // The window's call back once the event at hand is done.
    void announce() { m_announcements.announce(); }

    // Whose turn it is and the person's mark, or the result: the board's own
    // description.
    std::string board_status() const;
    // The same, then the board row by row once a game has begun.
    std::string where_the_game_stands() const;
    const std::string& reason(int cell) const { return m_reasons[static_cast<std::size_t>(cell)]; }

private:
    void set_mark(int cell, game::Mark mark);

    Announcements m_announcements;
    Voice& m_voice;
    Phase m_phase{Phase::before_first_game};
    bool m_board_open{false};
    std::array<game::Mark, 9> m_marks{};
    game::Mark m_persons_mark{game::Mark::empty};
    std::string m_result;       // the result as shown, or nothing in a game
    std::string m_winning_line; // as said, once a game has found it
    std::array<std::string, 9> m_reasons{};
};

} // namespace narration
