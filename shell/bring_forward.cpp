#include "shell/bring_forward.h"

#include "shell/wayland_compositor.h"
#include "shell/window_placement.h"
#include "shell/x11_ask_again.h"
#include "shell/x11_window_manager.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace shell {

namespace {

// Calls `then` once, when the window first shows on the screen: on X11 its
// first expose, which comes once the window manager has mapped it.
class FirstExpose final : public QObject {
public:
    FirstExpose(QWidget& window, std::function<void()> then) : QObject{&window}, m_then{std::move(then)} {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_then();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void activate_on_start(QWidget& window, QByteArrayView activation_token) {
    if (x11::request_activation(window)) {
        // Asked before the window manager has placed the window, a strict
        // one may place it beneath the program the person was in, with the
        // keyboard all the same: asked again once the window is on the screen.
        new FirstExpose{window, [&window] { x11::request_activation(window); }};
        return;
    }
    // On Wayland the token goes with the first frame: until the compositor
    // shows it, there is no window on the screen to activate.
    if (!wayland::activate_once_shown(window, activation_token))
        window.activateWindow();
}

void bring_forward(QWidget& window, QByteArrayView activation_token) {
    // Asked for by a person who cannot find the game: wherever it was left,
    // it comes wholly onto a screen.
    bring_on_screen(window);
    window.raise();
    // The launcher's startup notification of the second start, which shows no
    // window, ends here. On X11 with no window manager to ask, the focus is
    // taken: the person asked for the window.
    x11::end_startup(window, activation_token);
    // Qt would ask with the time of the last event it has seen, and a window
    // manager that guards against stolen focus may refuse that: on X11 the
    // window manager is asked with the time of now, and asked again should it
    // drop the request. On Wayland the compositor gives the focus away only
    // for a token from the launcher, which vouches for the start.
    if (const auto asked_at = x11::request_activation(window)) {
        x11::ask_again_if_the_focus_goes_elsewhere(window, *asked_at);
        return;
    }
    if (!wayland::activate(window, activation_token) && !x11::take_focus(window))
        window.activateWindow();
}

} // namespace shell
