/*
 * Remembers where on the root window a pointer button last went down, as the X server told it.
 * note_presses() installs a single filter that records each press, and last_press_near() answers
 * from that record only when it agrees with the caller's own point.
 */
#include "shell/x11_press_point.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace shell::x11 {

namespace {

// The pointer's presses come as XInput 2 events once the toolkit has asked
// for those, as core events otherwise.
class PressNotes final : public QAbstractNativeEventFilter {
public:
    explicit PressNotes(xcb_connection_t* c) {
        // The server hands out the extension's opcode at run time, so it must be asked for.
        // Without the extension it stays 0, and only core presses are noted.
        const auto cookie = xcb_query_extension(c, 15, "XInputExtension");
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply{
            xcb_query_extension_reply(c, cookie, nullptr), &std::free};
        if (reply && reply->present != 0)
            m_input_opcode = reply->major_opcode;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client; masked off, the rest compares with
        // the plain type codes.
        const std::uint8_t kind = event->response_type & 0x7F;
        if (kind == XCB_BUTTON_PRESS) {
            const auto* press = reinterpret_cast<const xcb_button_press_event_t*>(event);
            last = QPoint{press->root_x, press->root_y};
        } else if (kind == XCB_GE_GENERIC && m_input_opcode != 0) {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
            // Extensions share the generic event type, so both opcode and event type must match
            // before the cast below holds.
            if (generic->extension == m_input_opcode && generic->event_type == XCB_INPUT_BUTTON_PRESS) {
                const auto* press = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
                // Fixed point, 16 bits of fraction: whole pixels are what the server moves by.
                last = QPoint{press->root_x >> 16, press->root_y >> 16};
            }
        }
        // False lets the toolkit still handle the press.
        return false;
    }

    std::optional<QPoint> last;

private:
    std::uint8_t m_input_opcode{0};
};

std::unique_ptr<PressNotes>& notes() {
    static std::unique_ptr<PressNotes> kept;
    return kept;
}

} // namespace

// Needs the application object to exist. Calls after the first successful one change nothing.
void note_presses() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A platform may answer as X11 with no connection to a server behind it.
    if (x11 == nullptr || x11->connection() == nullptr || notes())
        return;
    notes() = std::make_unique<PressNotes>(x11->connection());
    qGuiApp->installNativeEventFilter(notes().get());
}

std::optional<QPoint> last_press_near(QPoint rounded, int slack) {
    if (!notes() || !notes()->last)
        return std::nullopt;
    const QPoint press = *notes()->last;
    // Slack is inclusive and counts per axis: with a slack of 1, a press at x 101 matches a
    // rounded 100, one at 102 does not.
    if (std::abs(press.x() - rounded.x()) > slack || std::abs(press.y() - rounded.y()) > slack)
        return std::nullopt;
    return press;
}

} // namespace shell::x11
