#include "shell/single_copy_lock.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

QString reason(int error) {
    if (error == ELOOP)
        return QStringLiteral("it is a symbolic link");
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

SingleCopyLock::~SingleCopyLock() {
    // The kernel releases the lock with the descriptor; the file stays, so no
    // copy ever removes a lock that another holds.
    if (m_fd >= 0)
        ::close(m_fd);
}

// Qt's runtime location is $XDG_RUNTIME_DIR, or a directory of its own that it
// creates mode 0700; it refuses one that another user owns or can write.
// Never /tmp itself, where anyone could hold the lock.
SingleCopyLock::Outcome SingleCopyLock::acquire() {
    m_directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_directory.isEmpty()) {
        m_error = QStringLiteral("no private runtime directory for the single-copy lock");
        return Outcome::failed;
    }
    m_path = QDir{m_directory}.filePath(QStringLiteral("tovrel.lock"));
    return lock_path();
}

// The file is only ever locked, never read or written, so whatever it holds
// (nothing, garbage, another program's lock) does not matter.
SingleCopyLock::Outcome SingleCopyLock::lock_path() {
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    const auto fail = [this](const QString& why) {
        m_error = QStringLiteral("cannot lock %1: %2").arg(m_path, why);
        return Outcome::failed;
    };
    if (fd < 0)
        return fail(reason(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        return fail(QStringLiteral("it is not a file of this user's"));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::already_running;
        return fail(reason(error));
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return Outcome::acquired;
}

bool SingleCopyLock::holds_file_at_path() const {
    struct stat held {};
    struct stat at_path {};
    return ::fstat(m_fd, &held) == 0 && ::lstat(QFile::encodeName(m_path).constData(), &at_path) == 0 &&
           held.st_dev == at_path.st_dev && held.st_ino == at_path.st_ino;
}

void SingleCopyLock::hold_against_removal(QObject& owner) {
    auto* watcher = new QFileSystemWatcher{QStringList{m_path}, &owner};
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, [this, watcher] {
        if (!holds_file_at_path()) {
            switch (lock_path()) {
            case Outcome::acquired:
                break;
            case Outcome::already_running:
                std::fprintf(stderr, "tovrel: %s was removed, and another copy has locked it since\n",
                             qPrintable(m_path));
                break;
            case Outcome::failed:
                std::fprintf(stderr, "tovrel: %s\n", qPrintable(m_error));
                break;
            }
        }
        if (!watcher->files().contains(m_path))
            watcher->addPath(m_path);
    });
}

} // namespace shell
