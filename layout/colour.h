#pragma once

#include <cstdint>

namespace layout {

// A colour as the window's layout writes it: 0xBBGGRR, blue in the high byte.
struct BgrColour {
    std::uint32_t value;
    constexpr int red() const { return static_cast<int>(value & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>((value >> 16) & 0xFF); }
    friend constexpr bool operator==(BgrColour, BgrColour) = default;
};

} // namespace layout
