#pragma once

#include "layout/designs.h"

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The game's pictures, painted by code at whatever size and pixel density they
// are shown, so they stay sharp on every screen.
namespace ui::artwork {

// The sizes the pictures were designed at, in pixels.
inline constexpr QSize kButtonPictureSize{layout::designs::button::kWidth, layout::designs::button::kHeight};
inline constexpr QSize kBackgroundPictureSize{layout::designs::background::kSize,
                                              layout::designs::background::kSize};

// A glossy green ellipse on light grey bearing two characters in yellow with
// a thick magenta outline: "开始" for the start button, "退出" for quit.
void paint_button_picture(QPainter& painter, const QRectF& target, const QString& text);

// A disc shaded like a glass ball, in vertical bands of violet, rose, yellow,
// mauve and crimson, dark at its top rim and pale at its bottom rim.
void paint_background_picture(QPainter& painter, const QRectF& target);

// A grey ruler lying from lower left to upper right with a blue set square
// across its upper end, on a transparent ground.
void paint_icon(QPainter& painter, const QRectF& target);

// The icon as an image `size` pixels square, at `device_pixel_ratio`.
QImage render_icon(int size, qreal device_pixel_ratio = 1.0);

// The window's icon, at 16, 32 and 48 pixels.
QIcon make_icon();

} // namespace ui::artwork
