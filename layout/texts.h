#pragma once

#include "game/texts.h"

#include <array>
#include <string_view>

// Every text the game shows, in one list: the rules' results and lots, and
// the window's own captions, pictures and names. The Windows build cuts its
// face down to the characters of the texts in this file and game/texts.h.
namespace layout {

inline constexpr std::string_view kTitle = "Tovrel";

// The buttons' pictures and their tooltips.
inline constexpr std::string_view kNewGamePicture = "开始";
inline constexpr std::string_view kQuitPicture = "退出";
inline constexpr std::string_view kNewGameToolTip = "开始游戏";
inline constexpr std::string_view kQuitToolTip = "退出程序";

// What the labels show before the rules write in them.
inline constexpr std::string_view kLotCaption = "先手";
inline constexpr std::string_view kResultCaption = game::kNeutralResult;

// What a screen reader calls the nine cells together.
inline constexpr std::string_view kBoardName = "棋盘";

// All of them, for what must hold every one: the Windows build's face.
inline constexpr std::array kShownTexts{kTitle,         kNewGamePicture, kQuitPicture,   kNewGameToolTip,
                                        kQuitToolTip,   kLotCaption,     kResultCaption, kBoardName,
                                        game::kYouWon,  game::kYouLost,  game::kDrawn,   game::kComputerFirst,
                                        game::kYouFirst};

} // namespace layout
