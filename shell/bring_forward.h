#pragma once

#include <QByteArrayView>

class QWidget;

namespace shell {

// Brings the window wholly onto a screen, raises it over whatever covers it
// and gives it the focus, as far as the desktop allows a program to: on
// Wayland with the activation token that a second start brought from its
// launcher (empty without one).
void bring_forward(QWidget& window, QByteArrayView activation_token);

} // namespace shell
