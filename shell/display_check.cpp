/*
 * Holds back Qt's messages while a DisplayCheck lives. A fatal message ends the process inside the
 * handler, with a reason picked from those held; otherwise the destructor puts the earlier handler
 * back and replays them in order. The list is a function's static because Qt's handler is a plain
 * function pointer that carries no object. The platform name is tested separately, once the
 * application exists.
 */
#include "shell/display_check.h"

#include <QGuiApplication>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace shell {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// Made on first use, so that no constructor of ours runs before main().
std::vector<HeldMessage>& held_messages() {
    static std::vector<HeldMessage> held;
    return held;
}

// The platform's own complaint says best what went wrong ("could not connect
// to display :1"); Qt's closing fatal message only suggests reinstalling.
void hold_or_exit(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages().push_back({type, context.category != nullptr ? context.category : "", message});
        return;
    }
    QString reason = QStringLiteral("no display to show it on");
    for (const auto& held : held_messages()) {
        // Searching backwards from position 0 matches only a prefix: "qt.qpa.xcb" counts,
        // "my.qt.qpa" does not. The earliest match wins.
        if (held.category.rfind("qt.qpa", 0) == 0) {
            reason = held.text;
            break;
        }
    }
    std::fprintf(stderr, "tovrel: cannot open a window: %s\n",
                 qPrintable(reason.section(QLatin1Char('\n'), 0, 0)));
    std::exit(EXIT_FAILURE);
}

} // namespace

DisplayCheck::DisplayCheck() : m_previous{qInstallMessageHandler(hold_or_exit)} {}

DisplayCheck::~DisplayCheck() {
    // Restored before the replay, so that a message logged meanwhile cannot be appended to the
    // list being walked.
    qInstallMessageHandler(m_previous);
    for (const auto& held : held_messages()) {
        const QMessageLogContext context{nullptr, 0, nullptr, held.category.c_str()};
        m_previous(held.type, context, held.text);
    }
    held_messages().clear();
}

QString unseen_platform() {
    const QString platform = QGuiApplication::platformName();
    constexpr std::array unseen{"offscreen", "minimal", "minimalegl", "vnc"};
    for (const char* name : unseen) {
        // The whole name is compared, so "minimalegl" needs its own entry beside "minimal".
        if (platform == QLatin1String{name})
            return QStringLiteral(
                       "cannot open a window: the %1 platform shows it on no screen of this desktop")
                .arg(platform);
    }
    return {};
}

} // namespace shell
