#include "shell/come_forward_listener.h"

#include "shell/come_forward_channel.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {

// A second start sends its request at once and waits for the answer; a
// connection that has not sent it whole is closed after this long.
constexpr int kPatienceMs = 1000;
// More connections than this at once are not from second starts.
constexpr int kMostOpen = 8;

} // namespace

ComeForwardListener::ComeForwardListener(std::function<bool(const QByteArray&)> come_forward)
    : m_come_forward{std::move(come_forward)} {}

ComeForwardListener::~ComeForwardListener() {
    close();
}

void ComeForwardListener::listen(int channel) {
    auto* notifier = new QSocketNotifier{channel, QSocketNotifier::Read, this};
    connect(notifier, &QSocketNotifier::activated, this, [this, channel] { accept_connections(channel); });
}

// Each socket goes with its notifier, the connections' patience with them; a
// connection already ended has closed its socket.
void ComeForwardListener::close() {
    for (QSocketNotifier* notifier : findChildren<QSocketNotifier*>()) {
        if (notifier->isEnabled())
            ::close(static_cast<int>(notifier->socket()));
        delete notifier;
    }
    m_open = 0;
}

void ComeForwardListener::accept_connections(int channel) {
    for (;;) {
        const int connection = ::accept4(channel, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // None left waiting, or one gone before it was taken.
        if (connection < 0)
            return;
        // A listener of another user's is no second start, and is closed unread.
        if (m_open >= kMostOpen || !come_forward::peer_is_this_user(connection)) {
            ::close(connection);
            continue;
        }
        take(connection);
    }
}

void ComeForwardListener::take(int connection) {
    ++m_open;
    auto* notifier = new QSocketNotifier{connection, QSocketNotifier::Read, this};
    const auto received = std::make_shared<QByteArray>();
    // Whatever it sent that was not the request is thrown away unread.
    const auto end = [this, notifier, connection] {
        if (!notifier->isEnabled())
            return;
        notifier->setEnabled(false);
        ::close(connection);
        --m_open;
        notifier->deleteLater();
    };
    connect(notifier, &QSocketNotifier::activated, this, [this, connection, received, end] {
        // One byte more than the longest request is read, to tell it from anything longer.
        std::array<char, 512> bytes{};
        const auto room = std::min(
            bytes.size(), static_cast<std::size_t>(come_forward::kLongestRequest + 1 - received->size()));
        const ssize_t got = ::read(connection, bytes.data(), room);
        if (got > 0) {
            received->append(bytes.data(), got);
            if (!come_forward::may_become_request(*received))
                end();
            return;
        }
        if (got < 0 && errno == EAGAIN)
            return;
        // The request is the whole of what a second start sends before it
        // closes its side; the answer tells it the game came forward.
        if (const auto activation_token = come_forward::activation_token_of(*received);
            got == 0 && activation_token && m_come_forward(*activation_token))
            ::send(connection, come_forward::kAnswer.data(), come_forward::kAnswer.size(),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
        end();
    });
    QTimer::singleShot(kPatienceMs, notifier, end);
}

} // namespace shell
