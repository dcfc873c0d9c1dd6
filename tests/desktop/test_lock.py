"""Whatever an earlier run, a full disk or a stray file left in the runtime
directory, the single-copy lock either lets the game start and holds it, or
says in one line why it cannot; and never, whatever happens to the file, are
two copies running at once."""

import contextlib
import fcntl
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import unittest

from desktop import game_binary, Desktop, PATIENCE, require, wait_until
from geometry import QUIT
from privilege import give_to_another_user, inotify_used_up, private_mounts

BINARY = game_binary()
ALREADY_RUNNING = "tovrel: Tovrel is already running"


def write(path, data):
    with open(path, "wb") as file:
        file.write(data)


def make_huge(path):
    """A file of a terabyte that takes no room: the game must never read it."""
    fd = os.open(path, os.O_CREAT | os.O_WRONLY, 0o600)
    os.truncate(fd, 1 << 40)
    os.close(fd)


def bound_socket(path):
    left_over = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    left_over.bind(path)
    left_over.close()


def another_users_readable_file(path):
    write(path, b"")
    os.chmod(path, 0o644)
    give_to_another_user(path)


def locked_by_another_program(path):
    """A lock that another program holds for as long as the test runs."""
    fd = os.open(path, os.O_CREAT | os.O_RDONLY, 0o600)
    fcntl.flock(fd, fcntl.LOCK_EX)
    return fd


# Run in a mount namespace of the game's own, after which the game runs:
# sh, with the runtime directory as $1.
FULL_TMPFS = ('mount -t tmpfs -o size=8k,mode=0700 tmpfs "$1"\n'
              'dd if=/dev/zero of="$1/fill" bs=1k count=64 2>/dev/null || true')
READ_ONLY = 'mount --bind "$1" "$1"\nmount -o remount,bind,ro "$1"'

# Each row: what is left where the lock goes, what is mounted over the
# runtime directory first, and what must come of it: a window (None) or the
# one line it ends with, status 1.
CASES = [
    ("an empty file", lambda lock: write(lock, b""), None, None),
    ("garbage", lambda lock: write(lock, os.urandom(4096)), None, None),
    ("another host's lock", lambda lock: write(lock, b"4242\ntovrel\nanother-host\n"), None, None),
    ("a huge file", make_huge, None, None),
    ("a dangling symlink", lambda lock: os.symlink("/nonexistent/tovrel.lock", lock), None,
     "cannot lock {lock}: it is a symbolic link"),
    ("a directory", os.mkdir, None, "cannot lock {lock}: Is a directory"),
    ("a named pipe", os.mkfifo, None, "cannot lock {lock}: it is a named pipe"),
    ("a socket", bound_socket, None, "cannot lock {lock}: it is a socket"),
    ("a lock another program holds", locked_by_another_program, None,
     "cannot lock {lock}: another program holds it"),
    ("nothing, on a full disk", lambda lock: None, FULL_TMPFS, None),
    ("nothing, on a read-only disk", lambda lock: None, READ_ONLY, "cannot lock {lock}: Read-only file system"),
    ("another user's readable file", another_users_readable_file, None,
     "cannot lock {lock}: it is not a file of this user's"),
]


def unanswering_display():
    """A display whose X server takes the connection and never answers: a game started on it holds the
    lock but stays in its start-up. The display's number, and the socket to close."""
    for number in range(4000, 4100):
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            server.bind(b"\0/tmp/.X11-unix/X%d" % number)
        except OSError:
            server.close()
            continue
        server.listen(1)
        return ":%d" % number, server
    raise RuntimeError("no free display number for a display that does not answer")


