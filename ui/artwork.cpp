#include "ui/artwork.h"

#include "layout/designs.h"
#include "layout/layout.h"
#include "ui/colour.h"
#include "ui/fonts.h"
#include "ui/round_pen_outline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRawFont>
#include <QTransform>
#include <cmath>

namespace ui::artwork {

namespace {

namespace designs = layout::designs;

template <typename Gradient, typename Stops>
void set_stops(Gradient& gradient, const Stops& stops) {
    for (const designs::Stop& stop : stops)
        gradient.setColorAt(stop.at, to_qcolor(stop.colour));
}

// A colour fading evenly to nothing.
template <typename Gradient>
void fade_out(Gradient& gradient, designs::Rgba colour) {
    gradient.setColorAt(0.0, to_qcolor(colour));
    colour.alpha = 0;
    gradient.setColorAt(1.0, to_qcolor(colour));
}

// Scales a painter so that the design size maps onto `target`.
void map_design_onto(QPainter& painter, const QRectF& target, QSize design) {
    painter.translate(target.topLeft());
    painter.scale(target.width() / design.width(), target.height() / design.height());
}

void paint_glossy_ellipse(QPainter& painter, const QRectF& box) {
    namespace button = designs::button;
    QLinearGradient body{box.topLeft(), box.bottomLeft()};
    set_stops(body, button::kBody);
    painter.setPen(QPen{to_qcolor(button::kPen), button::kPenWidth});
    painter.setBrush(body);
    painter.drawEllipse(box);

    const QRectF sheen{box.left() + box.width() * button::kSheenLeft,
                       box.top() + box.height() * button::kSheenTop, box.width() * button::kSheenWidth,
                       box.height() * button::kSheenHeight};
    QLinearGradient shine{sheen.topLeft(), sheen.bottomLeft()};
    fade_out(shine, button::kSheenTopColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(sheen);

    QRadialGradient shadow{QPointF{box.center().x(), box.bottom()}, box.width() * button::kShadowRadius};
    fade_out(shadow, button::kShadowCentre);
    painter.save();
    QPainterPath clip;
    clip.addEllipse(box);
    painter.setClipPath(clip);
    painter.setBrush(shadow);
    painter.drawRect(QRectF{box.left(), box.top() + box.height() * button::kShadowFrom, box.width(),
                            box.height() * (1 - button::kShadowFrom)});
    painter.restore();
}

void paint_outlined_text(QPainter& painter, const QRectF& box, const QString& text) {
    namespace button = designs::button;
    // The letters are cut from the face at the result label's size, which the
    // window has loaded already, and scaled to their own: the face's outlines
    // are the same shape at any size, and no third size of it is loaded.
    const QFont font = regular_script_font(layout::kResultPointSize);
    QPainterPath unscaled;
    unscaled.addText(0, 0, font, text);
    const double scale = button::kLetterPixels / QRawFont::fromFont(font).pixelSize();
    QPainterPath path = QTransform::fromScale(scale, scale).map(unscaled);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    paint_round_pen_outline(painter, path, button::kOutlineWidth, to_qcolor(button::kOutline));
    painter.setPen(Qt::NoPen);
    painter.setBrush(to_qcolor(button::kLetters));
    painter.drawPath(path);
}

// A convex polygon with each edge moved outwards by `by` (inwards if
// negative), meeting in mitred corners, or outside cut square across as a
// bevelled pen's are.
QPolygonF moved_out(const QPolygonF& corners, double by, Qt::PenJoinStyle join) {
    const qsizetype count = corners.size();
    double twice_area = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& a = corners[i];
        const QPointF& b = corners[(i + 1) % count];
        twice_area += a.x() * b.y() - b.x() * a.y();
    }
    const double outwards = twice_area > 0 ? 1.0 : -1.0;
    const auto normal = [&](qsizetype i) {
        const QPointF along = corners[(i + 1) % count] - corners[i];
        return QPointF{along.y(), -along.x()} * (outwards / std::sqrt(QPointF::dotProduct(along, along)));
    };
    QPolygonF moved;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF before = normal((i + count - 1) % count);
        const QPointF after = normal(i);
        if (join == Qt::BevelJoin && by > 0)
            moved << corners[i] + before * by << corners[i] + after * by;
        else
            moved << corners[i] + (before + after) * (by / (1 + QPointF::dotProduct(before, after)));
    }
    return moved;
}

// A pen `width` wide with mitred or bevelled joins along a convex polygon's
// edges. A pen wider than a device pixel is filled as the band it lays
// rather than stroked: the toolkit's stroker would bring in its code and the
// maths library's, about 160 KB of memory at start. A thinner one is drawn by
// its thin-line rasterizer, which brings in nothing.
void draw_outline(QPainter& painter, const QPolygonF& corners, double width, Qt::PenJoinStyle join,
                  QColor colour) {
    if (width * std::sqrt(std::abs(painter.deviceTransform().determinant())) <= 1) {
        painter.setPen(QPen{colour, width, Qt::SolidLine, Qt::SquareCap, join});
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(corners);
        return;
    }
    QPainterPath band;
    band.addPolygon(moved_out(corners, width / 2, join));
    band.closeSubpath();
    band.addPolygon(moved_out(corners, -width / 2, join));
    band.closeSubpath();
    painter.fillPath(band, colour);
}

} // namespace

