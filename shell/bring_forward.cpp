#include "shell/bring_forward.h"

#include "shell/wayland_compositor.h"
#include "shell/within_reach.h"
#include "shell/x11_window_manager.h"

#include <QWidget>

namespace shell {

void bring_forward(QWidget& window, QByteArrayView activation_token) {
    // Asked for by a person who cannot find the game: wherever it was left,
    // it comes wholly onto a screen.
    bring_on_screen(window);
    window.raise();
    // On X11 the window manager is asked directly, or without one the focus
    // is taken; the launcher's startup notification of the second start,
    // which shows no window, ends here. On Wayland the compositor gives the
    // focus away only for a token from the launcher that made the second
    // start; without one Qt asks, and the compositor decides.
    x11::end_startup(window, activation_token);
    if (!x11::request_activation(window) && !x11::take_focus(window) &&
        !wayland::activate(window, activation_token))
        window.activateWindow();
}

} // namespace shell
