#include "ui/picture_button.h"

#include "layout/designs.h"
#include "layout/oval_edge.h"
#include "ui/artwork.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace ui {

PictureButton::PictureButton(const QString& picture_text, QColor face, QWidget* parent)
    : QAbstractButton{parent}, m_picture_text{picture_text}, m_face{face} {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(picture_text);
}

void PictureButton::set_available(bool available) {
    if (available == m_available)
        return;
    m_available = available;
    setDown(false);
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event{this, changed};
    QAccessible::updateAccessibility(&event);
}

void PictureButton::press() {
    if (m_available)
        click();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    // Where a device pixel is smaller than the toolkit's, the oval is cut here
    // at full density, with a soft edge, inside the button's mask; at one
    // device pixel to one of the toolkit's the mask alone cuts it.
    if (layout::button_paints_its_oval(devicePixelRatioF())) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath oval;
        oval.addEllipse(QRectF{rect()});
        painter.setClipPath(oval);
    }
    painter.fillRect(rect(), m_face);
    // The picture is larger than the button and stands centred on it; pressed,
    // it sinks by a pixel.
    const QSizeF picture{artwork::kButtonPictureSize};
    QRectF target{QPointF{(width() - picture.width()) / 2, (height() - picture.height()) / 2}, picture};
    if (isDown())
        target.translate(1, 1);
    artwork::paint_button_picture(painter, target, m_picture_text);
    // Around the two characters, inside the oval the button is cut to.
    constexpr int in_x = layout::designs::kFocusInButtonX;
    constexpr int in_y = layout::designs::kFocusInButtonY;
    m_focus_mark.paint(painter, *this, rect().adjusted(in_x, in_y, -in_x, -in_y));
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    m_focus_mark.key_used();
    update();
    const bool pressing =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!m_available && pressing) {
        if (!event->isAutoRepeat())
            emit refused();
        event->accept();
        return;
    }
    // Space presses it as on any button; Enter too, at once.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// Unavailable, the mouse's presses pass through to the window, as a disabled
// button's do.
void PictureButton::mousePressEvent(QMouseEvent* event) {
    m_focus_mark.mouse_used();
    if (!m_available) {
        event->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_available) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    if (!m_available) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    m_focus_mark.focus_in(event->reason());
    QAbstractButton::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    m_focus_mark.focus_out();
    QAbstractButton::focusOutEvent(event);
}

} // namespace ui
