#pragma once

class QWidget;

namespace shell {

// Raises the window over whatever covers it and gives it the focus, as far as
// the desktop allows a program to.
void bring_forward(QWidget& window);

} // namespace shell
