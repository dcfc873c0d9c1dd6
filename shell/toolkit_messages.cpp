/*
 * Installs a process-wide Qt message handler that prints each message with a fixed prefix, then
 * aborts if it was fatal.
 */
#include "shell/toolkit_messages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace shell {

namespace {

void with_prefix(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "tovrel: %s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void prefix_toolkit_messages() {
    qInstallMessageHandler(with_prefix);
}

} // namespace shell
