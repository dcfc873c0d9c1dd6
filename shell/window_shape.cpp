#include "shell/window_shape.h"

#include "shell/oval_region.h"
#include "shell/x11_window_manager.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace shell {

void cut_to_oval(QWidget& widget) {
    const QRect rect = widget.rect();
    if (widget.devicePixelRatioF() == 1.0) {
        widget.setMask(oval_region(rect));
        return;
    }
    // A mask steps a whole toolkit pixel, several device pixels, at a time:
    // there it lies a pixel outside the oval, which the button paints cut at
    // full density.
    widget.setMask(oval_region(rect.adjusted(-1, -1, 1, 1)) & rect);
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
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        window.setAttribute(Qt::WA_TranslucentBackground);
    cut_top_level(window);
    if (QWindow* handle = window.windowHandle())
        QObject::connect(handle, &QWindow::screenChanged, &window, [&window] { cut_top_level(window); });
}

} // namespace shell
