#include "shell/window_shape.h"

#include "layout/oval_edge.h"
#include "shell/oval_region.h"
#include "shell/wayland_compositor.h"
#include "shell/x11_window_manager.h"

#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace shell {

void cut_to_oval(QWidget& widget) {
    const QRect rect = widget.rect();
    const int margin = layout::button_cut_margin(widget.devicePixelRatioF());
    widget.setMask(oval_region(rect.adjusted(-margin, -margin, margin, margin)) & rect);
}

namespace {

void cut_top_level(QWidget& window) {
    window.setMask(oval_region(window.rect()));
    // Qt scales a top-level mask up from its own pixels; on X11 the window
    // itself is cut again at full density.
    if (window.devicePixelRatioF() != 1.0)
        x11::shape_to_oval_in_device_pixels(window);
}

} // namespace

void cut_window_to_oval(QWidget& window) {
    // A Wayland compositor takes a top-level mask for input only; there the
    // corners outside the oval, which the window never paints, stay transparent.
    if (wayland::in_use())
        window.setAttribute(Qt::WA_TranslucentBackground);
    cut_top_level(window);
    if (QWindow* handle = window.windowHandle())
        QObject::connect(handle, &QWindow::screenChanged, &window, [&window] { cut_top_level(window); });
}

} // namespace shell
