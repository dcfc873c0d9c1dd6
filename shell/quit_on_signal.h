#pragma once

class QWidget;

namespace shell {

// SIGTERM, SIGINT and SIGHUP close `window` as the quit button would, so the
// game ends through its ordinary path and releases its lock.
void close_on_termination_signals(QWidget& window);

} // namespace shell
