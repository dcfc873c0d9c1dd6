#include "shell/wayland_compositor.h"

#include "plasma-shell-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"

#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace shell::wayland {

namespace {

wl_display* display() {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    return static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
}

// The window's surface, made now if it is not yet.
wl_surface* surface_of(QWidget& window) {
    window.winId();
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
        return nullptr;
    return static_cast<wl_surface*>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", handle));
}

struct Offer {
    const wl_interface* interface;
    std::uint32_t name{0};
    std::uint32_t version{0};
};

void on_global(void* data, wl_registry* /*registry*/, std::uint32_t name, const char* interface,
               std::uint32_t version) {
    auto* offer = static_cast<Offer*>(data);
    if (std::strcmp(interface, offer->interface->name) == 0) {
        offer->name = name;
        offer->version = version;
    }
}

void on_global_remove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

constexpr wl_registry_listener kRegistryListener{on_global, on_global_remove};

// Binds one of the compositor's globals, at most at `version`, or answers
// null where it offers none. The registry is read on a queue of our own, so
// that none of Qt's events is dispatched meanwhile; the global then moves to
// `home`, by default Qt's queue, which dispatches whatever it sends.
template <typename Global>
Global* bind(wl_display* display, const wl_interface& interface, std::uint32_t version,
             std::uint32_t& bound_version, wl_event_queue* home = nullptr) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    Offer offer{&interface};
    wl_registry_add_listener(registry, &kRegistryListener, &offer);
    wl_display_roundtrip_queue(display, queue);
    Global* global = nullptr;
    if (offer.name != 0) {
        bound_version = std::min(version, offer.version);
        global = static_cast<Global*>(wl_registry_bind(registry, offer.name, &interface, bound_version));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(global), home);
    }
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    wl_event_queue_destroy(queue);
    return global;
}

// The window's plasma surface, which holds its state for as long as it lives.
class PlasmaSurface final : public QObject {
public:
    PlasmaSurface(QWidget& window, org_kde_plasma_surface* surface) : QObject{&window}, m_surface{surface} {}
    ~PlasmaSurface() override { org_kde_plasma_surface_destroy(m_surface); }
    PlasmaSurface(const PlasmaSurface&) = delete;
    PlasmaSurface& operator=(const PlasmaSurface&) = delete;

private:
    org_kde_plasma_surface* m_surface;
};

// The left button as the compositor tells a pointer of our own, whose events
// wait on a queue of their own until asked for.
struct LeftButtonWatch {
    wl_event_queue* queue{nullptr};
    wl_pointer* pointer{nullptr};
    bool released{false};
};

LeftButtonWatch& left_button_watch() {
    static LeftButtonWatch kept;
    return kept;
}

constexpr std::uint32_t kLeftButton{0x110}; // BTN_LEFT

void on_button(void* /*data*/, wl_pointer* /*pointer*/, std::uint32_t /*serial*/, std::uint32_t /*time*/,
               std::uint32_t button, std::uint32_t state) {
    if (button == kLeftButton)
        left_button_watch().released = state == WL_POINTER_BUTTON_STATE_RELEASED;
}

void on_enter(void*, wl_pointer*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t) {}
void on_leave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void on_motion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void on_axis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}

// The pointer of a seat bound at version 1 sends these alone.
constexpr wl_pointer_listener kPointerListener{on_enter, on_leave, on_motion, on_button, on_axis,
                                               nullptr,  nullptr,  nullptr,   nullptr,   nullptr};

// The window's activation with a token, held until the compositor says it
// has shown the window's first frame: a frame callback that rides on that
// frame's commit. It ends with the window, if the frame never shows.
class FirstFrameActivation final : public QObject {
public:
    FirstFrameActivation(QWidget& window, wl_surface* surface, xdg_activation_v1* activation,
                         QByteArrayView token)
        : QObject{&window}, m_surface{surface}, m_activation{activation}, m_token{token.toByteArray()},
          m_callback{wl_surface_frame(surface)} {
        wl_callback_add_listener(m_callback, &kListener, this);
    }
    ~FirstFrameActivation() override {
        if (m_callback != nullptr)
            wl_callback_destroy(m_callback);
        xdg_activation_v1_destroy(m_activation);
    }
    FirstFrameActivation(const FirstFrameActivation&) = delete;
    FirstFrameActivation& operator=(const FirstFrameActivation&) = delete;

private:
    static void on_done(void* data, wl_callback* /*callback*/, std::uint32_t /*time*/) {
        auto* self = static_cast<FirstFrameActivation*>(data);
        wl_callback_destroy(self->m_callback);
        self->m_callback = nullptr;
        xdg_activation_v1_activate(self->m_activation, self->m_token.constData(), self->m_surface);
        wl_display_flush(display());
        self->deleteLater();
    }

