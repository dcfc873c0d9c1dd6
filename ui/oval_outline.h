#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A grey oval outline drawn over its parent; clicks pass through it.
class OvalOutline final : public QWidget {
    Q_OBJECT

public:
    OvalOutline(QColor colour, int width_pixels, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width_pixels;
};

} // namespace ui
