/*
 * Draws an oval button and shapes its window. place() moves the control, stores the dpi and drops
 * the cached picture; the next paint() has picture() render it again, and later paints reuse it.
 * Each paint blends the face over the pixels beneath, and PaintBuffer copies the result to the
 * target as paint() returns.
 */
#include "win32/picture_button.h"

#include "layout/designs.h"
#include "layout/layout.h"
#include "win32/artwork.h"
#include "win32/focus_ring.h"
#include "win32/paint_buffer.h"
#include "win32/text.h"

#include <algorithm>
#include <cmath>

namespace win32 {

PictureButton::PictureButton(HWND control, std::string_view picture_text)
    : m_control{control}, m_picture_text{wide(picture_text)} {}

void PictureButton::place(const RECT& box, int dpi) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    MoveWindow(m_control, box.left, box.top, width, height, FALSE);
    // The system owns the region once it is set, so it is not deleted here.
    SetWindowRgn(m_control, CreateEllipticRgn(0, 0, width, height), FALSE);
    m_dpi = dpi;
    m_picture.reset();
}

// The picture is larger than its button and stands centred on it.
const Canvas& PictureButton::picture(int width, int height) {
    // The size counts only when the picture is made: a new size needs place() first, or the old
    // picture is reused.
    if (!m_picture) {
        m_picture.emplace(width, height, Rgb::of(layout::kButtonFace));
        // Sizes are given for 96 dpi, so 144 dpi scales them by 1.5. A picture 120 wide on a
        // button 100 wide starts at -10.
        const double picture_width = artwork::kButtonPictureWidth * m_dpi / 96.0;
        const double picture_height = artwork::kButtonPictureHeight * m_dpi / 96.0;
        artwork::paint_button_picture(
            *m_picture,
            {(width - picture_width) / 2, (height - picture_height) / 2, picture_width, picture_height},
            m_picture_text);
    }
    return *m_picture;
}

void PictureButton::paint(HDC dc, const RECT& area, const Canvas& beneath, bool pressed, bool focused) {
    PaintBuffer buffer{dc, area};
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Canvas face{width, height, Rgb::of(layout::kButtonFace)};
    face.paste(picture(width, height), pressed ? 1 : 0, pressed ? 1 : 0);

    // Cut to the oval by hand as well as by its region: a child's region
    // cuts its input everywhere but its painting not everywhere.
    Canvas shown = beneath;
    const double radius_x = width / 2.0;
    const double radius_y = height / 2.0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5 - radius_x) / radius_x;
            const double dy = (y + 0.5 - radius_y) / radius_y;
            // Roughly the distance in pixels from the oval's edge, negative inside. On the edge
            // the face covers 0.5; half a pixel further in, 1.
            const double outside = (std::hypot(dx, dy) - 1) * std::min(radius_x, radius_y);
            shown.blend(x, y, face.at(x, y), std::clamp(0.5 - outside, 0.0, 1.0));
        }
    }
    constexpr int in_x = layout::designs::kFocusInButtonX;
    constexpr int in_y = layout::designs::kFocusInButtonY;
    if (focused)
        paint_focus_ring(shown, RECT{in_x, in_y, width - in_x, height - in_y});
    shown.draw_onto(buffer.dc(), 0, 0);
}

} // namespace win32
