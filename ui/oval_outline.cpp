/*
 * Paints an antialiased, unfilled ellipse to the widget's bounds, or nothing while the drawn flag
 * is off; changing the flag schedules a repaint.
 */
#include "ui/oval_outline.h"

#include <QPainter>

namespace ui {

OvalOutline::OvalOutline(QColor colour, int width_pixels, QWidget* parent)
    : QWidget{parent}, m_colour{colour}, m_width_pixels{width_pixels} {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OvalOutline::set_drawn(bool drawn) {
    m_drawn = drawn;
    update();
}

void OvalOutline::paintEvent(QPaintEvent*) {
    if (!m_drawn)
        return;
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen{m_colour, static_cast<double>(m_width_pixels)});
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the ellipse, so where it touches the widget's edges the outer half is
    // clipped: a 4-pixel pen shows 2.
    painter.drawEllipse(QRectF{rect()});
}

} // namespace ui
