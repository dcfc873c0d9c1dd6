#pragma once

#include "game/mark.h"

#include <QString>

// What a screen reader calls things (layout/cell_names.h), as Qt's text.
namespace ui::spoken {

// A cell as a screen reader names it: its place and its mark, or 空.
QString cell_name(int cell, game::Mark mark);

} // namespace ui::spoken
