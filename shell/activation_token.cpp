#include "shell/activation_token.h"

#include <QtGlobal>

namespace shell {

QByteArray launchers_activation_token() {
    if (QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        return token;
    return qgetenv("DESKTOP_STARTUP_ID");
}

} // namespace shell
