#pragma once

#include <QPoint>
#include <optional>

// Where the pointer goes down, in the X server's own pixels. The toolkit
// hands a press on rounded to its own pixels, which at a higher density is a
// device pixel or more off: a move anchored there would jump.
namespace shell::x11 {

// Starts noting each press, on X11 only. Call once, before the first press.
void note_presses();

// The last press noted, if it lies within `slack` device pixels of `rounded`,
// the toolkit's place for it counted in device pixels.
std::optional<QPoint> last_press_near(QPoint rounded, int slack);

} // namespace shell::x11
