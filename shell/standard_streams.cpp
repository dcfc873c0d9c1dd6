#include "shell/standard_streams.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>

namespace shell {

void open_closed_standard_streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one.
        if (::open("/dev/null", O_RDWR) != fd)
            return;
    }
}

void ignore_broken_pipes() {
    ::signal(SIGPIPE, SIG_IGN);
}

} // namespace shell
