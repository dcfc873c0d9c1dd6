#include "shell/come_forward_channel.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace shell::come_forward {

namespace {

// Second starts that find the running copy still starting wait in its queue.
constexpr int kBacklog = 16;

// The request's words without their newline.
constexpr QByteArrayView kWords{kRequest.data(), static_cast<qsizetype>(kRequest.size()) - 1};

} // namespace

QByteArray request(QByteArrayView activation_token) {
    if (!is_launch_id(activation_token))
        return QByteArray{kRequest.data(), static_cast<qsizetype>(kRequest.size())};
    return kWords.toByteArray() + ' ' + activation_token.toByteArray() + '\n';
}

std::optional<QByteArray> activation_token_of(QByteArrayView sent) {
    if (sent == QByteArrayView{kRequest})
        return QByteArray{};
    if (!sent.startsWith(kWords) || !sent.endsWith('\n') || sent.size() < kWords.size() + 2 ||
        sent[kWords.size()] != ' ')
        return std::nullopt;
    const QByteArrayView token = sent.sliced(kWords.size() + 1).chopped(1);
    if (!is_launch_id(token))
        return std::nullopt;
    return token.toByteArray();
}

bool may_become_request(QByteArrayView so_far) {
    if (so_far.size() <= kWords.size())
        return kWords.startsWith(so_far);
    if (!so_far.startsWith(kWords))
        return false;
    const QByteArrayView rest = so_far.sliced(kWords.size());
    if (rest == "\n")
        return true;
    if (rest[0] != ' ')
        return false;
    QByteArrayView token = rest.sliced(1);
    if (token.endsWith('\n'))
        token.chop(1);
    else if (token.isEmpty())
        return true;
    return is_launch_id(token);
}

namespace {

Address address_of(QByteArrayView name, bool anyones) {
    Address address;
    address.socket.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.socket.sun_path);
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    address.anyones = anyones;
    return address;
}

const char* path_of(const Address& address) {
    return address.socket.sun_path;
}

// Whatever stands at the channel's path in the private runtime directory is
// left from a copy that has ended, or put there by mistake: the lock's holder
// clears it. A directory goes only if it is empty.
bool clear_path(const Address& address) {
    struct stat status {};
    if (::lstat(path_of(address), &status) != 0)
        return errno == ENOENT;
    return (S_ISDIR(status.st_mode) ? ::rmdir(path_of(address)) : ::unlink(path_of(address))) == 0;
}

} // namespace

std::optional<Address> channel_file(const QString& directory) {
    const QByteArray path = QFile::encodeName(directory) + "/tovrel.channel";
    if (path.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
        return std::nullopt;
    return address_of(path + '\0', false);
}

Address abstract_name(const QString& directory) {
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(directory), QCryptographicHash::Sha256).toHex().left(32);
    // The leading zero byte puts the name in the abstract namespace.
    return address_of(QByteArray{1, '\0'} + "tovrel-" + digest, true);
}

bool peer_is_this_user(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

int listen_at(const Address& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    const auto bind_to_name = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) == 0;
    };
    bool bound = bind_to_name();
    if (!bound && errno == EADDRINUSE && !address.anyones && clear_path(address))
        bound = bind_to_name();
    if (!bound || ::listen(fd, kBacklog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

namespace {

// The answer as far as it has come: whole, still coming, or something else.
Answer judge_answer(const std::string& so_far) {
    if (so_far == kAnswer)
        return Answer::came_forward;
    return kAnswer.starts_with(so_far) ? Answer::unanswered : Answer::closed;
}

Answer wait_for_answer(int fd, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string so_far;
    for (;;) {
        std::array<char, kAnswer.size()> bytes{};
        const ssize_t got = ::read(fd, bytes.data(), kAnswer.size() - so_far.size());
        if (got > 0) {
            so_far.append(bytes.data(), static_cast<std::size_t>(got));
            if (const Answer answer = judge_answer(so_far); answer != Answer::unanswered)
                return answer;
            continue;
        }
        // The end, or a reset: the copy ended or turned the request down.
        if (got == 0 || errno != EAGAIN)
            return Answer::closed;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Answer::unanswered;
        pollfd readable{fd, POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left.count()) + 1);
    }
}

} // namespace

Answer ask_to_come_forward(const Address& address, QByteArrayView activation_token,
                           std::chrono::milliseconds patience) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Answer::absent;
    Answer answer = Answer::absent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) == 0) {
        // A listener of another user's is no copy of ours, and hears nothing.
        if (peer_is_this_user(fd)) {
            const QByteArray sent = request(activation_token);
            answer = Answer::closed;
            if (::send(fd, sent.constData(), static_cast<std::size_t>(sent.size()), MSG_NOSIGNAL) ==
                    sent.size() &&
                ::shutdown(fd, SHUT_WR) == 0)
                answer = wait_for_answer(fd, patience);
        }
    } else if (errno == EAGAIN && !address.anyones) {
        // The file's queue is full: a copy of ours, alive but not taking
        // connections now. Of a full queue at an abstract name nobody can
        // tell whose it is.
        answer = Answer::unanswered;
    }
    ::close(fd);
    return answer;
}

} // namespace shell::come_forward
