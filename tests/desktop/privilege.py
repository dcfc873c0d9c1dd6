"""What a few tests need beyond a normal user's rights, got without root
wherever the machine allows it: a mount namespace of its own, in which a
runtime directory can be made full or read-only, and another user to connect
from. Where the machine forbids every way, `Unavailable` says exactly why,
and the test counts as skipped, never as passed."""

import os
import shutil
import subprocess
import tempfile
import unittest


class Unavailable(unittest.SkipTest):
    pass


def _try(command):
    """Runs a probe; None when it worked, else what it said."""
    if shutil.which(command[0]) is None:
        return "%s is not installed" % command[0]
    result = subprocess.run(command, capture_output=True, text=True, timeout=30)
    if result.returncode == 0:
        return None
    return (result.stderr.strip() or "status %d" % result.returncode).splitlines()[-1]


class PrivateMounts:
    """A way to run a command in a mount namespace of its own, where mounts
    reach nobody else, and the way for another command to join it: with the
    same root directory as the process it joins, which in a chroot is not the
    namespace's own."""

    def __init__(self, create, join):
        self.create, self.join = create, join

    def joining(self, pid):
        return self.join + ["--target", str(pid)]


def _leaks(create):
    """Whether a tmpfs mounted through `create` shows outside, left behind
    in the machine's own namespace: mounts there are shared, and a chroot
    cannot make them private. Such a mount is taken away again."""
    probe = tempfile.mkdtemp(prefix="tovrel-mount-probe-")
    try:
        subprocess.run(create + ["sh", "-c", 'mount -t tmpfs tmpfs "$0" && touch "$0/inside"', probe],
                       capture_output=True, timeout=30)
        if os.path.exists(os.path.join(probe, "inside")):
            subprocess.run(["umount", "-l", probe], capture_output=True, timeout=30)
            return True
        return False
    finally:
        shutil.rmtree(probe, ignore_errors=True)


def private_mounts():
    """The first way this machine allows: a user namespace of one's own (any
    user, where user namespaces are allowed: not in a chroot), else, as root,
    a mount namespace alone, with the root's propagation made private, or
    left as it is where mounts there do not reach the machine's own
    namespace (a chroot, whose root is no mount point)."""
    mount = 'mount -t tmpfs tmpfs "$(mktemp -d)"'
    reasons = []
    user = ["unshare", "--user", "--map-root-user", "--mount"]
    why = _try(user + ["sh", "-c", mount])
    if why is None:
        return PrivateMounts(user, ["nsenter", "--user", "--mount", "--preserve-credentials", "--root", "--wd"])
    reasons.append("a user namespace: " + why)
    if os.geteuid() != 0:
        reasons.append("a mount namespace alone: only root may make one")
        raise Unavailable("no private mount namespace on this machine (" + "; ".join(reasons) + ")")
    for create in (["unshare", "--mount"], ["unshare", "--mount", "--propagation", "unchanged"]):
        why = _try(create + ["sh", "-c", mount])
        if why is None and not _leaks(create):
            return PrivateMounts(create, ["nsenter", "--mount", "--root", "--wd"])
        reasons.append(" ".join(create) + ": " + (why or "its mounts reach the machine's own namespace"))
    raise Unavailable("no private mount namespace on this machine (" + "; ".join(reasons) + ")")


def as_another_user():
    """A command prefix that runs as a user other than this one: nobody, as
    root; else, through a user namespace, the first of this user's
    subordinate ids (/etc/subuid, mapped by uidmap's newuidmap)."""
    if os.geteuid() == 0:
        return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
    other = ["unshare", "--user", "--map-auto", "--setuid", "0", "--setgid", "0"]
    why = _try(other + ["true"])
    if why is None:
        return other
    raise Unavailable("no other user to connect as: not root, and %s: %s (it needs uidmap and a range of this "
                      "user's in /etc/subuid and /etc/subgid)" % (" ".join(other), why))
