#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A grey oval outline drawn over its parent; clicks pass through it. It is
// put out of sight by not drawing it rather than by hiding the widget, which
// would tell a screen reader each time.
class OvalOutline final : public QWidget {
    Q_OBJECT

public:
    OvalOutline(QColor colour, int width_pixels, QWidget* parent);

    void set_drawn(bool drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width_pixels;
    bool m_drawn{true};
};

} // namespace ui
