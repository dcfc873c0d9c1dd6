#pragma once

#include <QByteArrayView>

class QWidget;

// The requests of shell/wayland_compositor.h that speak the Wayland protocol
// themselves, built as a module of their own (wayland_requests.so) that the
// game loads only on Wayland: an X11 start then never loads the Wayland
// client library. Each answers as its namespaced namesake, on Wayland only.
extern "C" {
bool tovrel_skip_taskbar(QWidget& window);
bool tovrel_activate(QWidget& window, QByteArrayView token);
}
