#pragma once

#include "game/lines.h"
#include "game/mark.h"
#include "game/screen.h"

#include <QString>

// What a screen reader says of the game, in the game's own Chinese, beside the
// texts the window shows. Short sentences: a player hears them at full speed.
namespace ui::spoken {

// A cell's place on the board: 左上 to 右下, row by row.
QString place(int cell);
QString mark(game::Mark mark);
// A cell as a screen reader names it: its place and its mark, or 空.
QString cell_name(int cell, game::Mark mark);

// 您先，您执圆圈 / 计算机先，您执叉
QString first_mover(game::Side first_mover, game::Mark persons_mark);
// 您：右下，叉 / 计算机：中下，圆圈
QString move(int cell, game::Mark mark, game::Side by);
// 连成一线：左上、中央、右下
QString line(const game::Line& line);

// The key that starts a game whenever the start button could be pressed.
inline const QString kPlayAgain = QStringLiteral("按 F2 再来一局");
inline const QString kFirstGame = QStringLiteral("按 F2 开始");
inline const QString kYourTurn = QStringLiteral("轮到您，您执");

// Why a cell cannot be played now.
inline const QString kBeforeTheFirstGame = QStringLiteral("还没开局");
inline const QString kDuringTheLot = QStringLiteral("正在抽先手");
inline const QString kGameOver = QStringLiteral("本局已结束");
QString occupied(game::Mark mark);

// A new game asked for by its key while a game runs.
inline const QString kGameRunning = QStringLiteral("本局还没结束");
// An arrow at the board's edge: the focus stays.
inline const QString kEdge = QStringLiteral("已到边上");

} // namespace ui::spoken
