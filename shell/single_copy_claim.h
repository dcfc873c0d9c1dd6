#pragma once

#include "shell/single_copy_lock.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace shell {

// One copy of the game per user and runtime directory, claimed before any
// window exists by the lock file together with the channel on which the
// running copy listens for second starts. A removed file takes nothing from a
// copy that is stopped or busy, since its channel still answers at the
// abstract name, and no other user's program at that name keeps a start that
// holds the lock from playing. A copy that is ending lets go of both first,
// and a start that finds it ending claims the game anew.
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
    // Why the claim failed, why it was made without its channel file, or why
    // the running copy was not asked to come forward, in one line.
    const QString& problem() const { return m_problem; }

    SingleCopyLock& lock() { return m_lock; }
    // The listening channels, for the listener to take; none once taken.
    std::vector<int> take_channels();

    // Lets go of both, before the slow part of ending.
    void release();

private:
    void listen();

    SingleCopyLock m_lock;
    QString m_problem;
    std::vector<int> m_channels;
};

} // namespace shell
