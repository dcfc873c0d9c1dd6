#pragma once

#include "layout/designs.h"
#include "win32/canvas.h"

#include <string>

// The game's pictures, drawn by code at the size they are shown from their
// designs (layout/designs.h).
namespace win32::artwork {

struct Area {
    double left;
    double top;
    double width;
    double height;
};

// The sizes the pictures were designed at, in pixels at 96 dots per inch.
inline constexpr int kButtonPictureWidth = layout::designs::button::kWidth;
inline constexpr int kButtonPictureHeight = layout::designs::button::kHeight;

// The background picture, stretched over `area`, which may overhang the
// canvas.
void paint_background_picture(Canvas& canvas, const Area& area);

// A button's picture bearing `text`.
void paint_button_picture(Canvas& canvas, const Area& area, const std::wstring& text);

} // namespace win32::artwork
