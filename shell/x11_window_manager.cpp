#include "shell/x11_window_manager.h"

#include "shell/activation_token.h"
#include "shell/oval_region.h"
#include "shell/x11_connection.h"
#include "shell/x11_press_point.h"

#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace shell::x11 {

namespace {

// The window that `window`'s _NET_SUPPORTING_WM_CHECK names, or none.
xcb_window_t check_window_named_by(xcb_connection_t* c, xcb_window_t window) {
    const auto cookie =
        xcb_get_property(c, 0, window, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
    const ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(c, cookie, nullptr), &std::free};
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// A window manager that dies leaves its _NET_SUPPORTED behind: one runs only
// while the root names a window that still exists and names itself.
bool window_manager_running(xcb_connection_t* c) {
    const xcb_window_t check = check_window_named_by(c, root_of(c));
    return check != XCB_NONE && check_window_named_by(c, check) == check;
}

// Whether a running window manager lists `feature` in _NET_SUPPORTED.
bool supported(xcb_connection_t* c, xcb_atom_t feature) {
    if (!window_manager_running(c))
        return false;
    const auto cookie = xcb_get_property(c, 0, root_of(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024);
    const ReplyPtr<xcb_get_property_reply_t> reply{xcb_get_property_reply(c, cookie, nullptr), &std::free};
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// The window manager counts in device pixels; Qt keeps each screen's origin
// the same in both.
QPoint to_device_pixels(const QWidget& window, QPointF global) {
    const QScreen* screen = window.screen();
    const QPointF origin = screen->geometry().topLeft();
    return ((global - origin) * window.devicePixelRatioF() + origin).toPoint();
}

} // namespace

bool in_use() {
    return connection() != nullptr;
}

bool skip_taskbar_and_pager(QWidget& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    const std::array<xcb_atom_t, 2> states{atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                           atom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(c);
    return true;
}

bool name_desktop_entry(QWidget& window, QByteArrayView app_id) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom(c, "_KDE_NET_WM_DESKTOP_FILE"), atom(c, "UTF8_STRING"), 8,
                        static_cast<std::uint32_t>(app_id.size()), app_id.data());
    xcb_flush(c);
    return true;
}

bool shape_to_oval_in_device_pixels(QWidget& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    const QSize device_size = (QSizeF{window.size()} * window.devicePixelRatioF()).toSize();
    const QRegion oval = oval_region(QRect{QPoint{0, 0}, device_size});
    std::vector<xcb_rectangle_t> rectangles;
    for (const QRect& r : oval)
        rectangles.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                              static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         static_cast<xcb_window_t>(window.winId()), 0, 0,
                         static_cast<std::uint32_t>(rectangles.size()), rectangles.data());
    xcb_flush(c);
    return true;
}

namespace {

// The X server's time of now: the time stamp of a property change made for
// the purpose, on a window and a connection of our own, so that Qt's own
// event queue is left alone.
xcb_timestamp_t server_time() {
    xcb_connection_t* own = xcb_connect(qgetenv("DISPLAY").constData(), nullptr);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    if (xcb_connection_has_error(own) == 0) {
        const xcb_window_t probe = xcb_generate_id(own);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(own, XCB_COPY_FROM_PARENT, probe, root_of(own), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_change_property(own, XCB_PROP_MODE_APPEND, probe, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(own);
        while (xcb_generic_event_t* event = xcb_wait_for_event(own)) {
            const bool found = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
            if (found)
                time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            std::free(event);
            if (found)
                break;
        }
    }
    xcb_disconnect(own);
    return time;
}

// An EWMH request about `window`, sent to the root window where the window
// manager listens, and flushed.
void send_to_window_manager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type,
                            const std::array<std::uint32_t, 4>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(c, 0, root_of(c),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

} // namespace

std::optional<std::uint32_t> request_activation(QWidget& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return std::nullopt;
    const xcb_atom_t active_window = atom(c, "_NET_ACTIVE_WINDOW");
    if (!supported(c, active_window))
        return std::nullopt;

    // A window manager that guards against stolen focus weighs the request by
    // the time of the person's last action on the window: now, since they
    // have just started the game, or started it again. What Qt has queued,
    // the window's first map among it, goes out before we wait for the time.
    xcb_flush(c);
    const auto wid = static_cast<xcb_window_t>(window.winId());
    const xcb_timestamp_t now = server_time();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, wid, atom(c, "_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1,
                        &now);
    repeat_activation_request(window, now);
    return now;
}

void repeat_activation_request(QWidget& window, std::uint32_t asked_at) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return;
    // The source indication 1: an application, not a pager acting for the user.
    send_to_window_manager(c, static_cast<xcb_window_t>(window.winId()), atom(c, "_NET_ACTIVE_WINDOW"),
                           {1, asked_at, XCB_NONE, 0});
}

namespace {

// The window manager's move, as _NET_WM_MOVERESIZE asks for it.
constexpr std::uint32_t kMove = 8;
constexpr std::uint32_t kCancel = 11;

bool send_move_resize(QWidget& window, QPoint anchor, std::uint32_t action) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    const xcb_atom_t move_resize = atom(c, "_NET_WM_MOVERESIZE");
    if (!supported(c, move_resize))
        return false;

    // The window manager grabs the pointer itself.
    if (action == kMove)
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    send_to_window_manager(c, static_cast<xcb_window_t>(window.winId()), move_resize,
                           {static_cast<std::uint32_t>(anchor.x()), static_cast<std::uint32_t>(anchor.y()),
                            action, XCB_BUTTON_INDEX_1});
    return true;
}

} // namespace

bool start_move(QWidget& window, QPointF pressed_at) {
    const QPoint rounded = to_device_pixels(window, pressed_at);
    const int slack = static_cast<int>(std::ceil(window.devicePixelRatioF()));
    return send_move_resize(window, last_press_near(rounded, slack).value_or(rounded), kMove);
}

bool cancel_move(QWidget& window) {
    return send_move_resize(window, QPoint{}, kCancel);
}

bool left_button_down() {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    const ReplyPtr<xcb_query_pointer_reply_t> reply{
        xcb_query_pointer_reply(c, xcb_query_pointer(c, root_of(c)), nullptr), &std::free};
    return reply && (reply->mask & XCB_BUTTON_MASK_1) != 0;
}

bool end_startup(QWidget& window, QByteArrayView startup_id) {
    xcb_connection_t* c = connection();
    if (c == nullptr || !is_launch_id(startup_id))
        return false;
    // Startup notification's own messages: the text in pieces of 20 bytes,
    // ending in a nul, the first piece of a kind of its own.
    const QByteArray text = startup_removal_message(startup_id) + '\0';
    const xcb_atom_t first = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    constexpr qsizetype kPiece = 20;
    for (qsizetype at = 0; at < text.size(); at += kPiece) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 8;
        message.window = static_cast<xcb_window_t>(window.winId());
        message.type = at == 0 ? first : more;
        std::memcpy(message.data.data8, text.constData() + at,
                    static_cast<std::size_t>(std::min(kPiece, text.size() - at)));
        xcb_send_event(c, 0, root_of(c), XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(c);
    return true;
}

} // namespace shell::x11

namespace shell::x11 {

bool take_focus(QWidget& window) {
    xcb_connection_t* c = connection();
    if (c == nullptr)
        return false;
    // With the time of now: Qt would give the time of the last event it saw,
    // which the server refuses once another program has taken the focus since.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window.winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(c);
    return true;
}

} // namespace shell::x11
