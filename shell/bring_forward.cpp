#include "shell/bring_forward.h"

#include "shell/within_reach.h"
#include "shell/x11_window_manager.h"

#include <QWidget>

namespace shell {

void bring_forward(QWidget& window) {
    // Asked for by a person who cannot find the game: wherever it was left,
    // it comes wholly onto a screen.
    bring_on_screen(window);
    window.raise();
    // On X11 the window manager is asked directly, or without one the focus
    // is taken. Elsewhere Qt asks: on Wayland by xdg-activation, where the
    // compositor offers it.
    if (!x11::request_activation(window) && !x11::take_focus(window))
        window.activateWindow();
}

} // namespace shell