void paint_button_picture(QPainter& painter, const QRectF& target, const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    map_design_onto(painter, target, kButtonPictureSize);
    const QRectF design{QPointF{0, 0}, QSizeF{kButtonPictureSize}};
    painter.fillRect(design, to_qcolor(designs::kPictureGround));
    constexpr double inset = designs::button::kEllipseInset;
    paint_glossy_ellipse(painter, design.adjusted(inset, inset, -inset, -inset));
    paint_outlined_text(painter, design, text);
    painter.restore();
}

void paint_background_picture(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    map_design_onto(painter, target, kBackgroundPictureSize);
    namespace background = designs::background;
    const QRectF design{QPointF{0, 0}, QSizeF{kBackgroundPictureSize}};
    painter.fillRect(design, to_qcolor(designs::kPictureGround));

    constexpr double inset = background::kDiscInset;
    const QRectF disc = design.adjusted(inset, inset, -inset, -inset);
    QPainterPath clip;
    clip.addEllipse(disc);
    painter.setClipPath(clip);

    QLinearGradient bands{disc.topLeft(), disc.topRight()};
    set_stops(bands, background::kBands);
    painter.fillRect(disc, bands);

    QLinearGradient rims{disc.topLeft(), disc.bottomLeft()};
    set_stops(rims, background::kRims);
    painter.fillRect(disc, rims);

    QRadialGradient glass{QPointF{disc.center().x(), disc.top() + disc.height() * background::kGlassDown},
                          disc.width() * background::kGlassRadius};
    fade_out(glass, background::kGlassCentre);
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
    // An eighth of a turn anticlockwise, written out: rotate() would bring in
    // the maths library's sine and cosine, about 100 KB of memory at start.
    painter.setTransform(QTransform{M_SQRT1_2, -M_SQRT1_2, M_SQRT1_2, M_SQRT1_2, 0, 0}, true);
    const QRectF ruler{-27, -5.5, 54, 11};
    painter.fillRect(ruler, QColor{176, 176, 176});
    draw_outline(painter, {{ruler.topLeft(), ruler.topRight(), ruler.bottomRight(), ruler.bottomLeft()}}, 1.2,
                 Qt::BevelJoin, QColor{70, 70, 70});
    painter.setPen(QPen{QColor{50, 50, 50}, 1.0});
    for (int tick = 0; tick <= 10; ++tick) {
        const double x = ruler.left() + 3 + tick * 4.8;
        painter.drawLine(QPointF{x, ruler.top()}, QPointF{x, ruler.top() + (tick % 5 == 0 ? 6.0 : 3.5)});
    }
    painter.restore();

    // The set square across the ruler's upper end.
    const QPolygonF square{{QPointF{25, 3}, QPointF{46, 3}, QPointF{46, 24}}};
    const QPolygonF hole{{QPointF{34, 8}, QPointF{41.5, 8}, QPointF{41.5, 15.5}}};
    QPainterPath body;
    body.addPolygon(square);
    body.closeSubpath();
    QPainterPath cut;
    cut.addPolygon(hole);
    cut.closeSubpath();
    painter.fillPath(body.subtracted(cut), QColor{40, 90, 230, 220});
    draw_outline(painter, square, 1.4, Qt::MiterJoin, QColor{0, 30, 140});
    draw_outline(painter, hole, 1.4, Qt::MiterJoin, QColor{0, 30, 140});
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
