#pragma once

#include <string_view>

namespace game {

// What the rules write in the result and lot labels, UTF-8.
inline constexpr std::string_view kNeutralResult = "胜负";
inline constexpr std::string_view kYouWon = "您赢了!";
inline constexpr std::string_view kYouLost = "您输了!";
inline constexpr std::string_view kDrawn = "和局！";
inline constexpr std::string_view kComputerFirst = "计算机先!";
inline constexpr std::string_view kYouFirst = "您先!";

} // namespace game
