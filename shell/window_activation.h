#pragma once

class QWidget;

namespace shell {

// Asks for the keyboard for a window just shown: the program the person has
// just started takes it, under any window manager that follows EWMH. Call
// right after the window's first show.
void activate_on_start(QWidget& window);

} // namespace shell
