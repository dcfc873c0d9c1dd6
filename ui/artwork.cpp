#include "ui/artwork.h"

#include "ui/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace ui::artwork {

namespace {

const QColor kLightGrey{214, 214, 210};

// Scales a painter so that the design size maps onto `target`.
void map_design_onto(QPainter& painter, const QRectF& target, QSize design) {
    painter.translate(target.topLeft());
    painter.scale(target.width() / design.width(), target.height() / design.height());
}

void paint_glossy_ellipse(QPainter& painter, const QRectF& box) {
    QLinearGradient body{box.topLeft(), box.bottomLeft()};
    body.setColorAt(0.0, QColor{118, 214, 96});
    body.setColorAt(0.55, QColor{34, 150, 40});
    body.setColorAt(1.0, QColor{8, 70, 16});
    painter.setPen(QPen{QColor{10, 60, 14}, 0.8});
    painter.setBrush(body);
    painter.drawEllipse(box);

    // The highlight: a white sheen over the upper half, fading downwards.
    const QRectF sheen{box.left() + box.width() * 0.14, box.top() + box.height() * 0.05, box.width() * 0.72,
                       box.height() * 0.42};
    QLinearGradient shine{sheen.topLeft(), sheen.bottomLeft()};
    shine.setColorAt(0.0, QColor{255, 255, 255, 230});
    shine.setColorAt(1.0, QColor{255, 255, 255, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(sheen);

    // The shadow along the bottom edge.
    QRadialGradient shadow{QPointF{box.center().x(), box.bottom()}, box.width() * 0.5};
    shadow.setColorAt(0.0, QColor{0, 30, 0, 150});
    shadow.setColorAt(1.0, QColor{0, 30, 0, 0});
    painter.save();
    QPainterPath clip;
    clip.addEllipse(box);
    painter.setClipPath(clip);
    painter.setBrush(shadow);
    painter.drawRect(QRectF{box.left(), box.top() + box.height() * 0.7, box.width(), box.height() * 0.3});
    painter.restore();
}

void paint_outlined_text(QPainter& painter, const QRectF& box, const QString& text) {
    QFont font = regular_script_font(1.0);
    font.setPixelSize(17);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.setPen(QPen{QColor{255, 0, 255}, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor{255, 255, 0});
    painter.drawPath(path);
}

} // namespace

void paint_button_picture(QPainter& painter, const QRectF& target, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    map_design_onto(painter, target, kButtonPictureSize);
    const QRectF design{QPointF{0, 0}, QSizeF{kButtonPictureSize}};
    painter.fillRect(design, kLightGrey);
    paint_glossy_ellipse(painter, design.adjusted(0.5, 0.5, -0.5, -0.5));
    paint_outlined_text(painter, design, text);
    painter.restore();
}

void paint_background_picture(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    map_design_onto(painter, target, kBackgroundPictureSize);
    const QRectF design{QPointF{0, 0}, QSizeF{kBackgroundPictureSize}};
    painter.fillRect(design, kLightGrey);

    const QRectF disc = design.adjusted(2, 2, -2, -2);
    QPainterPath clip;
    clip.addEllipse(disc);
    painter.setClipPath(clip);

    QLinearGradient bands{disc.topLeft(), disc.topRight()};
    bands.setColorAt(0.00, QColor{120, 40, 170});
    bands.setColorAt(0.18, QColor{70, 10, 100});
    bands.setColorAt(0.36, QColor{160, 96, 100});
    bands.setColorAt(0.50, QColor{236, 214, 92});
    bands.setColorAt(0.64, QColor{196, 140, 190});
    bands.setColorAt(0.80, QColor{140, 70, 200});
    bands.setColorAt(1.00, QColor{190, 20, 60});
    painter.fillRect(disc, bands);

    // Dark at the top rim, almost white at the bottom rim.
    QLinearGradient rims{disc.topLeft(), disc.bottomLeft()};
    rims.setColorAt(0.00, QColor{20, 0, 30, 220});
    rims.setColorAt(0.16, QColor{20, 0, 30, 0});
    rims.setColorAt(0.82, QColor{255, 255, 255, 0});
    rims.setColorAt(1.00, QColor{255, 250, 255, 235});
    painter.fillRect(disc, rims);

    // The glass: a soft reflection high on the ball.
    QRadialGradient glass{QPointF{disc.center().x(), disc.top() + disc.height() * 0.3}, disc.width() * 0.45};
    glass.setColorAt(0.0, QColor{255, 255, 255, 70});
    glass.setColorAt(1.0, QColor{255, 255, 255, 0});
    painter.fillRect(disc, glass);
    painter.restore();
}

void paint_icon(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / 48.0, target.height() / 48.0);

    // The ruler, drawn level and turned to run from lower left to upper right.
    painter.save();
    painter.translate(24, 24);
    painter.rotate(-45);
    const QRectF ruler{-27, -5.5, 54, 11};
    painter.setPen(QPen{QColor{70, 70, 70}, 1.2});
    painter.setBrush(QColor{176, 176, 176});
    painter.drawRect(ruler);
    painter.setPen(QPen{QColor{50, 50, 50}, 1.0});
    for (int tick = 0; tick <= 10; ++tick) {
        const double x = ruler.left() + 3 + tick * 4.8;
        painter.drawLine(QPointF{x, ruler.top()}, QPointF{x, ruler.top() + (tick % 5 == 0 ? 6.0 : 3.5)});
    }
    painter.restore();

    // The set square across the ruler's upper end.
    QPainterPath square;
    square.moveTo(25, 3);
    square.lineTo(46, 3);
    square.lineTo(46, 24);
    square.closeSubpath();
    QPainterPath hole;
    hole.moveTo(34, 8);
    hole.lineTo(41.5, 8);
    hole.lineTo(41.5, 15.5);
    hole.closeSubpath();
    painter.setPen(QPen{QColor{0, 30, 140}, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin});
    painter.setBrush(QColor{40, 90, 230, 220});
    painter.drawPath(square.subtracted(hole));
    painter.restore();
}

QImage render_icon(int size, qreal device_pixel_ratio) {
    const int pixels = qRound(size * device_pixel_ratio);
    QImage image{pixels, pixels, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::transparent);
    QPainter painter{&image};
    paint_icon(painter, QRectF{0, 0, static_cast<qreal>(pixels), static_cast<qreal>(pixels)});
    painter.end();
    image.setDevicePixelRatio(device_pixel_ratio);
    return image;
}

QIcon make_icon() {
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(render_icon(size)));
    return icon;
}

} // namespace ui::artwork
