#pragma once

#include <QByteArrayView>

class QWidget;

// Requests to a Wayland compositor that Qt 6.4 has no call for. Each does
// nothing and answers false on any other platform, or where the compositor
// does not offer the protocol.
namespace shell::wayland {

// Whether the game runs on Wayland, by any of the names Qt's platform goes by
// there ("wayland", "wayland-egl", ...).
bool in_use();

// Keeps the window out of the taskbar, where the compositor offers KDE's
// org_kde_plasma_shell; the task switcher still lists it, so that the keyboard
// can come back to it. Call right after the window's first show.
bool skip_taskbar(QWidget& window);

// Raises the window and gives it the focus with a launcher's activation token
// (xdg_activation_v1). Qt can activate only with a token it asks for itself,
// which the compositor grants only while the game holds the focus.
bool activate(QWidget& window, QByteArrayView token);

// As activate, once the compositor has shown the window's first frame:
// mutter drops the activation of a window it has not mapped yet, and the
// token with it, which serves once. Call right after the window's first
// show, before its first frame.
bool activate_once_shown(QWidget& window, QByteArrayView token);

// Starts following the left button as the compositor tells it, on Wayland
// only. Call once, before the first press.
void watch_left_button();

// Whether the compositor has already told of the left button's release, after
// its last press: a click that has ended before the game took its press. A
// move handed over now would carry the release's serial, and a compositor
// that takes it (sway) would move the window with the button up.
bool left_button_released();

} // namespace shell::wayland
