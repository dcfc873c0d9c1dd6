#include "shell/single_copy_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace shell {

// Qt's runtime location is $XDG_RUNTIME_DIR, or a directory of its own that it
// creates mode 0700; it refuses one that another user owns. Never /tmp itself,
// where anyone could hold the lock.
SingleCopyLock::Outcome SingleCopyLock::acquire() {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        return Outcome::no_private_directory;
    m_lock = std::make_unique<QLockFile>(QDir{directory}.filePath(QStringLiteral("tovrel.lock")));
    // A running copy holds its lock however long it runs; only a lock whose
    // process is gone counts as stale.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0) ? Outcome::acquired : Outcome::already_running;
}

} // namespace shell
