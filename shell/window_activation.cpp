#include "shell/window_activation.h"

#include "shell/wayland_compositor.h"
#include "shell/x11_window_manager.h"

#include <QWidget>

namespace shell {

void activate_on_start(QWidget& window, QByteArrayView activation_token) {
    // Qt would ask with the time of the last event it has seen, which at
    // start-up is none yet, and a window manager that guards against stolen
    // focus may refuse that: on X11 the window manager is asked with the time
    // of now. On Wayland the launcher's token vouches for the start. Qt asks
    // where there is neither.
    if (!x11::request_activation(window) && !wayland::activate(window, activation_token))
        window.activateWindow();
}

} // namespace shell
