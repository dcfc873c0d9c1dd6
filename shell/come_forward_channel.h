#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

// The channel by which a second start asks the running copy to bring its
// window forward. It carries this one request and nothing else: the request's
// words, then, where the second start came from a launcher, the launcher's
// activation token after a space.
//
// Its name lives in the kernel's abstract namespace, not in the file system:
// no removal, of a file or of the whole runtime directory, can take it from
// a copy that is stopped or busy, and it goes with the process however that
// ends. So it is part of the single-copy claim beside the lock. Anyone may
// connect to such a name, so each end checks that the other is this user's.
namespace shell::come_forward {

inline constexpr std::string_view kRequest = "tovrel: come forward\n";

// Tokens are short words of plain characters (KWin's "kwin-12", mutter's
// UUIDs, X11 startup ids); anything longer or stranger is no token.
inline constexpr qsizetype kLongestToken = 256;
inline constexpr qsizetype kLongestRequest = static_cast<qsizetype>(kRequest.size()) + 1 + kLongestToken;

bool is_plain_token(QByteArrayView token);

// The request to send; a token that is not plain is left out.
QByteArray request(QByteArrayView activation_token);

// What a connection sent, whole: the activation token if it is the request
// (empty for one without a token), nothing if it is anything else.
std::optional<QByteArray> activation_token_of(QByteArrayView sent);

// Whether what a connection has sent so far can still become the request.
bool may_become_request(QByteArrayView so_far);

struct Address {
    sockaddr_un socket{};
    socklen_t length{};
};

// One name per runtime directory, of the same short length whatever its path.
Address channel_address(const QString& directory);

// Whether the process at the other end of a connected socket runs as this user.
bool peer_is_this_user(int fd);

// A socket listening at the name, or -1 with errno set (EADDRINUSE: some
// process holds the name).
int listen_at(const Address& address);

enum class Answer {
    sent,   // a copy of this user's listens, and has the request
    busy,   // a copy listens but takes no connection now
    absent, // nobody of this user's listens
};

// Asks whoever listens at the name, once, without blocking, with the
// launcher's activation token if any and if plain.
Answer ask_to_come_forward(const Address& address, QByteArrayView activation_token);

} // namespace shell::come_forward
