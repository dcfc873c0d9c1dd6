#pragma once

#include "game/screen.h"

#include <array>
#include <string>
#include <vector>

// A window that remembers what the rules asked of it.
enum class Drawn { nothing, circle, cross };

struct DrawCall {
    int cell;
    Drawn mark;
};

class FakeScreen final : public game::Screen {
public:
    void draw_circle(int cell) override { draw(cell, Drawn::circle); }
    void draw_cross(int cell) override { draw(cell, Drawn::cross); }
    void erase_cell(int cell) override { drawn[cell] = Drawn::nothing; }
    bool cell_visible(int cell) const override { return visible[cell]; }
    void set_cell_visible(int cell, bool shown) override { visible[cell] = shown; }
    void set_label1_caption(std::string_view text) override { label1_history.emplace_back(text); }
    void set_label2_caption(std::string_view text) override { label2 = text; }
    void set_label2_fore_color(game::BgrColour colour) override { label2_colour = colour; }
    void set_command1_enabled(bool enabled) override { command1_enabled = enabled; }
    void set_timer2_enabled(bool enabled) override { timer2_enabled = enabled; }

    std::string label1() const { return label1_history.empty() ? "先手" : label1_history.back(); }

    std::array<Drawn, 9> drawn{};
    std::array<bool, 9> visible{true, true, true, true, true, true, true, true, true};
    std::vector<std::string> label1_history;
    std::string label2{"胜负"};
    game::BgrColour label2_colour{0xFF00FF};
    bool command1_enabled{true};
    bool timer2_enabled{false};
    std::vector<DrawCall> draws;
    // Marks drawn into a cell that already showed one.
    int overdraws{0};

private:
    void draw(int cell, Drawn mark) {
        if (drawn[cell] != Drawn::nothing)
            ++overdraws;
        drawn[cell] = mark;
        draws.push_back({cell, mark});
    }
};
