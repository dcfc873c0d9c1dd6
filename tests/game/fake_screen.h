/*
 * Takes the calls the rules make to a window and keeps them in public fields for the checks to
 * read. Some fields hold only the latest state, such as the marks shown and the timer flags. The
 * vectors log calls in order and are not cleared for a new game, so a check compares their sizes
 * before and after a step. Circles and crosses share one private function, which keeps the cell,
 * the log and the overdraw count in agreement.
 */
#pragma once

#include "game/screen.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

// A window that remembers what the rules told it.
enum class Drawn { nothing, circle, cross };

struct DrawCall {
    int cell;
    Drawn mark;
};

struct FirstMover {
    game::Side side;
    game::Mark persons_mark;
    // How many moves had been told before it.
    std::size_t after_moves;
    // Memberwise equality and a printer let a test compare whole records and show readable values
    // when they differ.
    friend bool operator==(const FirstMover&, const FirstMover&) = default;
    friend void PrintTo(const FirstMover& f, std::ostream* os) {
        *os << (f.side == game::Side::person ? "the person" : "the computer") << " first, the person's mark "
            << static_cast<int>(f.persons_mark) << ", after " << f.after_moves << " moves";
    }
};

struct MoveTold {
    int cell;
    game::Mark mark;
    game::Side by;
    friend bool operator==(const MoveTold&, const MoveTold&) = default;
    friend void PrintTo(const MoveTold& m, std::ostream* os) {
        *os << "cell " << m.cell << " mark " << static_cast<int>(m.mark)
            << (m.by == game::Side::person ? " by the person" : " by the computer");
    }
};

class FakeScreen final : public game::Screen {
public:
    void draw_circle(int cell) override { draw(cell, Drawn::circle); }
    void draw_cross(int cell) override { draw(cell, Drawn::cross); }
    // Leaves the draw log alone, and a mark drawn here afterwards is not an overdraw.
    void erase_cell(int cell) override { drawn[cell] = Drawn::nothing; }
    void show_cell(int cell, bool shown) override { visible[cell] = shown; }
    void show_lot_text(std::string_view text) override { lot_history.emplace_back(text); }
    void show_result(std::string_view text) override { result = text; }
    // Nothing sets this back, so it stays true through later games.
    void set_result_drawn() override { result_drawn = true; }
    void enable_new_game(bool enabled) override { new_game_enabled = enabled; }
    void set_board_open(bool open) override { board_open = open; }
    void start_lot() override { lot_ticking = true; }
    void stop_lot() override { lot_ticking = false; }
    void start_blink() override { blinking = true; }
    void stop_blink() override { blinking = false; }
    void tell_first_mover(game::Side side, game::Mark mark) override {
        // The count of moves at this moment fixes the order between two separate logs: 0 means it
        // was told before the first move.
        first_movers.push_back({side, mark, moves.size()});
    }
    void tell_move(int cell, game::Mark mark, game::Side by) override { moves.push_back({cell, mark, by}); }
    void tell_winning_line(const game::Line& line) override { winning_lines.push_back(line); }

    std::string lot_text() const { return lot_history.empty() ? "先手" : lot_history.back(); }

    std::array<Drawn, 9> drawn{};
    // Spelled out because empty braces would start every cell as hidden.
    std::array<bool, 9> visible{true, true, true, true, true, true, true, true, true};
    std::vector<std::string> lot_history;
    std::string result{"胜负"};
    bool result_drawn{false};
    bool new_game_enabled{true};
    // Nothing told yet reads as open, so that a rule that never tells is caught.
    bool board_open{true};
    bool lot_ticking{false};
    bool blinking{false};
    std::vector<DrawCall> draws;
    // Marks drawn into a cell that already showed one.
    int overdraws{0};
    std::vector<FirstMover> first_movers;
    std::vector<MoveTold> moves;
    std::vector<game::Line> winning_lines;

private:
    void draw(int cell, Drawn mark) {
        // Counted, not refused: the mark is still replaced, and the checks demand a count of zero.
        if (drawn[cell] != Drawn::nothing)
            ++overdraws;
        drawn[cell] = mark;
        draws.push_back({cell, mark});
    }
};
