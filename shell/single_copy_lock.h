#pragma once

#include <QString>

class QObject;

namespace shell {

// One copy of the game per user. The lock lives in the user's private runtime
// directory and goes with the process however it ends, so nothing left behind
// by an earlier run can keep the game away.
class SingleCopyLock {
public:
    enum class Outcome { acquired, already_running, failed };

    SingleCopyLock() = default;
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Before any window exists.
    Outcome acquire();
    // Why acquire() failed, in one line naming the cause and the path.
    const QString& error() const { return m_error; }
    // The private directory the lock is in, for whatever else belongs beside it.
    const QString& directory() const { return m_directory; }

    // Once the event loop runs: should the lock file be removed while the game
    // runs, it is made again and held, so that no second copy can start.
    // The watch lasts as long as `owner`.
    void hold_against_removal(QObject& owner);

private:
    Outcome lock_path();
    bool holds_file_at_path() const;

    QString m_directory;
    QString m_path;
    QString m_error;
    int m_fd{-1};
};

} // namespace shell
