#pragma once

#include "game/lines.h"
#include "game/mark.h"
#include "game/screen.h"

#include <array>
#include <string>
#include <string_view>

// What a screen reader says of the game, in the game's own Chinese, beside the
// texts the window shows, the same in every front end. Short sentences, with
// no punctuation a screen reader would say aloud: a player hears them at full
// speed, and the next key cuts them off. UTF-8.
namespace layout::spoken {

// 您先，您执圆圈 / 计算机先，您执叉
std::string first_mover(game::Side first_mover, game::Mark persons_mark);
// 您，右下，叉 / 中下，圆圈 (the computer's)
std::string move(int cell, game::Mark mark, game::Side by);
// 连成一线，左上、中央、右下
std::string line(const game::Line& line);

// The parts of a sentence, and several things that happened at once, said as
// one sentence, are joined by a comma, or by a space after an exclamation:
// 您输了! 连成一线，…… A screen reader at its usual punctuation level says a
// colon or a full stop within a sentence aloud (冒号, 句号), never a comma.
inline constexpr std::string_view kThen = "，";
std::string_view then_after(std::string_view said);

// The board row by row, for the key that says where the game stands:
// 上排，叉、空、空，中排，空、圆圈、空，下排，空、空、空
std::string board_rows(const std::array<game::Mark, 9>& marks);

// The key that starts a game whenever the start button could be pressed.
inline constexpr std::string_view kPlayAgain = "按 F2 再来一局";
inline constexpr std::string_view kFirstGame = "按 F2 开始";
inline constexpr std::string_view kYourTurn = "轮到您，您执";

// Why a cell cannot be played now.
inline constexpr std::string_view kBeforeTheFirstGame = "还没开局";
inline constexpr std::string_view kDuringTheLot = "正在抽先手";
inline constexpr std::string_view kGameOver = "本局已结束";
std::string occupied(game::Mark mark);

// A new game asked for by its key while a game runs.
inline constexpr std::string_view kGameRunning = "本局还没结束";
// An arrow at the board's edge: the focus stays.
inline constexpr std::string_view kEdge = "已到边上";

} // namespace layout::spoken
