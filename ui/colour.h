#pragma once

#include "game/screen.h"

#include <QColor>

namespace ui {

inline QColor to_qcolor(game::BgrColour colour) {
    return QColor{colour.red(), colour.green(), colour.blue()};
}

} // namespace ui
