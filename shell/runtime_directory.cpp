#include "shell/runtime_directory.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace shell {

namespace {

constexpr const char* kVariable = "XDG_RUNTIME_DIR";

} // namespace

void forget_relative_runtime_directory() {
    const QByteArray given = qgetenv(kVariable);
    if (!given.isEmpty() && QDir::isRelativePath(QFile::decodeName(given)))
        qunsetenv(kVariable);
}

void keep_runtime_directory(const QString& directory) {
    if (!directory.isEmpty() && qgetenv(kVariable) != QFile::encodeName(directory))
        qputenv(kVariable, QFile::encodeName(directory));
}

} // namespace shell
