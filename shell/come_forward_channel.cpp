#include "shell/come_forward_channel.h"

#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace shell::come_forward {

namespace {

// Second starts that find the running copy still starting wait in its queue.
constexpr int kBacklog = 16;

// The request's words without their newline.
constexpr QByteArrayView kWords{kRequest.data(), static_cast<qsizetype>(kRequest.size()) - 1};

bool plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view{"-_.:+/=@"}.find(c) != std::string_view::npos;
}

} // namespace

bool is_plain_token(QByteArrayView token) {
    return !token.isEmpty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), plain);
}

QByteArray request(QByteArrayView activation_token) {
    if (!is_plain_token(activation_token))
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
    if (!is_plain_token(token))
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
    return is_plain_token(token);
}

Address channel_address(const QString& directory) {
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(directory), QCryptographicHash::Sha256).toHex().left(32);
    // The leading zero byte puts the name in the abstract namespace. The
    // directory is the user's own, so its path names the user too, in a
    // user namespace as outside it, where the user's number differs.
    const QByteArray name = QByteArray{1, '\0'} + "tovrel-" + digest;
    Address address;
    address.socket.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.socket.sun_path);
    address.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
    return address;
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
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) != 0 ||
        ::listen(fd, kBacklog) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

Answer ask_to_come_forward(const Address& address, QByteArrayView activation_token) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Answer::absent;
    Answer answer = Answer::absent;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.socket), address.length) == 0) {
        // A listener of another user's is no copy of ours, and hears nothing.
        if (peer_is_this_user(fd)) {
            const QByteArray sent = request(activation_token);
            answer = ::send(fd, sent.constData(), static_cast<std::size_t>(sent.size()), MSG_NOSIGNAL) ==
                             sent.size()
                         ? Answer::sent
                         : Answer::busy;
        }
    } else if (errno == EAGAIN) {
        // Its queue is full: alive, but not taking connections yet.
        answer = Answer::busy;
    }
    ::close(fd);
    return answer;
}

} // namespace shell::come_forward
