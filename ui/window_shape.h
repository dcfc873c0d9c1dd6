#pragma once

class QWidget;

namespace ui {

// Cuts `widget` to the ellipse inscribed in its rectangle: it shows, and takes
// presses, only inside.
void cut_to_oval(QWidget& widget);

} // namespace ui
