#pragma once

#include "game/texts.h"

#include <array>
#include <string_view>

// Every text the game shows, in one list with the rules' results and lots
// (game/texts.h).
namespace layout {

// What the game writes in its own face: the buttons' pictures, the labels
// before the rules write in them, and on Windows the buttons' tooltips where
// the desktop's font lacks their characters. The Windows build carries the face
// cut down to the characters of the texts in this namespace and of the
// rules' texts, read from these two files as they are written.
inline namespace written_in_the_face {
inline constexpr std::string_view kNewGamePicture = "开始";
inline constexpr std::string_view kQuitPicture = "退出";
inline constexpr std::string_view kLotCaption = "先手";
inline constexpr std::string_view kResultCaption = game::kNeutralResult;
inline constexpr std::string_view kNewGameToolTip = "开始游戏";
inline constexpr std::string_view kQuitToolTip = "退出程序";
} // namespace written_in_the_face

// Every text written in the face, the rules' among them.
inline constexpr std::array kWrittenInTheFace{
    kNewGamePicture, kQuitPicture,   kLotCaption,  kResultCaption,       kNewGameToolTip, kQuitToolTip,
    game::kYouWon,   game::kYouLost, game::kDrawn, game::kComputerFirst, game::kYouFirst};

// What the desktop writes in its own fonts: the window's title; and what a
// screen reader calls the nine cells together.
inline constexpr std::string_view kTitle = "Tovrel";
inline constexpr std::string_view kBoardName = "棋盘";

} // namespace layout
