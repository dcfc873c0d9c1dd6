"""One copy per user: a second start ends at once, without a window."""

import contextlib
import hashlib
import os
import pwd
import queue
import shutil
import socket
import signal
import subprocess
import tempfile
import threading
import time
import unittest

from desktop import game_binary, Desktop, PATIENCE, require, wait_until
from geometry import QUIT
from privilege import as_another_user, private_mounts

BINARY = game_binary()
ALREADY_RUNNING = "tovrel: Tovrel is already running"

# Another user's program at a name: it takes its place and says so, then does what its first argument
# says with every connection until its standard input closes.
SQUATTER = """import socket, sys, threading, time
mode, name = sys.argv[1], bytes.fromhex(sys.argv[2])
s = socket.socket(socket.AF_UNIX)
s.bind(name)
if mode != "binds":
    s.listen(0 if mode == "never accepts" else 64)
print("ready", flush=True)

def answer(c):
    try:
        if mode == "answers garbage":
            c.sendall(bytes(range(256)))
        elif mode == "answers slowly":
            time.sleep(2)
            c.sendall(b"tovrel: here\\n")
        elif mode == "accepts and reads":
            c.recv(4096)
        c.recv(1)
    except OSError:
        pass

def serve():
    while mode != "binds" and mode != "never accepts":
        threading.Thread(target=answer, args=(s.accept()[0],), daemon=True).start()

threading.Thread(target=serve, daemon=True).start()
sys.stdin.read()
"""


def in_another_network_namespace():
    """A command prefix that runs in a network namespace of its own, as this user."""
    if os.geteuid() == 0:
        return ["unshare", "--net"]
    return ["unshare", "--user", "--map-current-user", "--net"]


def abstract_name(runtime_dir):
    """The abstract name a copy of the game listens on for this runtime directory, as any user can work out."""
    digest = hashlib.sha256(os.fsencode(os.path.realpath(runtime_dir))).hexdigest()[:32]
    return b"\0tovrel-" + digest.encode()


@contextlib.contextmanager
def squatting(command, mode, name):
    """Another user's program, holding `name` in the way `mode` says, for the length of the block."""
    squatter = subprocess.Popen(command + [mode, name.hex()], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True)
    try:
        if squatter.stdout.readline().strip() != "ready":
            raise RuntimeError("another user's program could not take the name")
        yield
    finally:
        squatter.stdin.close()
        squatter.wait(timeout=30)
        squatter.stdout.close()


def holds_lock(desktop, game):
    """Whether the game's process holds the lock on the lock file, as the kernel lists its locks."""
    inode = os.stat(desktop.lock_file()).st_ino
    with open("/proc/locks") as locks:
        return any(fields[1] == "FLOCK" and fields[4] == str(game.process.pid)
                   and fields[5].rpartition(":")[2] == str(inode) for fields in map(str.split, locks))