class Lock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require(["unshare", "nsenter", "mount"])

    def test_what_a_left_over_lock_comes_to(self):
        for name, leave, mounts, failure in CASES:
            with self.subTest(name), Desktop(BINARY) as desktop:
                lock = desktop.lock_file()
                held = leave(lock)
                wrapper, joining = (), ()
                if mounts:
                    namespace = private_mounts()
                    wrapper = namespace.create + ["sh", "-ec", mounts + '\nshift\nexec "$@"', "sh",
                                                  desktop.runtime_dir]
                try:
                    if failure is None:
                        game = desktop.start(wrapper).wait_for_window()
                        # A second copy sees the runtime directory as the first does.
                        if mounts:
                            joining = namespace.joining(game.process.pid)
                        self.assert_second_copy_refused(desktop, joining)
                        self.assertEqual(len(desktop.windows_of(game.process.pid)), 1)
                    else:
                        result = desktop.start_to_the_end(wrapper)
                        self.assertEqual((result.returncode, result.stderr.splitlines()),
                                         (1, ["tovrel: " + failure.format(lock=lock)]))
                finally:
                    if held is not None:
                        os.close(held)

    def test_the_lock_file_is_the_users_alone(self):
        with Desktop(BINARY) as desktop:
            desktop.start().wait_for_window()
            status = os.lstat(desktop.lock_file())
            self.assertTrue(stat.S_ISREG(status.st_mode))
            self.assertEqual(stat.S_IMODE(status.st_mode), 0o600)

    def test_a_symlink_to_a_file_of_ours_is_never_written_through(self):
        with Desktop(BINARY) as desktop:
            target = os.path.join(desktop.runtime_dir, "notes")
            write(target, b"mine\n")
            os.symlink(target, desktop.lock_file())
            result = desktop.start_to_the_end()
            self.assertEqual((result.returncode, result.stderr.strip()),
                             (1, "tovrel: cannot lock %s: it is a symbolic link" % desktop.lock_file()))
            with open(target, "rb") as file:
                self.assertEqual(file.read(), b"mine\n")
            self.assertEqual(os.stat(target).st_mode & 0o777, 0o644)

    def test_whatever_happens_to_the_lock_file_one_copy_runs(self):
        def removed(times):
            def remove(desktop, game):
                for _ in range(times):
                    os.remove(desktop.lock_file())
                    wait_until(lambda: not desktop.lock_is_free(), PATIENCE, "the running copy to lock again")
            return remove

        def removed_while_stopped(desktop, game):
            game.process.send_signal(signal.SIGSTOP)
            os.remove(desktop.lock_file())

        def runtime_directory_made_again(desktop, game):
            # Moved away whole, to be removed once the test is over: nothing the game watches changes.
            gone = desktop.runtime_dir + ".gone"
            os.rename(desktop.runtime_dir, gone)
            self.addCleanup(shutil.rmtree, gone, ignore_errors=True)
            os.mkdir(desktop.runtime_dir, 0o700)
            os.mkdir(desktop.temp_dir)

        def removed_at_once(desktop, game):
            os.remove(desktop.lock_file())

        @contextlib.contextmanager
        def started(desktop):
            yield desktop.start().wait_for_window(), ()

        @contextlib.contextmanager
        def still_starting(desktop):
            display, server = unanswering_display()
            game = desktop.start(DISPLAY=display)
            try:
                wait_until(lambda: not desktop.lock_is_free(), PATIENCE, "the starting copy to lock")
                yield game, ()
            finally:
                server.close()

        @contextlib.contextmanager
        def without_inotify(desktop):
            """The game watches the file by polling: no inotify instance is left to it, nor to its
            second start."""
            with inotify_used_up([desktop.runtime_dir, desktop.temp_dir]) as wrapper:
                yield desktop.start(wrapper).wait_for_window(), wrapper

        # Each row: how the first copy runs, and what happens to its lock before a second start.
        rows = [
            ("removed once", started, removed(1)),
            ("removed twice", started, removed(2)),
            ("removed while the game is stopped", started, removed_while_stopped),
            ("removed while the game is still starting", still_starting, removed_at_once),
            ("the runtime directory removed and made again", started, runtime_directory_made_again),
            ("removed with inotify used up", without_inotify, removed_at_once),
        ]
        for name, start, happen in rows:
            with self.subTest(name), Desktop(BINARY) as desktop, start(desktop) as (first, wrapper):
                happen(desktop, first)
                try:
                    self.assert_second_copy_refused(desktop, wrapper)
                finally:
                    first.process.send_signal(signal.SIGCONT)
                self.assertIsNone(first.process.poll(), "the running copy goes on")
                self.assertLessEqual(len(desktop.windows_of(first.process.pid)), 1)

    def test_a_named_pipe_put_over_the_lock_never_stalls_the_game(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            pipe = os.path.join(desktop.runtime_dir, "pipe")
            os.mkfifo(pipe, 0o600)
            os.rename(pipe, desktop.lock_file())
            game.click(*QUIT)
            self.assertEqual(game.wait(timeout=PATIENCE), 0)
            self.assertEqual(game.stderr().splitlines(),
                             ["tovrel: cannot lock %s: it is a named pipe" % desktop.lock_file()])

    def test_a_copy_stopped_before_it_listens_is_still_the_game(self):
        """A copy that holds the lock and has not yet listened, stopped there: made by taking the lock and
        then becoming the game, which holds it from then on, and stopping that as soon as it runs."""
        hold_then_run = ("import fcntl, os, sys\n"
                         "fd = os.open(sys.argv[1], os.O_CREAT | os.O_RDONLY, 0o600)\n"
                         "fcntl.flock(fd, fcntl.LOCK_EX)\n"
                         "os.set_inheritable(fd, True)\n"
                         "os.execv(sys.argv[2], sys.argv[2:])\n")
        with Desktop(BINARY) as desktop:
            holder = subprocess.Popen([sys.executable, "-c", hold_then_run, desktop.lock_file(), BINARY],
                                      env=desktop.env(), stderr=subprocess.DEVNULL)
            try:
                wait_until(lambda: os.path.realpath("/proc/%d/exe" % holder.pid) == os.path.realpath(BINARY),
                           PATIENCE, "the game to run")
                holder.send_signal(signal.SIGSTOP)
                second = desktop.start_to_the_end()
                self.assertEqual((second.returncode, second.stderr.splitlines()),
                                 (0, ["tovrel: Tovrel is already running, but does not answer"]))
            finally:
                holder.kill()
                holder.wait()

    def assert_second_copy_refused(self, desktop, wrapper=()):
        second = desktop.start_to_the_end(wrapper)
        self.assertEqual((second.returncode, second.stderr.strip()), (0, ALREADY_RUNNING))


if __name__ == "__main__":
    unittest.main()
