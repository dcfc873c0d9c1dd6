#pragma once

#include "shell/activation_token.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

// The channel by which a second start asks the running copy to bring its
// window forward. It carries this one request and nothing else: the request's
// words, then, where the second start came from a launcher, the launcher's
// activation token after a space. The second start then closes its side for
// writing; the running copy answers once it has come forward, and closes.
//
// The running copy listens at two names. The first is a socket file beside
// the lock in the user's private runtime directory: only this user can reach
// or make it, by whatever path the directory is reached, from any network
// namespace. The second, a name in the kernel's abstract namespace, outlasts
// the removal of the file or of the whole directory under a copy that is
// stopped or busy; but any user may bind any such name, so it is heard only
// where the listener is found to be this user's, and never keeps a start
// from playing.
namespace shell::come_forward {

inline constexpr std::string_view kRequest = "tovrel: come forward\n";
// What the running copy answers once it has come forward.
inline constexpr std::string_view kAnswer = "tovrel: here\n";

// Tokens are launch ids as launchers write them (KWin's "kwin-12", mutter's
// UUIDs, GNOME's and KDE's X11 startup ids, which hold ';'): anything that is
// no launch id is no token. The channel only carries a token: it is never
// interpreted, and quoted wherever it is written.
inline constexpr qsizetype kLongestToken = kLongestLaunchId;
inline constexpr qsizetype kLongestRequest = static_cast<qsizetype>(kRequest.size()) + 1 + kLongestToken;

// The request to send; a token that is no launch id is left out.
QByteArray request(QByteArrayView activation_token);

// What a connection sent, whole: the activation token if it is the request
// (empty for one without a token), nothing if it is anything else.
std::optional<QByteArray> activation_token_of(QByteArrayView sent);

// Whether what a connection has sent so far can still become the request.
bool may_become_request(QByteArrayView so_far);

struct Address {
    sockaddr_un socket{};
    socklen_t length{};
    // A name in the abstract namespace, which anyone may hold.
    bool anyones{false};
};

// The socket file in the runtime directory; none where its path is too long.
std::optional<Address> channel_file(const QString& directory);
// The abstract name, one per runtime directory.
Address abstract_name(const QString& directory);

// Whether the process at the other end of a connected socket runs as this user.
bool peer_is_this_user(int fd);

// A socket listening at the address, or -1 with errno set. A socket file left
// by a copy that has ended, or anything else standing at its path, is put out
// of the way first: call only while holding the lock.
int listen_at(const Address& address);

enum class Answer {
    came_forward, // a copy of this user's answered: it has come forward
    unanswered,   // a copy of this user's listens, but has not answered in time
    closed,       // a copy of this user's closed without an answer: it is ending
    absent,       // nobody of this user's listens
};

// Asks whoever listens at the address, with the launcher's activation token
// if any and if plain, and waits at most `patience` for the answer.
Answer ask_to_come_forward(const Address& address, QByteArrayView activation_token,
                           std::chrono::milliseconds patience);

} // namespace shell::come_forward
