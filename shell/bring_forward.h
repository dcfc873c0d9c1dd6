#pragma once

class QWidget;

namespace shell {

// Brings the window wholly onto a screen, raises it over whatever covers it
// and gives it the focus, as far as the desktop allows a program to.
void bring_forward(QWidget& window);

} // namespace shell
