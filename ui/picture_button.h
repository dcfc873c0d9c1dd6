#pragma once

#include "ui/focus_mark.h"

#include <QAbstractButton>
#include <QColor>

namespace ui {

// A button that shows the middle of its picture on a plain face. Disabled it
// looks just the same, and ignores clicks. Space or Enter presses it.
class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const QString& picture_text, QColor face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_picture_text;
    QColor m_face;
    FocusMark m_focus_mark;
};

} // namespace ui
