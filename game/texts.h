#pragma once

#include "game/screen.h"

#include <string_view>

namespace game {

inline constexpr std::string_view kNeutralResult = "胜负";
inline constexpr std::string_view kYouWon = "您赢了!";
inline constexpr std::string_view kYouLost = "您输了!";
inline constexpr std::string_view kDrawn = "和局！";
inline constexpr std::string_view kComputerFirst = "计算机先!";
inline constexpr std::string_view kYouFirst = "您先!";

// A drawn game turns the result label blue, and nothing turns it back.
inline constexpr BgrColour kDrawnColour{0xFF0000};

} // namespace game
