#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

class QWidget;

// Where the window goes: where it opens, where it comes back to when the
// screens change or a second start asks for it, and whether the desktop's
// scale leaves any of it to show.
namespace shell {

// Where the window opens: where the layout puts it whenever it fits inside the
// screen's available area there, otherwise moved just as far as it must to
// lie inside (its top left corner first, where it is larger than the area).
QPoint fit_on_screen(const QRect& window, const QRect& available);

// Whether any of the window's oval lies inside the available area once the
// window is placed there as fit_on_screen() places it. A window far larger
// than the screen, at its top left, shows only the corner outside its oval.
bool oval_shows_on(const QRect& window, const QRect& available);

// Whether a player can still take hold of a window at `window`: some square
// of `grip` pixels of its oval lies on the screens' `available` area.
bool within_reach(const QRect& window, const QRegion& available, int grip);

// Why the window cannot be shown at the scale the desktop asks for (a factor
// of 0, inf or nan, or one that makes the window larger than a display can
// hold, or so large that none of its oval would be on any screen), or
// nothing when it can.
QString unusable_scale(const QWidget& window);

// Moves the window just as far as it must to lie wholly inside the available
// area of the nearest screen.
void bring_on_screen(QWidget& window);

// When the screens change, a monitor unplugged or a screen made smaller, a
// window left with less of its oval on them than a player can take hold of
// comes back inside the available area of the nearest screen.
void keep_within_reach(QWidget& window);

} // namespace shell
