#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace shell {

// Launch ids are as long as this at most; anything longer is no launcher's.
inline constexpr qsizetype kLongestLaunchId = 256;

// Whether a launch id is one a launcher could have written: printable ASCII
// without a space, as long as kLongestLaunchId at most. Startup notification
// allows more, but asks that a space, '"' and '\' be quoted; a space is left
// out since the game's own channel to a running copy cannot carry one.
bool is_launch_id(QByteArrayView id);

// The token by which a launcher lets the program it starts take the focus:
// XDG_ACTIVATION_TOKEN, or DESKTOP_STARTUP_ID, the one that older GLib (as in
// Debian 12) sets alone. Empty where the start came from no such launcher, or
// where what it left there is no launch id.
QByteArray launchers_activation_token();

// The startup notification message that ends the launch `id` began, without
// its closing nul: the id quoted, with '"' and '\' escaped.
QByteArray startup_removal_message(QByteArrayView id);

} // namespace shell
