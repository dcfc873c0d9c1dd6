#include "ui/window_shape.h"

#include <QRegion>
#include <QWidget>

namespace ui {

void cut_to_oval(QWidget& widget) {
    widget.setMask(QRegion{widget.rect(), QRegion::Ellipse});
}

} // namespace ui
