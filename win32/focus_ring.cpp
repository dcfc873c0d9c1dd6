/*
 * Draws two nested one-pixel frames into a canvas, the second inset by a pixel on each side so
 * both stay within the box.
 */
#include "win32/focus_ring.h"

#include "layout/designs.h"

namespace win32 {

void paint_focus_ring(Canvas& canvas, const RECT& box) {
    const auto ring = [&canvas](const RECT& r, Rgb colour) {
        canvas.fill_rect(r.left, r.top, r.right - r.left, 1, colour);
        // A RECT's right and bottom are exclusive, hence the last row and column at minus one.
        canvas.fill_rect(r.left, r.bottom - 1, r.right - r.left, 1, colour);
        canvas.fill_rect(r.left, r.top, 1, r.bottom - r.top, colour);
        canvas.fill_rect(r.right - 1, r.top, 1, r.bottom - r.top, colour);
    };
    ring(box, Rgb::of(layout::designs::kFocusOutside));
    ring(RECT{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
         Rgb::of(layout::designs::kFocusInside));
}

} // namespace win32
