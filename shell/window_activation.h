#pragma once

#include <QByteArrayView>

class QWidget;

namespace shell {

// Asks for the keyboard for a window just shown: the program the person has
// just started takes it, under any window manager that follows EWMH, and on
// Wayland with the token of the launcher that started it. Call right after
// the window's first show.
void activate_on_start(QWidget& window, QByteArrayView activation_token);

} // namespace shell
