#pragma once

#include "game/board.h"
#include "game/random_source.h"
#include "game/screen.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The game's state and its procedures, driven one event at a time by the
// window: the new-game button, the cells, the lot timer and the blink timer.
// Everything it shows goes through the Screen.
class Game {
public:
    Game(Screen& screen, RandomSource& random) : m_screen{screen}, m_random{random} {}

    // What the window sets when it loads: the board locked, no lot running.
    void set_start_values();

    // Events.
    void command1_click();
    void timer1_timer();
    void picture1_click(int index);
    void timer2_timer();

    // Procedures. Callers of draw_ox and compu_select pass an empty cell of a
    // game in progress; neither checks.
    void draw_ox(int index);
    void check_win();
    void show_win(std::uint8_t a, std::uint8_t b, std::uint8_t c);
    void compu_select();

    const Board& board() const { return m_board; }
    const std::string& form_tag() const { return m_form_tag; }
    std::uint8_t move_no() const { return m_move_no; }
    bool human_turn() const { return m_human_turn; }
    std::uint8_t lot_ticks() const { return m_lot_ticks; }
    std::uint8_t lot_no() const { return m_lot_no; }
    bool game_over() const { return m_game_over; }
    std::array<std::uint8_t, 3> winning_line() const { return {m_win_a, m_win_b, m_win_c}; }

private:
    Screen& m_screen;
    RandomSource& m_random;

    Board m_board{};
    // "1" while the first-player lot runs, "0" otherwise.
    std::string m_form_tag{};

    std::uint8_t m_move_no{0};
    bool m_human_turn{false};
    std::uint8_t m_lot_ticks{0};
    std::uint8_t m_lot_no{0};
    bool m_game_over{false};
    std::uint8_t m_win_a{0};
    std::uint8_t m_win_b{0};
    std::uint8_t m_win_c{0};
};

} // namespace game
