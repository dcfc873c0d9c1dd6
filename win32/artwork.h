#pragma once

#include "win32/canvas.h"

#include <string>

// The game's pictures, drawn by code at the size they are shown, as the
// Linux window draws them: the same designs, the same colours.
namespace win32::artwork {

struct Area {
    double left;
    double top;
    double width;
    double height;
};

// The sizes the pictures were designed at, in pixels at 96 dots per inch.
inline constexpr int kButtonPictureWidth = 74;
inline constexpr int kButtonPictureHeight = 38;

// A disc shaded like a glass ball, in vertical bands of violet, rose, yellow,
// mauve and crimson, dark at its top rim and pale at its bottom rim, on light
// grey; stretched over `area`, which may overhang the canvas.
void paint_background_picture(Canvas& canvas, const Area& area);

// A glossy green ellipse on light grey bearing two characters in yellow with
// a thick magenta outline: "开始" for the start button, "退出" for quit.
void paint_button_picture(Canvas& canvas, const Area& area, const std::wstring& text);

} // namespace win32::artwork
