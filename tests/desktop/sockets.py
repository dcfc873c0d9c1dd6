"""The sockets a process listens on, as the kernel lists them."""

import os


def listening_names(pid):
    """The names of the Unix sockets that process `pid` listens on; an abstract one starts with "@"."""
    inodes = set()
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            link = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        if link.startswith("socket:["):
            inodes.add(link[len("socket:["):-1])
    with open("/proc/net/unix") as table:
        next(table)
        # The flag 0x10000 marks a listening socket.
        return [fields[7] for fields in (line.split() for line in table)
                if len(fields) == 8 and fields[6] in inodes and int(fields[3], 16) & 0x10000]
