#include "ui/window_shape.h"

#include "ui/x11_window_manager.h"

#include <QRegion>
#include <QWidget>

namespace ui {

void cut_to_oval(QWidget& widget) {
    widget.setMask(QRegion{widget.rect(), QRegion::Ellipse});
    // Qt scales a top-level mask up from its own pixels; on X11 the window
    // itself is cut again at full density.
    if (widget.isWindow() && widget.devicePixelRatioF() != 1.0)
        x11::shape_to_oval_in_device_pixels(widget);
}

} // namespace ui
