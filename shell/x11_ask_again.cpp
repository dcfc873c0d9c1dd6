#include "shell/x11_ask_again.h"

#include "shell/x11_connection.h"
#include "shell/x11_window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace shell::x11 {

namespace {

// The overview was seen to hand the focus back within a tenth of a second of
// the request; a busy machine may take many times that. Anything later is
// the person's own doing.
constexpr std::chrono::milliseconds kWatchFor{2000};
// The closing overview was seen to hand the focus back twice, 5 ms apart: a
// request between the two lost the focus again at once. Asked once the
// focus has stayed put this long.
constexpr std::chrono::milliseconds kSettledAfter{150};

xcb_window_t active_window(xcb_connection_t* c, xcb_atom_t active) {
    const auto cookie = xcb_get_property(c, 0, root_of(c), active, XCB_ATOM_WINDOW, 0, 1);
    const ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(c, cookie, nullptr), &std::free};
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// The root tells of each change of the active window only to a connection
// that asked for its property changes; the toolkit's may not have.
void hear_root_property_changes(xcb_connection_t* c) {
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_of(c)), nullptr), &std::free};
    if (!attributes || (attributes->your_event_mask & XCB_EVENT_MASK_PROPERTY_CHANGE) != 0)
        return;
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, root_of(c), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

class FocusWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    FocusWatch(QWidget& window, xcb_connection_t* c, xcb_atom_t active, std::uint32_t asked_at)
        : QObject{&window}, m_window{window}, m_connection{c}, m_active{active}, m_asked_at{asked_at} {
        qGuiApp->installNativeEventFilter(this);
        QTimer::singleShot(kWatchFor, this, &FocusWatch::end);
        m_settled.setSingleShot(true);
        m_settled.setInterval(kSettledAfter);
        connect(&m_settled, &QTimer::timeout, this, &FocusWatch::ask_again);
    }

    ~FocusWatch() override { qGuiApp->removeNativeEventFilter(this); }

    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (m_ended || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (change->window != root_of(m_connection) || change->atom != m_active)
            return false;
        const xcb_window_t now_active = active_window(m_connection, m_active);
        // No window while the overview shows: the focus has gone nowhere yet.
        if (now_active == XCB_NONE)
            return false;
        if (now_active == static_cast<xcb_window_t>(m_window.winId()))
            end();
        else
            m_settled.start();
        return false;
    }

    void end() {
        m_ended = true;
        m_settled.stop();
        deleteLater();
    }

private:
    void ask_again() {
        repeat_activation_request(m_window, m_asked_at);
        end();
    }

    QWidget& m_window;
    xcb_connection_t* m_connection;
    xcb_atom_t m_active;
    std::uint32_t m_asked_at;
    QTimer m_settled;
    bool m_ended{false};
};

// One watch at a time: a later request's time stands for the person's
// latest start.
QPointer<FocusWatch>& current_watch() {
    static QPointer<FocusWatch> watch;
    return watch;
}

} // namespace

void ask_again_if_the_focus_goes_elsewhere(QWidget& window, std::uint32_t asked_at) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return;
    if (current_watch())
        current_watch()->end();
    const xcb_atom_t active = atom(c, "_NET_ACTIVE_WINDOW");
    hear_root_property_changes(c);
    // Already granted, or the game had the focus all along: nothing to ask again.
    if (active_window(c, active) == static_cast<xcb_window_t>(window.winId()))
        return;
    current_watch() = new FocusWatch{window, c, active, asked_at};
}

} // namespace shell::x11
