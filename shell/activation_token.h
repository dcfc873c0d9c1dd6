#pragma once

#include <QByteArray>

namespace shell {

// The token by which a launcher lets the program it starts take the focus:
// XDG_ACTIVATION_TOKEN, or DESKTOP_STARTUP_ID, the one that older GLib (as in
// Debian 12) sets alone. Empty where the start came from no such launcher.
QByteArray launchers_activation_token();

} // namespace shell
