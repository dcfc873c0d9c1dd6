#include "ui/picture_button.h"

#include "ui/artwork.h"

#include <QPainter>

namespace ui {

PictureButton::PictureButton(const QString& picture_text, QColor face, QWidget* parent)
    : QAbstractButton{parent}, m_picture_text{picture_text}, m_face{face} {
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(picture_text);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.fillRect(rect(), m_face);
    // The picture is larger than the button and stands centred on it; pressed,
    // it sinks by a pixel.
    const QSizeF picture{artwork::kButtonPictureSize};
    QRectF target{QPointF{(width() - picture.width()) / 2, (height() - picture.height()) / 2}, picture};
    if (isDown())
        target.translate(1, 1);
    artwork::paint_button_picture(painter, target, m_picture_text);
}

} // namespace ui
