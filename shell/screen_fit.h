#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace shell {

// Where the window opens: where the layout puts it whenever it fits inside the
// screen's available area there, otherwise moved just as far as it must to
// lie inside (its top left corner first, where it is larger than the area).
QPoint fit_on_screen(const QRect& window, const QRect& available);

// Why the window cannot be shown at the scale the desktop asks for (a factor
// of 0, inf or nan, or one that makes the window larger than a display can
// hold), or nothing when it can.
QString unusable_scale(const QWidget& window);

} // namespace shell
