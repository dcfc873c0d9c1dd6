/*
 * Looks up the toolkit's X connection, the root window and atoms by name.
 */
#include "shell/x11_connection.h"

#include <QGuiApplication>
#include <cstring>

namespace shell::x11 {

xcb_connection_t* connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Waits for the server's answer. The 0 has the server create a name it doesn't know yet; a failed
// request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply{xcb_intern_atom_reply(c, cookie, nullptr), &std::free};
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t root_of(xcb_connection_t* c) {
    // The root of the first screen listed.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

} // namespace shell::x11
