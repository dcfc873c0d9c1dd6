#include "shell/wayland_compositor.h"

#include "shell/wayland_requests.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

namespace shell::wayland {

namespace {

// A request of the module, loaded at the first; null where the module is
// missing. The build and the install both put the module in lib/games/tovrel,
// a folder up from the game's own (games/, or app/ in the build).
template <typename Request>
Request* request(const char* name) {
    static QLibrary module{QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../lib/games/tovrel/wayland_requests.so")};
    return reinterpret_cast<Request*>(module.resolve(name));
}

} // namespace

bool in_use() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           native->nativeResourceForIntegration("wl_display") != nullptr;
}

bool skip_taskbar(QWidget& window) {
    if (!in_use())
        return false;
    auto* skip = request<decltype(tovrel_skip_taskbar)>("tovrel_skip_taskbar");
    return skip != nullptr && skip(window);
}

bool activate(QWidget& window, QByteArrayView token) {
    if (!in_use())
        return false;
    auto* activate_with = request<decltype(tovrel_activate)>("tovrel_activate");
    return activate_with != nullptr && activate_with(window, token);
}

} // namespace shell::wayland
