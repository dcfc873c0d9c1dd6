#include "shell/single_copy_claim.h"

#include "shell/come_forward_channel.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace shell {

namespace {

using namespace std::chrono_literals;

// Long enough for a copy that has just taken the lock to listen, and for
// one that is ending to let go of the lock after its channel; short enough
// that nothing answering never holds up a start.
constexpr auto kPatience = 500ms;
constexpr auto kRetryPause = 20ms;

} // namespace

SingleCopyClaim::~SingleCopyClaim() {
    release();
}

SingleCopyClaim::Outcome SingleCopyClaim::claim(QByteArrayView activation_token) {
    if (m_lock.acquire() == SingleCopyLock::Outcome::failed) {
        m_problem = m_lock.error();
        return Outcome::failed;
    }
    const come_forward::Address address = come_forward::channel_address(m_lock.directory());
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    bool busy = false;
    int listen_error = 0;
    for (;;) {
        if (m_lock.held()) {
            m_channel = come_forward::listen_at(address);
            if (m_channel >= 0)
                return Outcome::claimed;
            listen_error = errno;
        }
        // The lock elsewhere, or the name: a copy that runs, or one starting or ending.
        switch (come_forward::ask_to_come_forward(address, activation_token)) {
        case come_forward::Answer::sent:
            return Outcome::already_running;
        case come_forward::Answer::busy:
            busy = true;
            break;
        case come_forward::Answer::absent:
            break;
        }
        if (std::chrono::steady_clock::now() + kRetryPause >= deadline)
            break;
        std::this_thread::sleep_for(kRetryPause);
        if (!m_lock.held() && m_lock.acquire() == SingleCopyLock::Outcome::failed) {
            m_problem = m_lock.error();
            return Outcome::failed;
        }
    }
    if (busy)
        return Outcome::already_running;
    if (!m_lock.held()) {
        m_problem = QStringLiteral("cannot lock %1: another program holds it").arg(m_lock.path());
        return Outcome::failed;
    }
    // The game plays on with the lock alone.
    m_problem =
        listen_error == EADDRINUSE
            ? QStringLiteral("another user's program holds the name of the channel for a second start")
            : QStringLiteral("cannot listen for a second start: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(listen_error)));
    return Outcome::claimed;
}

int SingleCopyClaim::take_channel() {
    const int channel = m_channel;
    m_channel = -1;
    return channel;
}

// The channel goes first: a start that then finds the lock still held and
// nobody answering waits the moment it takes for the lock to go too.
void SingleCopyClaim::release() {
    if (m_channel >= 0)
        ::close(m_channel);
    m_channel = -1;
    m_lock.release();
}

} // namespace shell
