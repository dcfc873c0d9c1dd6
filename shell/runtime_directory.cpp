/*
 * Finds a folder private to the effective user by trying candidates in turn, and can then publish
 * the choice in the environment. Each candidate passes the same ownership and mode test before it
 * is returned, and an empty path means that it failed. The first two candidates must already
 * exist; the last two are created when missing.
 */
#include "shell/runtime_directory.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";

// The folder a path leads to, by any spelling or symbolic link; empty if none.
QByteArray real_path(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real{::realpath(path.constData(), nullptr), &std::free};
    return real ? QByteArray{real.get()} : QByteArray{};
}

bool is_private_folder(const QByteArray& path) {
    struct stat status {};
    // lstat() does not follow a final symbolic link, so a link fails the folder test. The mode
    // must match exactly: 0750 fails, and so does 0500.
    return !path.isEmpty() && ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & 0777) == 0700;
}

// Made where it is missing; of anyone else's, or open to them, nothing is used.
QByteArray private_folder(const QByteArray& path) {
    // A folder that already exists goes on to the check, since mkdir() leaves its owner and mode
    // as they were.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return is_private_folder(path) ? path : QByteArray{};
}

QByteArray user_name() {
    const passwd* entry = ::getpwuid(::geteuid());
    // A user without a passwd entry still gets a distinct name, such as "1000".
    return entry != nullptr ? QByteArray{entry->pw_name} : QByteArray::number(::geteuid());
}

QByteArray in_the_users_cache() {
    const QByteArray given = qgetenv("XDG_CACHE_HOME");
    // A relative or unset XDG_CACHE_HOME falls back to .cache in the home folder.
    const QByteArray cache = given.startsWith('/') ? given : QFile::encodeName(QDir::homePath()) + "/.cache";
    const QByteArray folder = cache + "/tovrel";
    if (!QDir{}.mkpath(QFile::decodeName(folder)))
        return {};
    // One per machine, should the home folder be shared between several.
    return private_folder(real_path(folder) + "/runtime-" + QSysInfo::machineHostName().toUtf8());
}

QByteArray find_private_runtime_directory() {
    if (const QByteArray given = qgetenv(kVariable); given.startsWith('/')) {
        // Resolved first, because the check would refuse a link to a good folder.
        if (QByteArray real = real_path(given); is_private_folder(real))
            return real;
    }
    if (QByteArray session = "/run/user/" + QByteArray::number(::geteuid()); is_private_folder(session))
        return session;
    const QByteArray temporary = real_path(QFile::encodeName(QDir::tempPath()));
    if (QByteArray own = private_folder(temporary + "/runtime-" + user_name()); !own.isEmpty())
        return own;
    return in_the_users_cache();
}

} // namespace

QString private_runtime_directory() {
    return QFile::decodeName(find_private_runtime_directory());
}

void keep_runtime_directory(const QString& directory) {
    if (!directory.isEmpty() && qgetenv(kVariable) != QFile::encodeName(directory))
        qputenv(kVariable, QFile::encodeName(directory));
}

} // namespace shell
