#pragma once

#include <cstdint>

class QWidget;

// A request for the focus that the window manager drops, asked once more when
// the focus moves soon after. GNOME Shell's overview, open while a second
// start asks, drops the request, and as it closes hands the focus back to the
// window that had it before.
namespace shell::x11 {

// Watches the window manager's active window for a short while after a
// request for the focus made with the time `asked_at`. When the focus goes to
// another window, and stays there a moment, before the request was granted,
// asks once more with the same time, which the window manager still weighs against whatever the person
// has done since: a window they chose keeps the focus. The watch ends then,
// once the game has the focus, or when the while is up.
void ask_again_if_the_focus_goes_elsewhere(QWidget& window, std::uint32_t asked_at);

} // namespace shell::x11
