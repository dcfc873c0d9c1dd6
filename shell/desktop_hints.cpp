#include "shell/desktop_hints.h"

#include "shell/x11_window_manager.h"

#include <QWidget>

namespace shell {

void make_borderless_and_unlisted(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    x11::skip_taskbar_and_pager(window);
}

} // namespace shell
