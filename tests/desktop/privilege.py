"""What a few tests need beyond a normal user's rights, got without root
wherever the machine allows it: a mount namespace of its own, in which a
runtime directory can be made full or read-only, and another user to connect
from. Where the machine forbids every way, `Unavailable` says exactly why,
and the test counts as skipped, never as passed."""

import contextlib
import errno
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest


class Unavailable(unittest.SkipTest):
    pass


# A probe answers at once where the machine allows what it tries; where it
# does not, some hang instead of failing (unshare's id-mapping child, left
# waiting in a chroot), so a probe has a bound and takes its whole process
# group with it.
PROBE_PATIENCE = 10


def _try(command):
    """Runs a probe; None when it worked, else what it said."""
    if shutil.which(command[0]) is None:
        return "%s is not installed" % command[0]
    with tempfile.TemporaryFile(mode="w+") as said:
        probe = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=said,
                                 start_new_session=True)
        try:
            status = probe.wait(timeout=PROBE_PATIENCE)
        except subprocess.TimeoutExpired:
            status = None
        with contextlib.suppress(ProcessLookupError):
            os.killpg(probe.pid, signal.SIGKILL)
        probe.wait()
        if status is None:
            return "it did not finish within %d s" % PROBE_PATIENCE
        if status == 0:
            return None
        said.seek(0)
        return (said.read().strip() or "status %d" % status).splitlines()[-1]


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


USE_UP_INOTIFY = """import ctypes, sys
libc = ctypes.CDLL(None, use_errno=True)
while libc.inotify_init1(0) >= 0:
    pass
print(ctypes.get_errno(), flush=True)
sys.stdin.read()
"""


def _spare_user():
    """A user number that names no account and runs no process."""
    running = set()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/status" % pid) as status:
                running.update(line.split()[1] for line in status if line.startswith("Uid:"))
        except OSError:
            continue
    for uid in range(61000, 62000):
        try:
            pwd.getpwuid(uid)
        except KeyError:
            if str(uid) not in running:
                return uid
    raise Unavailable("no spare user number between 61000 and 62000")


@contextlib.contextmanager
def inotify_used_up(folders):
    """A command prefix under which the user's inotify instances are used up, as far as what runs can
    tell: a user namespace that allows none, where one can be made; else, as root, a spare user whose
    instances a helper really uses up, and to whom `folders` are given. Nobody else's are touched."""
    none_allowed = ["unshare", "--user", "--map-root-user", "sh", "-ec",
                    'echo 0 > /proc/sys/user/max_inotify_instances\nexec "$@"', "sh"]
    why = _try(none_allowed + ["true"])
    if why is None:
        yield none_allowed
        return
    if os.geteuid() != 0:
        raise Unavailable("no way to use up inotify instances of one's own: a user namespace: %s; a spare "
                          "user: only root may become one" % why)
    uid = _spare_user()
    as_spare = ["setpriv", "--reuid=%d" % uid, "--regid=%d" % uid, "--clear-groups"]
    for folder in folders:
        os.chown(folder, uid, uid)
    helper = subprocess.Popen(as_spare + [sys.executable, "-c", USE_UP_INOTIFY], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, text=True)
    try:
        if helper.stdout.readline().strip() != str(errno.EMFILE):
            raise RuntimeError("could not use up the spare user's inotify instances")
        yield as_spare
    finally:
        helper.stdin.close()
        helper.wait(timeout=30)
        helper.stdout.close()


def give_to_another_user(path):
    """Makes a file of this user's another user's: as root, a spare user's; else, through a user
    namespace, one of this user's subordinate ids (/etc/subuid, mapped by uidmap's newuidmap), whose
    root there may hand its files to any id it maps."""
    if os.geteuid() == 0:
        uid = _spare_user()
        os.chown(path, uid, uid)
        return
    mapped = ["unshare", "--user", "--map-root-user", "--map-users=auto", "--map-groups=auto"]
    why = _try(mapped + ["chown", "1:1", path])
    if why is not None:
        raise Unavailable("no other user to give a file to: not root, and %s: %s (it needs uidmap and a range "
                          "of this user's in /etc/subuid and /etc/subgid)" % (" ".join(mapped), why))
