#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QTimer>

class QWidget;

namespace shell {

// Pressing on the window's own surface and moving the pointer moves the
// window, through the window manager's own move where the platform has one.
// Cells and buttons take their own presses and never start a drag.
class SurfaceDrag final : public QObject {
    Q_OBJECT

public:
    explicit SurfaceDrag(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While the window manager holds the move: the release it may never see.
    void cancel_move_once_let_go();

    enum class State { idle, pressed, handed_to_window_manager, moving_by_hand };

    QWidget& m_window;
    State m_state{State::idle};
    // Where the press was, as finely as the platform told it: at a higher
    // density a toolkit pixel holds several device pixels.
    QPointF m_pressed_at;
    QPoint m_grab_offset;
    QTimer m_release_watch;
};

} // namespace shell
