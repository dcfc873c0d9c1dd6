#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// A colour as the window's layout writes it: 0xBBGGRR, blue in the high byte.
struct BgrColour {
    std::uint32_t value;
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    friend constexpr bool operator==(BgrColour, BgrColour) = default;
};

// What the rules ask of the window. Texts are UTF-8.
class Screen {
public:
    virtual void draw_circle(int cell) = 0;
    virtual void draw_cross(int cell) = 0;
    virtual void erase_cell(int cell) = 0;
    virtual bool cell_visible(int cell) const = 0;
    virtual void set_cell_visible(int cell, bool visible) = 0;
    virtual void set_label1_caption(std::string_view text) = 0;
    virtual void set_label2_caption(std::string_view text) = 0;
    virtual void set_label2_fore_color(BgrColour colour) = 0;
    virtual void set_command1_enabled(bool enabled) = 0;
    virtual void set_timer2_enabled(bool enabled) = 0;

protected:
    ~Screen() = default;
};

} // namespace game
