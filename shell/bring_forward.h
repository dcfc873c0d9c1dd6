#pragma once

#include <QByteArrayView>

class QWidget;

// How the window comes forward, as far as the desktop allows a program to:
// on X11 by asking the window manager, on Wayland with the activation token
// of the launcher that made the start (empty without one), elsewhere as Qt
// asks.
namespace shell {

// Asks for the keyboard for a window just shown: the program the person has
// just started takes it, under any window manager that follows EWMH. Call
// right after the window's first show.
void activate_on_start(QWidget& window, QByteArrayView activation_token);

// Brings the window wholly onto a screen, raises it over whatever covers it
// and gives it the focus, when a second start asks for it.
void bring_forward(QWidget& window, QByteArrayView activation_token);

} // namespace shell
