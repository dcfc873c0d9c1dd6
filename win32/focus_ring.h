#pragma once

#include "win32/canvas.h"

#include <windows.h>

namespace win32 {

// The mark of the keyboard's focus: a black ring around `box`, a white one
// inside it, each a pixel wide.
void paint_focus_ring(Canvas& canvas, const RECT& box);

} // namespace win32
