#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ui {

// A button that shows the middle of its picture on a plain face. Disabled it
// looks just the same, and ignores clicks.
class PictureButton final : public QAbstractButton {
    Q_OBJECT

public:
    PictureButton(const QString& picture_text, QColor face, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picture_text;
    QColor m_face;
};

} // namespace ui
