#pragma once

#include <string_view>

namespace game {

// A cell's mark is the decimal text of a small whole number. "1" also serves
// as the lock: a finished board has "1" in every cell, so every cell reads as
// occupied whatever it shows.
inline constexpr std::string_view kEmptyMark = "0";
inline constexpr std::string_view kCircleMark = "1";
inline constexpr std::string_view kCrossMark = "-1";
inline constexpr std::string_view kLockedMark = "1";

// The whole-number value at the start of a text, 0 when there is none, the
// way the board has always read its marks and the lot flag.
int numeric_value(std::string_view text);

} // namespace game
