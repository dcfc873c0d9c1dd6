#pragma once

#include "shell/single_copy_lock.h"

#include <QByteArrayView>
#include <QString>

namespace shell {

// One copy of the game per user and runtime directory, claimed before any
// window exists by two things together: the lock file, and the name of the
// channel on which the running copy listens for second starts. A removed
// file takes nothing from a copy that is stopped or busy, since the name
// stays with it; a copy that is ending lets go of both first, so a start
// right after it finds the claim free.
class SingleCopyClaim {
public:
    enum class Outcome { claimed, already_running, failed };

    SingleCopyClaim() = default;
    ~SingleCopyClaim();
    SingleCopyClaim(const SingleCopyClaim&) = delete;
    SingleCopyClaim& operator=(const SingleCopyClaim&) = delete;

    // A second start has asked the running copy to come forward, with the
    // launcher's activation token if any, when this answers already_running.
    Outcome claim(QByteArrayView activation_token);
    // Why the claim failed, or why it was made without a channel, in one line.
    const QString& problem() const { return m_problem; }

    SingleCopyLock& lock() { return m_lock; }
    // The listening channel, for its listener to take; -1 once taken or if none.
    int take_channel();

    // Lets go of both, before the slow part of ending.
    void release();

private:
    SingleCopyLock m_lock;
    QString m_problem;
    int m_channel{-1};
};

} // namespace shell