    static constexpr wl_callback_listener kListener{on_done};

    wl_surface* m_surface;
    xdg_activation_v1* m_activation;
    QByteArray m_token;
    wl_callback* m_callback;
};

// What an activation needs: the window's surface and the compositor's
// activation interface, bound anew. Nothing where either is missing, or where
// there is no token to hand on.
struct Activation {
    wl_surface* surface;
    xdg_activation_v1* activation;
};

std::optional<Activation> bind_activation(QWidget& window, QByteArrayView token) {
    wl_display* connection = display();
    wl_surface* surface = connection != nullptr ? surface_of(window) : nullptr;
    if (surface == nullptr || token.isEmpty())
        return std::nullopt;
    std::uint32_t version = 0;
    auto* activation = bind<xdg_activation_v1>(connection, xdg_activation_v1_interface, 1, version);
    if (activation == nullptr)
        return std::nullopt;
    return Activation{surface, activation};
}

} // namespace

bool in_use() {
    return display() != nullptr;
}

bool skip_taskbar(QWidget& window) {
    wl_display* connection = display();
    wl_surface* surface = connection != nullptr ? surface_of(window) : nullptr;
    if (surface == nullptr)
        return false;
    std::uint32_t version = 0;
    auto* shell = bind<org_kde_plasma_shell>(connection, org_kde_plasma_shell_interface,
                                             ORG_KDE_PLASMA_SURFACE_SET_SKIP_TASKBAR_SINCE_VERSION, version);
    if (shell == nullptr)
        return false;
    const bool skipped = version >= ORG_KDE_PLASMA_SURFACE_SET_SKIP_TASKBAR_SINCE_VERSION;
    if (skipped) {
        org_kde_plasma_surface* plasma_surface = org_kde_plasma_shell_get_surface(shell, surface);
        org_kde_plasma_surface_set_skip_taskbar(plasma_surface, 1);
        new PlasmaSurface{window, plasma_surface};
    }
    org_kde_plasma_shell_destroy(shell);
    wl_display_flush(connection);
    return skipped;
}

bool activate(QWidget& window, QByteArrayView token) {
    const std::optional<Activation> bound = bind_activation(window, token);
    if (!bound)
        return false;
    xdg_activation_v1_activate(bound->activation, token.toByteArray().constData(), bound->surface);
    xdg_activation_v1_destroy(bound->activation);
    wl_display_flush(display());
    return true;
}

bool activate_once_shown(QWidget& window, QByteArrayView token) {
    const std::optional<Activation> bound = bind_activation(window, token);
    if (!bound)
        return false;
    new FirstFrameActivation{window, bound->surface, bound->activation, token};
    wl_display_flush(display());
    return true;
}

} // namespace shell::wayland

namespace shell::wayland {

void watch_left_button() {
    wl_display* connection = display();
    LeftButtonWatch& watch = left_button_watch();
    if (connection == nullptr || watch.queue != nullptr)
        return;
    watch.queue = wl_display_create_queue(connection);
    std::uint32_t version = 0;
    auto* seat = bind<wl_seat>(connection, wl_seat_interface, 1, version, watch.queue);
    if (seat == nullptr)
        return;
    watch.pointer = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(watch.pointer, &kPointerListener, nullptr);
    wl_display_flush(connection);
}

bool left_button_released() {
    LeftButtonWatch& watch = left_button_watch();
    if (watch.pointer == nullptr)
        return false;
    // A round trip takes in all the compositor sent before it, the press's
    // release among it if it came up already.
    wl_display_roundtrip_queue(display(), watch.queue);
    return watch.released;
}

} // namespace shell::wayland
