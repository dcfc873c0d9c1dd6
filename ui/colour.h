/*
 * Turns the layout's two colour types into QColor, one opaque and one with its own alpha, and
 * gives a label its text colour.
 */
#pragma once

#include "layout/colour.h"
#include "layout/designs.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

inline QColor to_qcolor(layout::BgrColour colour) {
    return QColor{colour.red(), colour.green(), colour.blue()};
}

inline QColor to_qcolor(layout::designs::Rgba colour) {
    return QColor{colour.red, colour.green, colour.blue, colour.alpha};
}

// The colour a label's text is drawn in.
inline void set_text_colour(QWidget& widget, layout::BgrColour colour) {
    // A copy of the palette is changed and set back, so the other roles stay as they were.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, to_qcolor(colour));
    widget.setPalette(palette);
}

} // namespace ui
