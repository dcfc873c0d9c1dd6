#pragma once

class QWidget;

namespace shell {

// Cuts a button to the ellipse inscribed in its rectangle: it shows, and
// takes presses, only inside. Where a device pixel is smaller than the
// toolkit's, the button paints its own oval at full density, and the cut
// leaves room for that edge (layout/oval_edge.h says where).
void cut_to_oval(QWidget& widget);

// Cuts the top-level window the same way, on every platform and pixel
// density, and again whenever it moves to a screen of another density.
// Call before the window first shows.
void cut_window_to_oval(QWidget& window);

} // namespace shell
