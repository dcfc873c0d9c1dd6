#pragma once

#include <QString>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>

// The channel by which a second start asks the running copy to bring its
// window forward. It carries this one request and nothing else.
//
// Its name lives in the kernel's abstract namespace, not in the file system:
// no removal, of a file or of the whole runtime directory, can take it from
// a copy that is stopped or busy, and it goes with the process however that
// ends. So it is part of the single-copy claim beside the lock. Anyone may
// connect to such a name, so each end checks that the other is this user's.
namespace shell::come_forward {

inline constexpr std::string_view kRequest = "tovrel: come forward\n";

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

// Asks whoever listens at the name, once, without blocking.
Answer ask_to_come_forward(const Address& address);

} // namespace shell::come_forward
