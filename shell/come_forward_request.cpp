#include "shell/come_forward_request.h"

#include "shell/come_forward_channel.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace shell {

namespace {

using namespace std::chrono_literals;

// Long enough for a copy that holds the lock but is still building its window;
// short enough that a channel nobody answers never holds up a start.
constexpr auto kPatience = 500ms;
constexpr auto kRetryPause = 50ms;

enum class Attempt { sent, again, give_up };

// Never blocks: a listener that does not accept, or a full socket, is given up on.
Attempt try_once(const sockaddr_un& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Attempt::give_up;
    Attempt outcome = Attempt::give_up;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const auto request = come_forward::kRequest;
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()))
            outcome = Attempt::sent;
    } else if (errno == ENOENT || errno == ECONNREFUSED || errno == EAGAIN) {
        // Not listening yet, or a file left from an earlier run that the
        // running copy will replace when it gets that far.
        outcome = Attempt::again;
    }
    ::close(fd);
    return outcome;
}

} // namespace

void ask_running_copy_to_come_forward(const QString& directory) {
    const QByteArray path = QFile::encodeName(come_forward::channel_path(directory));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (try_once(address) == Attempt::again && std::chrono::steady_clock::now() + kRetryPause < deadline)
        std::this_thread::sleep_for(kRetryPause);
}

} // namespace shell
