#pragma once

#include <QString>

class QObject;

namespace shell {

// The lock file of the single-copy claim. The lock lives in the user's
// private runtime directory and goes with the process however it ends, so
// nothing left behind by an earlier run can keep the game away.
class SingleCopyLock {
public:
    enum class Outcome { acquired, held_elsewhere, failed };

    SingleCopyLock() = default;
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Before any window exists; may be tried again while held elsewhere.
    Outcome acquire();
    bool held() const { return m_fd >= 0; }
    // Why acquire() failed, in one line naming the cause and the path.
    const QString& error() const { return m_error; }
    const QString& path() const { return m_path; }
    // The private directory the lock is in, for whatever else belongs beside it.
    const QString& directory() const { return m_directory; }

    // Whether the lock is held elsewhere by a process running this program:
    // a copy of the game, even one that cannot answer.
    bool held_by_a_copy() const;

    // Once the event loop runs: should the lock file be removed while the game
    // runs, it is made again and held. The watch lasts as long as `owner`.
    void hold_against_removal(QObject& owner);

    // Lets go for good, as the game ends.
    void release();

private:
    Outcome lock_path();
    bool holds_file_at_path() const;
    void take_back(QObject& watch, int tries_left);
    void say_once(const QString& what);

    QString m_directory;
    QString m_path;
    QString m_error;
    QString m_said;
    int m_fd{-1};
    bool m_released{false};
};

} // namespace shell
