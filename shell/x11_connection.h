#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

// The toolkit's own connection to the X server, and what every request to the
// window manager looks up on it.
namespace shell::x11 {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Null on any platform but X11.
xcb_connection_t* connection();

xcb_atom_t atom(xcb_connection_t* c, const char* name);

xcb_window_t root_of(xcb_connection_t* c);

} // namespace shell::x11
