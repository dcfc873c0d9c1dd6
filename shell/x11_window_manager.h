#pragma once

#include <QByteArrayView>
#include <QPointF>
#include <cstdint>
#include <optional>

class QWidget;

// Requests to an X11 window manager that Qt has no call for. Each does
// nothing and answers false on any other platform.
namespace shell::x11 {

// Whether the game runs on X11, where these requests alone reach the window
// manager: Qt's own would trust a window manager that has died.
bool in_use();

// Keeps the window out of the taskbar and the pager. Call before the first
// show: Qt keeps these states when it adds its own.
bool skip_taskbar_and_pager(QWidget& window);

// Names the desktop entry the window belongs to (_KDE_NET_WM_DESKTOP_FILE),
// by which KWin finds the game's name and icon; others go by WM_CLASS.
bool name_desktop_entry(QWidget& window, QByteArrayView app_id);

// Cuts the window to the ellipse inscribed in its rectangle counted in
// device pixels, so that at a higher density its edge steps one device pixel
// at a time rather than one of the toolkit's pixels.
bool shape_to_oval_in_device_pixels(QWidget& window);

// Asks the window manager to raise the window and give it the focus
// (_NET_ACTIVE_WINDOW), as a program asking for its own window, with the
// server's time of now. That time, or nothing where no window manager takes
// the request.
std::optional<std::uint32_t> request_activation(QWidget& window);

// Asks again as an earlier request did, with its time: the window manager
// still weighs it against what the person has done since.
void repeat_activation_request(QWidget& window, std::uint32_t asked_at);

// Ends the startup notification a launcher began for a second start, which
// ends without a window of its own: the launcher stops showing that a program
// is starting. False where there is no X11, or no launch id.
bool end_startup(QWidget& window, QByteArrayView startup_id);

// Hands a move of the window to the window manager, anchored at the point
// where the pointer was pressed, so that the window follows the pointer's
// whole motion. False where no window manager
// offers the move.
bool start_move(QWidget& window, QPointF pressed_at);

// Ends a move handed to the window manager that has not ended by itself: when
// the button came up before the window manager took the pointer, it would
// otherwise follow the hovering pointer until the next click.
bool cancel_move(QWidget& window);

// Whether the pointer's first button is down now, as the X server has it.
bool left_button_down();

// Gives the window the keyboard, where no window manager takes requests to
// activate it: the window has been raised, and the person asked for it.
bool take_focus(QWidget& window);

} // namespace shell::x11
