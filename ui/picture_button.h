#pragma once

#include "ui/focus_mark.h"

#include <QAbstractButton>
#include <QColor>

namespace ui {

// A button that shows the middle of its picture on a plain face. Space or
// Enter presses it.
//
// Unavailable, it looks just the same and ignores presses, by the mouse, the
// keyboard or a screen reader, as a disabled button does; yet the Tab key
// still reaches it, so that a screen reader finds it and reads it as
// unavailable. A disabled widget would take no focus.
class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const QString& picture_text, QColor face, QWidget* parent);

    void set_available(bool available);
    bool is_available() const { return m_available; }
    // A press, unless the button is unavailable.
    void press();

signals:
    // A key pressed on the button while it is unavailable.
    void refused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString m_picture_text;
    QColor m_face;
    bool m_available{true};
    FocusMark m_focus_mark;
};

} // namespace ui
