#pragma once

#include "game/lines.h"
#include "game/mark.h"
#include "game/screen.h"
#include "layout/spoken.h"
#include "ui/text.h"

#include <QString>

// What a screen reader says of the game (layout/spoken.h), as Qt's text.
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
inline const QString kPlayAgain = text_of(layout::spoken::kPlayAgain);
inline const QString kFirstGame = text_of(layout::spoken::kFirstGame);
inline const QString kYourTurn = text_of(layout::spoken::kYourTurn);

// Why a cell cannot be played now.
inline const QString kBeforeTheFirstGame = text_of(layout::spoken::kBeforeTheFirstGame);
inline const QString kDuringTheLot = text_of(layout::spoken::kDuringTheLot);
inline const QString kGameOver = text_of(layout::spoken::kGameOver);
QString occupied(game::Mark mark);

// A new game asked for by its key while a game runs.
inline const QString kGameRunning = text_of(layout::spoken::kGameRunning);
// An arrow at the board's edge: the focus stays.
inline const QString kEdge = text_of(layout::spoken::kEdge);

} // namespace ui::spoken
