#include "shell/single_copy_lock.h"

#include "shell/runtime_directory.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr int kRetryMs = 250;
constexpr int kRetries = 20;

QString reason(int error) {
    if (error == ELOOP)
        return QStringLiteral("it is a symbolic link");
    return QString::fromLocal8Bit(std::strerror(error));
}

// What stands at the path when it is not a file, in words.
QString what_is(mode_t mode) {
    if (S_ISDIR(mode))
        return reason(EISDIR);
    if (S_ISLNK(mode))
        return reason(ELOOP);
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket");
    return QStringLiteral("it is a device");
}

} // namespace

SingleCopyLock::~SingleCopyLock() {
    release();
}

// Never in a folder that another user may enter or write, where anyone could
// hold the lock.
SingleCopyLock::Outcome SingleCopyLock::acquire() {
    if (m_directory.isEmpty()) {
        m_directory = private_runtime_directory();
        if (m_directory.isEmpty()) {
            m_error = QStringLiteral("no private runtime directory for the single-copy lock");
            return Outcome::failed;
        }
        m_path = QDir{m_directory}.filePath(QStringLiteral("tovrel.lock"));
    }
    return lock_path();
}

// The file is only ever locked, never read or written, so whatever it holds
// (nothing, garbage, another program's lock) does not matter. Anything but a
// file is refused before it is opened: opening a named pipe would wait for a
// writer, and a device may act on being opened. The open itself never waits,
// should something else take the path meanwhile.
SingleCopyLock::Outcome SingleCopyLock::lock_path() {
    const QByteArray path = QFile::encodeName(m_path);
    const auto fail = [this](const QString& why) {
        m_error = QStringLiteral("cannot lock %1: %2").arg(m_path, why);
        return Outcome::failed;
    };
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return fail(what_is(status.st_mode));
    const int fd =
        ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
        return fail(reason(errno));
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        ::close(fd);
        return fail(S_ISREG(status.st_mode) ? QStringLiteral("it is not a file of this user's")
                                            : what_is(status.st_mode));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::held_elsewhere;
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

namespace {

bool same_file(const char* one, const char* other) {
    struct stat first {};
    struct stat second {};
    return ::stat(one, &first) == 0 && ::stat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

// The kernel lists each lock with its holder's process and the file's
// device and inode: "1: FLOCK ADVISORY WRITE 4242 08:01:1234 0 EOF".
bool SingleCopyLock::held_by_a_copy() const {
    struct stat lock {};
    if (::stat(QFile::encodeName(m_path).constData(), &lock) != 0)
        return false;
    const QByteArray file = QByteArray::number(major(lock.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(lock.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(static_cast<qulonglong>(lock.st_ino));
    QFile locks{QStringLiteral("/proc/locks")};
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file &&
            same_file(("/proc/" + fields[4] + "/exe").constData(), "/proc/self/exe"))
            return true;
    }
    return false;
}

// A watch may fire many times for one change; the player hears of it once.
void SingleCopyLock::say_once(const QString& what) {
    if (what == m_said)
        return;
    m_said = what;
    std::fprintf(stderr, "tovrel: %s\n", qPrintable(what));
}

// A second start that finds the file gone makes it afresh and holds it for
// the moment it takes to find this copy's channel and go: tried again a
// little later, for a while, before the player hears of it.
void SingleCopyLock::take_back(QObject& watch, int tries_left) {
    if (m_released || holds_file_at_path())
        return;
    switch (lock_path()) {
    case Outcome::acquired:
        m_said.clear();
        break;
    case Outcome::held_elsewhere:
        if (tries_left > 0)
            QTimer::singleShot(kRetryMs, &watch,
                               [this, &watch, tries_left] { take_back(watch, tries_left - 1); });
        else
            say_once(QStringLiteral("%1 was removed, and another program has locked it since").arg(m_path));
        break;
    case Outcome::failed:
        say_once(m_error);
        break;
    }
}

void SingleCopyLock::hold_against_removal(QObject& owner) {
    auto* watcher = new QFileSystemWatcher{QStringList{m_path}, &owner};
    QObject::connect(watcher, &QFileSystemWatcher::fileChanged, watcher, [this, watcher] {
        take_back(*watcher, kRetries);
        if (!watcher->files().contains(m_path))
            watcher->addPath(m_path);
    });
}

// The kernel releases the lock with the descriptor; the file stays, so no
// copy ever removes a lock that another holds.
void SingleCopyLock::release() {
    m_released = true;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

} // namespace shell
