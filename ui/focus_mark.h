#pragma once

#include <QRect>
#include <Qt>

class QPainter;
class QWidget;

namespace ui {

// The mark of the keyboard's focus on a control: shown only while the focus
// came by the keyboard (Tab, Shift+Tab, an arrow) or a key was used on the
// control, so that the look with the mouse stays unchanged. The control calls
// it from its own event handlers and paints it last.
class FocusMark {
public:
    void focus_in(Qt::FocusReason reason);
    void focus_out() { m_from_keyboard = false; }
    void key_used() { m_from_keyboard = true; }
    void mouse_used() { m_from_keyboard = false; }

    // The focus ring, drawn in whole device pixels around `box` (in the
    // control's own pixels) so that it is crisp at every scale.
    void paint(QPainter& painter, const QWidget& control, const QRect& box) const;

private:
    bool m_from_keyboard{false};
};

} // namespace ui