class WindowWatch:
    """The X server's events about one window, as xev reports them, line by line."""

    def __init__(self, desktop, window):
        require(["xev", "stdbuf"])
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-id", window, "-event", "structure", "-event",
                                     "property"], env=desktop.env(), stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=lambda: [self.lines.put(line) for line in self.xev.stdout], daemon=True).start()
        # Once xev hears a change of a property, it hears everything after it.
        def heard():
            desktop.run(["xprop", "-id", window, "-f", "TOVREL_TEST_WATCH", "8s", "-set", "TOVREL_TEST_WATCH", "1"])
            return self.reported("PropertyNotify", 0.2)
        wait_until(heard, PATIENCE, "xev to listen")

    def reported(self, event, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if self.lines.get(timeout=deadline - time.monotonic()).startswith(event):
                    return True
            except queue.Empty:
                break
        return False

    def wait_for(self, event):
        if not self.reported(event, PATIENCE):
            raise AssertionError("timed out waiting for xev to report " + event)

    def close(self):
        self.xev.kill()
        self.xev.wait()
        self.xev.stdout.close()


class SingleCopy(unittest.TestCase):
    def test_a_second_copy_ends_at_once_without_a_window(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            second = subprocess.run([BINARY], env=desktop.env(), capture_output=True, text=True, timeout=20)
            self.assertEqual(second.returncode, 0)
            self.assertEqual(second.stderr.strip().splitlines(), ["tovrel: Tovrel is already running"])
            self.assertEqual(len(desktop.windows_of(first.process.pid)), 1)
            self.assertIsNone(first.process.poll(), "the running copy goes on")

    def test_ten_copies_at_once_leave_one_window(self):
        with Desktop(BINARY) as desktop:
            games = [desktop.start() for _ in range(10)]
            wait_until(lambda: sum(game.process.poll() is not None for game in games) == 9, 20,
                       "nine copies to end")
            self.assertEqual([game.process.returncode for game in games if game.process.poll() is not None],
                             [0] * 9)
            (survivor,) = [game for game in games if game.process.poll() is None]
            survivor.wait_for_window()
            windows = [w for game in games for w in desktop.windows_of(game.process.pid)]
            self.assertEqual(len(windows), 1)

    def test_never_locks_in_a_directory_others_can_write(self):
        with Desktop(BINARY) as desktop, tempfile.TemporaryDirectory() as shared:
            os.chmod(shared, 0o777)
            game = desktop.start(XDG_RUNTIME_DIR=shared).wait_for_window()
            self.assertEqual(os.listdir(shared), [], "no lock where another user could hold it")
            second = subprocess.run([BINARY], env=desktop.env(XDG_RUNTIME_DIR=shared), capture_output=True,
                                    text=True, timeout=20)
            self.assertEqual(second.returncode, 0)
            self.assertIn("tovrel: Tovrel is already running", second.stderr)
            game.click(*QUIT)
            self.assertEqual(game.wait(), 0)

    def test_no_other_user_keeps_the_game_from_starting(self):
        command = as_another_user() + ["python3", "-c", SQUATTER]
        # Each row: what another user's program does at the abstract name of this user's runtime directory.
        for mode in ("never accepts", "binds", "accepts and reads", "answers garbage", "answers slowly"):
            with self.subTest(mode), Desktop(BINARY) as desktop, \
                    squatting(command, mode, abstract_name(desktop.runtime_dir)):
                game = desktop.start().wait_for_window()
                for _ in range(2):
                    second = desktop.start_to_the_end()
                    self.assertEqual((second.returncode, second.stderr.splitlines()), (0, [ALREADY_RUNNING]))
                self.assertEqual(len(desktop.windows_of(game.process.pid)), 1)
                game.click(*QUIT)
                self.assertEqual(game.wait(), 0)
                self.assertEqual(game.stderr(), "", "the game has nothing to say")

    def test_no_other_user_takes_the_folder_of_a_start_without_a_runtime_directory(self):
        """Without $XDG_RUNTIME_DIR the claim goes to runtime-USER in the temporary folder; where another
        user has made that first, to the user's own cache, where nobody else may write."""
        as_other = as_another_user()
        shared = tempfile.mkdtemp(prefix="tovrel-shared-tmp-")
        self.addCleanup(shutil.rmtree, shared, ignore_errors=True)
        os.chmod(shared, 0o1777)
        taken = os.path.join(shared, "runtime-" + pwd.getpwuid(os.geteuid()).pw_name)
        subprocess.run(as_other + ["mkdir", "-m", "0700", taken], check=True)
        # Before the shared folder goes: only the other user may remove what is theirs.
        self.addCleanup(subprocess.run, as_other + ["rm", "-rf", taken])
        with Desktop(BINARY) as desktop:
            home = os.path.join(desktop.runtime_dir, "home")
            os.mkdir(home, 0o700)
            unset = ["env", "-u", "XDG_RUNTIME_DIR", "-u", "XDG_CACHE_HOME"]
            game = desktop.start(unset, TMPDIR=shared, HOME=home).wait_for_window()
            second = desktop.start_to_the_end(unset, TMPDIR=shared, HOME=home)
            self.assertEqual((second.returncode, second.stderr.splitlines()), (0, [ALREADY_RUNNING]))
            folder = os.path.join(home, ".cache", "tovrel", "runtime-" + socket.gethostname())
            self.assertEqual(sorted(os.listdir(folder)), ["tovrel.channel", "tovrel.lock"])
            # Read as its owner reads it: a normal user may not look inside.
            listed = subprocess.run(as_other + ["ls", "-A", taken], capture_output=True, text=True, check=True)
            self.assertEqual(listed.stdout.split(), [], "nothing in the folder another user made")
            game.click(*QUIT)
            self.assertEqual(game.wait(), 0)
            self.assertEqual(game.stderr(), "", "the game has nothing to say")

    def test_one_copy_whatever_the_runtime_folder_is_called(self):
        def spelled(change):
            def second(desktop):
                return (), {"XDG_RUNTIME_DIR": change(desktop.runtime_dir)}
            return second

        def through_a_linked_parent(desktop):
            parent, name = os.path.split(desktop.runtime_dir)
            link = os.path.join(desktop.runtime_dir, "parent")
            os.symlink(parent, link)
            return (), {"XDG_RUNTIME_DIR": os.path.join(link, name)}

        def as_a_link(desktop):
            link = desktop.runtime_dir + ".link"
            os.symlink(desktop.runtime_dir, link)
            self.addCleanup(os.remove, link)
            return (), {"XDG_RUNTIME_DIR": link}

        def bind_mounted(desktop):
            other = tempfile.mkdtemp(prefix="tovrel-bound-")
            self.addCleanup(os.rmdir, other)
            wrapper = private_mounts().create + ["sh", "-ec", 'mount --bind "$1" "$2"\nshift 2\nexec "$@"', "sh",
                                                 desktop.runtime_dir, other]
            return wrapper, {"XDG_RUNTIME_DIR": other}

        def another_network_namespace(desktop):
            return in_another_network_namespace(), {}

        # Each row: how the second start reaches the runtime folder of the first.
        rows = [
            ("a trailing slash", spelled(lambda folder: folder + "/")),
            ("a double slash", spelled(lambda folder: folder.replace("/", "//"))),
            ("a dot", spelled(lambda folder: os.path.join(os.path.dirname(folder), ".", os.path.basename(folder)))),
            ("a dot-dot", spelled(lambda folder: os.path.join(folder, "tmp", ".."))),
            ("a symbolic link in a parent", through_a_linked_parent),
            ("a symbolic link as the folder", as_a_link),
            ("a bind mount", bind_mounted),
            ("another network namespace", another_network_namespace),
        ]
        for name, second_start in rows:
            with self.subTest(name), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                wrapper, env = second_start(desktop)
                second = desktop.start_to_the_end(wrapper, **env)
                self.assertEqual((second.returncode, second.stderr.splitlines()), (0, [ALREADY_RUNNING]))
                self.assertEqual(len(desktop.windows_of(game.process.pid)), 1)

    def test_one_copy_with_the_runtime_folder_set_in_one_start_and_unset_in_another(self):
        """As under su, ssh or cron: the session's folder in /run/user, which only the system makes, set in
        the desktop's start and unset in the next; both in a mount namespace with a /run/user of its own."""
        namespace = private_mounts()
        session = ('mount -t tmpfs -o mode=0755 tmpfs /run/user\n'
                   'mkdir -m 0700 /run/user/$(id -u)\n'
                   'XDG_RUNTIME_DIR=/run/user/$(id -u) exec "$@"')
        with Desktop(BINARY) as desktop:
            game = desktop.start(namespace.create + ["sh", "-ec", session, "sh"]).wait_for_window()
            second = desktop.start_to_the_end(namespace.joining(game.process.pid) + ["env", "-u", "XDG_RUNTIME_DIR"])
            self.assertEqual((second.returncode, second.stderr.splitlines()), (0, [ALREADY_RUNNING]))
            self.assertEqual(os.listdir(desktop.temp_dir), [], "no claim in the temporary folder")

    def test_a_new_copy_starts_after_one_was_killed(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            first.process.send_signal(signal.SIGKILL)
            first.process.wait()
            self.assertTrue(os.path.exists(desktop.lock_file()), "the killed copy's lock is still there")
            desktop.start().wait_for_window()

    def test_a_start_that_finds_the_game_ending_gets_a_game(self):
        """The game is stopped, so that a new start's request waits in its queue; it is then ended by a
        signal while the new start waits for its answer."""
        for sent in (signal.SIGKILL, signal.SIGTERM, signal.SIGUSR1, signal.SIGUSR2):
            with self.subTest(signal=sent.name), Desktop(BINARY) as desktop:
                for _ in range(3):
                    game = desktop.start().wait_for_window()
                    game.process.send_signal(signal.SIGSTOP)
                    after = desktop.start()
                    time.sleep(0.2)
                    game.process.send_signal(sent)
                    game.process.send_signal(signal.SIGCONT)
                    after.wait_for_window()
                    game.wait()
                    after.click(*QUIT)
                    self.assertEqual(after.wait(), 0)

    def test_a_start_right_after_a_quit_gets_a_game(self):
        def answering(xvfb):
            return contextlib.nullcontext()

        @contextlib.contextmanager
        def slow_to_answer(xvfb):
            """An X server that answers nothing for a while, as a busy or distant one may: the copy that
            quits spends that while ending after its window has gone."""
            xvfb.send_signal(signal.SIGSTOP)
            try:
                yield
            finally:
                xvfb.send_signal(signal.SIGCONT)

        # Each row: how the X server answers from the moment the window goes. A new copy starts then.
        for name, server in (("answering", answering), ("slow to answer", slow_to_answer)):
            with self.subTest(name), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                watch = WindowWatch(desktop, game.window)
                desktop.xdotool("mousemove", *game.at(*QUIT))
                # The click is not waited for: the test acts the moment the window goes.
                click = subprocess.Popen(["xdotool", "click", "1"], env=desktop.env())
                try:
                    watch.wait_for("UnmapNotify")
                finally:
                    watch.close()
                with server(desktop.processes[0]):
                    after = desktop.start()
                    wait_until(lambda: after.process.poll() is not None or holds_lock(desktop, after),
                               PATIENCE, "the new copy to take the lock or to end")
                after.wait_for_window()
                self.assertEqual(game.wait(), 0)
                self.assertEqual(click.wait(timeout=PATIENCE), 0)

    def test_without_a_usable_runtime_directory_one_copy_and_at_most_a_line(self):
        def in_folder(folder, *env):
            return ["env", *env, "sh", "-c", 'cd "$0" && exec "$1"', folder]

        # Each row: how the environment lacks a runtime directory.
        rows = [
            ("unset", ["-u", "XDG_RUNTIME_DIR"]),
            ("relative", ["XDG_RUNTIME_DIR=runtime"]),
        ]
        for name, env in rows:
            with self.subTest(name), Desktop(BINARY) as desktop, tempfile.TemporaryDirectory() as here, \
                    tempfile.TemporaryDirectory() as there:
                game = desktop.start(in_folder(here, *env)).wait_for_window()
                second = desktop.start_to_the_end(in_folder(there, *env))
                self.assertEqual((second.returncode, second.stderr.splitlines()[-1:]),
                                 (0, ["tovrel: Tovrel is already running"]), "one copy, from any folder")
                self.assertEqual(os.listdir(here) + os.listdir(there), [], "nothing made where it started")
                game.click(*QUIT)
                self.assertEqual(game.wait(), 0)
                self.assertLessEqual(len(game.stderr().splitlines()), 1, game.stderr())


if __name__ == "__main__":
    unittest.main()
