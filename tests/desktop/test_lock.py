"""Whatever an earlier run, a full disk or a stray file left in the runtime
directory, the single-copy lock either lets the game start and holds it, or
says in one line why it cannot; and never are two copies running at once."""

import os
import unittest

from desktop import game_binary, Desktop, require, wait_until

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


def in_private_mounts(script):
    """Runs the game in a mount namespace of its own after `script` (sh, with the runtime directory as $1)."""
    return ["unshare", "--mount", "--propagation", "private", "sh", "-ec", script + '\nshift\nexec "$@"', "sh"]


FULL_TMPFS = in_private_mounts(
    'mount -t tmpfs -o size=8k,mode=0700 tmpfs "$1"\n'
    'dd if=/dev/zero of="$1/fill" bs=1k count=64 2>/dev/null || true')
READ_ONLY = in_private_mounts('mount --bind "$1" "$1"\nmount -o remount,bind,ro "$1"')

# Each row: what is left where the lock goes, how the game is started, and
# what must come of it: a window (None) or the one line it ends with, status 1.
CASES = [
    ("an empty file", lambda lock: write(lock, b""), (), None),
    ("garbage", lambda lock: write(lock, os.urandom(4096)), (), None),
    ("another host's lock", lambda lock: write(lock, b"4242\ntovrel\nanother-host\n"), (), None),
    ("a huge file", make_huge, (), None),
    ("a dangling symlink", lambda lock: os.symlink("/nonexistent/tovrel.lock", lock), (),
     "cannot lock {lock}: it is a symbolic link"),
    ("a directory", lambda lock: os.mkdir(lock), (), "cannot lock {lock}: Is a directory"),
    ("nothing, on a full disk", lambda lock: None, FULL_TMPFS, None),
    ("nothing, on a read-only disk", lambda lock: None, READ_ONLY, "cannot lock {lock}: Read-only file system"),
]


class Lock(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        require(["unshare", "nsenter", "mount"])
        if os.geteuid() != 0:
            raise RuntimeError("the lock tests mount a full and a read-only runtime directory: run them as root")

    def test_what_a_left_over_lock_comes_to(self):
        for name, leave, wrapper, failure in CASES:
            with self.subTest(name), Desktop(BINARY) as desktop:
                lock = desktop.lock_file()
                leave(lock)
                wrapper = [*wrapper, desktop.runtime_dir] if wrapper else ()
                if failure is None:
                    game = desktop.start(wrapper).wait_for_window()
                    # A second copy sees the runtime directory as the first does.
                    self.assert_second_copy_refused(
                        desktop, ["nsenter", "--target", str(game.process.pid), "--mount"] if wrapper else ())
                    self.assertEqual(len(desktop.windows_of(game.process.pid)), 1)
                else:
                    result = desktop.start_to_the_end(wrapper)
                    self.assertEqual((result.returncode, result.stderr.splitlines()),
                                     (1, ["tovrel: " + failure.format(lock=lock)]))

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

    def test_a_lock_removed_while_the_game_runs_still_keeps_others_out(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            os.remove(desktop.lock_file())
            wait_until(lambda: not desktop.lock_is_free(), 10, "the running copy to lock again")
            for _ in range(2):
                self.assert_second_copy_refused(desktop)
            self.assertIsNone(first.process.poll(), "the running copy goes on")

    def assert_second_copy_refused(self, desktop, wrapper=()):
        second = desktop.start_to_the_end(wrapper)
        self.assertEqual((second.returncode, second.stderr.strip()), (0, ALREADY_RUNNING))


if __name__ == "__main__":
    unittest.main()
