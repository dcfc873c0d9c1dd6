/*
 * Decides whether a control shows its focus ring, and draws it in two colours. The control's
 * focus, key and mouse events settle one flag, which paint checks together with the control's
 * actual focus before drawing.
 */
#include "ui/focus_mark.h"

#include "layout/designs.h"
#include "ui/colour.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {

void FocusMark::focus_in(Qt::FocusReason reason) {
    // Any other reason, the window becoming active again included, clears the flag until a key is
    // used.
    m_from_keyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void FocusMark::paint(QPainter& painter, const QWidget& control, const QRect& box) const {
    if (!m_from_keyboard || !control.hasFocus())
        return;
    const qreal ratio = control.devicePixelRatioF();
    const int width = std::max(1, static_cast<int>(std::lround(ratio)));
    const auto device = [ratio](int logical) { return static_cast<int>(std::lround(logical * ratio)); };
    // A QRect's right and bottom are inclusive, so the edge one past them is scaled and then
    // stepped back: at ratio 1.5, a box from 0 to 9 becomes 0 to 14.
    const QRect outer{QPoint{device(box.left()), device(box.top())},
                      QPoint{device(box.right() + 1) - 1, device(box.bottom() + 1) - 1}};

    painter.save();
    // From here on one unit is one device pixel.
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const auto ring = [&painter, width](const QRect& r, QColor colour) {
        painter.fillRect(QRect{r.left(), r.top(), r.width(), width}, colour);
        painter.fillRect(QRect{r.left(), r.bottom() - width + 1, r.width(), width}, colour);
        painter.fillRect(QRect{r.left(), r.top(), width, r.height()}, colour);
        painter.fillRect(QRect{r.right() - width + 1, r.top(), width, r.height()}, colour);
    };
    ring(outer, to_qcolor(layout::designs::kFocusOutside));
    ring(outer.adjusted(width, width, -width, -width), to_qcolor(layout::designs::kFocusInside));
    painter.restore();
}

} // namespace ui
