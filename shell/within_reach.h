#pragma once

class QWidget;

namespace shell {

// When the screens change, a monitor unplugged or a screen made smaller, a
// window left with less of its oval on them than a player can take hold of
// comes back inside the available area of the nearest screen.
void keep_within_reach(QWidget& window);

// Moves the window just as far as it must to lie wholly inside the available
// area of the nearest screen.
void bring_on_screen(QWidget& window);

} // namespace shell
