#pragma once

#include <QColor>

class QPainter;
class QPainterPath;

namespace ui {

// Paints the ink a pen `width` wide with round caps and joins lays along
// `path`: every device pixel within half the width of the path's edges,
// covered in part at the band's rim as antialiasing covers it. It reckons
// each pixel's distance to the edges rather than stroking every curve into a
// new outline to fill.
void paint_round_pen_outline(QPainter& painter, const QPainterPath& path, double width, QColor colour);

} // namespace ui
