#include "shell/surface_drag.h"

#include "shell/wayland_compositor.h"
#include "shell/x11_press_point.h"
#include "shell/x11_window_manager.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>

namespace shell {

namespace {

// How often the button is looked at while the window manager moves the
// window: well within the time a hand takes to notice a window that follows.
constexpr std::chrono::milliseconds kReleaseWatchInterval{10};

} // namespace

SurfaceDrag::SurfaceDrag(QWidget& window) : m_window{window} {
    window.installEventFilter(this);
    x11::note_presses();
    wayland::watch_left_button();
    m_release_watch.setInterval(kReleaseWatchInterval);
    connect(&m_release_watch, &QTimer::timeout, this, &SurfaceDrag::cancel_move_once_let_go);
}

void SurfaceDrag::cancel_move_once_let_go() {
    if (x11::left_button_down())
        return;
    // The window manager's own move ended with the release it saw; one that
    // took the pointer after the release never sees it, and this ends it.
    m_release_watch.stop();
    x11::cancel_move(m_window);
}

bool SurfaceDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() != Qt::LeftButton)
            return false;
        m_state = State::pressed;
        m_pressed_at = press->globalPosition();
        // From the press's place within the window, as the server gave it:
        // the toolkit's idea of where the window stands goes stale when a
        // window manager dies in the middle of its move.
        m_grab_offset =
            press->position().toPoint() + m_window.geometry().topLeft() - m_window.frameGeometry().topLeft();
        // KWin on Wayland starts the move from wherever the pointer is when
        // it takes it, so on Wayland the move is handed over at the press,
        // before any motion could be lost; the compositor ends it when the
        // button comes up. A click already over moves nothing.
        if (wayland::in_use()) {
            if (wayland::left_button_released())
                m_state = State::idle;
            else if (m_window.windowHandle() != nullptr && m_window.windowHandle()->startSystemMove())
                m_state = State::handed_to_window_manager;
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (m_state != State::pressed && m_state != State::moving_by_hand)
            return false;
        if (m_state == State::pressed) {
            // The first motion hands the move to the window manager; where it
            // will not take it, the window follows the pointer by hand.
            QWindow* handle = m_window.windowHandle();
            const bool handed = x11::in_use() ? x11::start_move(m_window, m_pressed_at)
                                              : handle != nullptr && handle->startSystemMove();
            if (handed) {
                m_state = State::handed_to_window_manager;
                if (x11::in_use())
                    m_release_watch.start();
                return true;
            }
            m_state = State::moving_by_hand;
        }
        m_window.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grab_offset);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (m_state == State::idle)
            return false;
        // A release that reaches us came before the window manager took the
        // pointer: its move is called off, and the window goes where the
        // pointer let go of it.
        if (m_state == State::handed_to_window_manager && x11::cancel_move(m_window))
            m_window.move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_grab_offset);
        m_release_watch.stop();
        m_state = State::idle;
        return true;
    }
    default:
        return false;
    }
}

} // namespace shell
