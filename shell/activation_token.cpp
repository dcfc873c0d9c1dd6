/*
 * Takes a launch id from the environment if it passes is_launch_id, and quotes ids for the removal
 * message.
 */
#include "shell/activation_token.h"

#include <QtGlobal>
#include <algorithm>

namespace shell {

bool is_launch_id(QByteArrayView id) {
    return !id.isEmpty() && id.size() <= kLongestLaunchId &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c <= '~'; });
}

QByteArray launchers_activation_token() {
    QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    // Only an unset or empty first variable leads to the second; an unfit value in it gives an
    // empty token.
    if (token.isEmpty())
        token = qgetenv("DESKTOP_STARTUP_ID");
    return is_launch_id(token) ? token : QByteArray{};
}

QByteArray startup_removal_message(QByteArrayView id) {
    QByteArray message{"remove: ID=\""};
    for (const char c : id) {
        if (c == '"' || c == '\\')
            message += '\\';
        message += c;
    }
    return message + '"';
}

} // namespace shell
