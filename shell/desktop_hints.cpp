/*
 * Sets a window's flags and desktop hints, asking X11 first and Wayland where that returns false.
 */
#include "shell/desktop_hints.h"

#include "shell/wayland_compositor.h"
#include "shell/x11_window_manager.h"

#include <QGuiApplication>
#include <QWidget>

namespace shell {

void make_borderless_and_unlisted(QWidget& window) {
    // This replaces all earlier flags, and hides a window already shown.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    if (!x11::skip_taskbar_and_pager(window))
        wayland::skip_taskbar(window);
}

void name_desktop_entry(QWidget& window) {
    x11::name_desktop_entry(window, QGuiApplication::desktopFileName().toUtf8());
}

} // namespace shell
