#pragma once

#include "game/screen.h"
#include "narration/narration.h"
#include "narration/voice.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The rules' calls passed on to a window and to a narration of the test's
// own: what the window says and each cell's reason must be what the shared
// narration decides for the same calls, so that the words are checked once
// (tests/narration) and every front end follows them.
class Narrated final : public game::Screen, public narration::Voice {
public:
    explicit Narrated(game::Screen& window) : m_window{window} { narration.describe_cells(); }

    void draw_circle(int cell) override {
        m_window.draw_circle(cell);
        narration.draw_circle(cell);
    }
    void draw_cross(int cell) override {
        m_window.draw_cross(cell);
        narration.draw_cross(cell);
    }
    void erase_cell(int cell) override {
        m_window.erase_cell(cell);
        narration.erase_cell(cell);
    }
    void show_cell(int cell, bool shown) override { m_window.show_cell(cell, shown); }
    void show_lot_text(std::string_view text) override { m_window.show_lot_text(text); }
    void show_result(std::string_view text) override {
        m_window.show_result(text);
        narration.show_result(text);
    }
    void set_result_drawn() override { m_window.set_result_drawn(); }
    void enable_new_game(bool enabled) override {
        m_window.enable_new_game(enabled);
        narration.enable_new_game(enabled);
    }
    void set_board_open(bool open) override {
        m_window.set_board_open(open);
        narration.set_board_open(open);
    }
    void start_lot() override {
        m_window.start_lot();
        narration.start_lot();
    }
    void stop_lot() override {
        m_window.stop_lot();
        narration.stop_lot();
    }
    void start_blink() override { m_window.start_blink(); }
    void stop_blink() override { m_window.stop_blink(); }
    void tell_first_mover(game::Side first_mover, game::Mark persons_mark) override {
        m_window.tell_first_mover(first_mover, persons_mark);
        narration.tell_first_mover(first_mover, persons_mark);
    }
    void tell_move(int cell, game::Mark mark, game::Side by) override {
        m_window.tell_move(cell, mark, by);
        narration.tell_move(cell, mark, by);
    }
    void tell_winning_line(const game::Line& line) override {
        m_window.tell_winning_line(line);
        narration.tell_winning_line(line);
    }

    // The narration's voice: it remembers.
    void say(std::string_view sentence) override { said.emplace_back(sentence); }
    void describe_cell(int cell, std::string_view why) override {
        reasons[static_cast<std::size_t>(cell)] = why;
        ++described;
    }
    void announce_later() override { ++asked; }

    // The event at hand is done: the call back a front end's timer brings.
    void done() {
        for (; asked > 0; --asked)
            narration.announce();
    }

    std::vector<std::string> said;
    std::array<std::string, 9> reasons{};
    int described{0};
    int asked{0};
    narration::Narration narration{*this};

private:
    game::Screen& m_window;
};
