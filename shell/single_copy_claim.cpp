#include "shell/single_copy_claim.h"

#include "shell/come_forward_channel.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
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

using come_forward::Answer;

// Asks at the channel file, then at the abstract name, whichever hears.
Answer ask(const std::optional<come_forward::Address>& file, const come_forward::Address& name,
           QByteArrayView activation_token) {
    const Answer answer =
        file ? come_forward::ask_to_come_forward(*file, activation_token, kPatience) : Answer::absent;
    if (answer != Answer::absent)
        return answer;
    return come_forward::ask_to_come_forward(name, activation_token, kPatience);
}

} // namespace

SingleCopyClaim::~SingleCopyClaim() {
    release();
}

SingleCopyClaim::Outcome SingleCopyClaim::claim(QByteArrayView activation_token) {
    if (m_lock.acquire() == SingleCopyLock::Outcome::failed) {
        m_problem = m_lock.error();
        return Outcome::failed;
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // A copy that runs, even one whose lock file was taken away, answers;
        // one that is ending closes, and the claim is tried again.
        switch (ask(come_forward::channel_file(m_lock.directory()),
                    come_forward::abstract_name(m_lock.directory()), activation_token)) {
        case Answer::came_forward:
        case Answer::unanswered:
            m_lock.release();
            return Outcome::already_running;
        case Answer::closed:
        case Answer::absent:
            break;
        }
        if (m_lock.held()) {
            listen();
            return Outcome::claimed;
        }
        if (std::chrono::steady_clock::now() + kRetryPause >= deadline)
            break;
        std::this_thread::sleep_for(kRetryPause);
        if (m_lock.acquire() == SingleCopyLock::Outcome::failed) {
            m_problem = m_lock.error();
            return Outcome::failed;
        }
    }
    // The lock is in a folder of this user's alone: its holder is this user's,
    // and perhaps a copy that was stopped before it could listen.
    if (m_lock.held_by_a_copy()) {
        m_problem = QStringLiteral("Tovrel is already running, but does not answer");
        return Outcome::already_running;
    }
    m_problem = QStringLiteral("cannot lock %1: another program holds it").arg(m_lock.path());
    return Outcome::failed;
}

// The lock's holder makes the channel file, and takes the abstract name as
// well where no other user's program holds it: without either the game
// plays on, and only the file is missed.
void SingleCopyClaim::listen() {
    if (const auto file = come_forward::channel_file(m_lock.directory()); !file)
        m_problem = QStringLiteral("cannot listen for a second start: the path of %1 is too long")
                        .arg(m_lock.directory());
    else if (const int channel = come_forward::listen_at(*file); channel < 0)
        m_problem =
            QStringLiteral("cannot listen for a second start at %1: %2")
                .arg(QFile::decodeName(file->socket.sun_path), QString::fromLocal8Bit(std::strerror(errno)));
    else
        m_channels.push_back(channel);
    if (const int channel = come_forward::listen_at(come_forward::abstract_name(m_lock.directory()));
        channel >= 0)
        m_channels.push_back(channel);
}

std::vector<int> SingleCopyClaim::take_channels() {
    return std::exchange(m_channels, {});
}

// The channel goes first: a start that then finds the lock still held and
// nobody answering waits the moment it takes for the lock to go too.
void SingleCopyClaim::release() {
    for (const int channel : take_channels())
        ::close(channel);
    m_lock.release();
}

} // namespace shell
