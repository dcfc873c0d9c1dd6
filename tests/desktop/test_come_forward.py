"""A second start brings a covered game forward, over a private channel that
takes one request from this user and nothing else, that nothing left in the
runtime directory disturbs, and that holds a second start up only a moment."""

import os
import signal
import socket
import subprocess
import time
import unittest

from desktop import game_binary, wait_until, Desktop
from geometry import BACKGROUND, QUIT
from privilege import as_another_user
from sockets import listening_names
from startup_notification import StartupMessages

BINARY = game_binary()
REQUEST = b"tovrel: come forward\n"
ALREADY_RUNNING = ["tovrel: Tovrel is already running"]
# A second start waits at most half a second for a copy that does not answer:
# measured at 0.51 to 0.52 s in all, its own start included, for a stopped
# copy that has its request but does not answer, and 0.01 to 0.02 s with the
# queue full, at a load average of 4 to 7 on 15 cores. Five seconds, or a wait
# for a copy that never answers, fails.
SECOND_START_BOUND = 2.5


def channel_of(game):
    """The socket file the game listens on for second starts, beside its lock in the runtime directory."""
    (path,) = [name for name in listening_names(game.process.pid) if not name.startswith("@")]
    return path


def abstract_name_of(game):
    """The name in the abstract namespace the game also listens on, which any user may reach."""
    (name,) = [name for name in listening_names(game.process.pid) if name.startswith("@")]
    return b"\0" + name[1:].encode()


def connect(name):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    client.settimeout(10)
    client.connect(name)
    return client


def send(data):
    """Sends `data` and goes, as a second start does, once the channel has closed the connection."""
    def client(name):
        with connect(name) as sock:
            try:
                sock.sendall(data)
                sock.shutdown(socket.SHUT_WR)
                while sock.recv(4096):
                    pass
            except (BrokenPipeError, ConnectionResetError):
                pass
    return client


def focused(desktop):
    """The window with the keyboard: the window manager's active one, else the X server's focus."""
    if desktop.window_manager:
        return desktop.active_window()
    answer = desktop.run(["xdotool", "getwindowfocus"]).stdout.strip()
    return int(answer) if answer.isdigit() else None


class CoveredGame:
    """The game, and a window of another program covering it and holding the focus."""

    def __init__(self, desktop, test, **env):
        self.desktop, self.test, self.env = desktop, test, env
        self.game = desktop.start(**env).wait_for_window()
        left, top, width, height = self.game.geometry()
        self.point = (left + BACKGROUND[0], top + BACKGROUND[1])
        self.uncovered = desktop.screenshot().pixel(*self.point)
        self.cover = subprocess.Popen(
            ["xmessage", "-geometry", "%dx%d+%d+%d" % (width + 40, height + 40, left - 20, top - 20), "cover"],
            env=desktop.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not desktop.window_manager:
            # Nobody gives a new window the focus: the person clicks into it.
            cover = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--class", "xmessage"])
                               .stdout.split(), 10, "the other window")[0]
            desktop.xdotool("windowfocus", cover)
        wait_until(lambda: not self.shows_game() and focused(desktop) not in (None, self.window()), 10,
                   "the other window to cover the game and take the focus")
        self.place = self.game.geometry()

    def window(self):
        return int(self.game.window)

    def shows_game(self):
        return self.desktop.screenshot().pixel(*self.point) == self.uncovered

    def is_forward(self):
        return focused(self.desktop) == self.window() and self.shows_game()

    def user_time(self):
        """What the game last told the window manager of the person's time: it tells it anew, before the
        connection that asked is closed, whenever it comes forward."""
        return self.game.property("_NET_WM_USER_TIME")

    def second_start(self):
        second = self.desktop.start_to_the_end(timeout=SECOND_START_BOUND, **self.env)
        self.test.assertEqual((second.returncode, second.stderr.splitlines()), (0, ALREADY_RUNNING))
        self.test.assertEqual(self.desktop.windows_of(self.game.process.pid), [self.game.window])

    def quit(self):
        """Ends the game by its quit button; what it said on standard error meanwhile."""
        self.cover.terminate()
        self.cover.wait(timeout=10)
        self.game.click(*QUIT)
        self.test.assertEqual(self.game.wait(), 0)
        return self.game.stderr()

    def close(self):
        if self.cover.poll() is None:
            self.cover.terminate()
            self.cover.wait(timeout=10)


class ComeForward(unittest.TestCase):
    def test_a_second_start_brings_a_covered_game_forward(self):
        # Without a window manager the game raises itself and takes the focus.
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), \
                    Desktop(BINARY, window_manager=window_manager) as desktop:
                covered = CoveredGame(desktop, self)
                try:
                    covered.second_start()
                    wait_until(covered.is_forward, 10, "the game to be raised and to have the focus")
                    self.assertEqual(covered.game.geometry(), covered.place, "the game stays where it was")
                finally:
                    covered.close()

    def test_every_second_start_is_heard_however_many_came_before(self):
        # More than the channel lets in at once, one after another.
        with Desktop(BINARY) as desktop:
            covered = CoveredGame(desktop, self)
            try:
                for start in range(12):
                    told = covered.user_time()
                    covered.second_start()
                    wait_until(lambda: covered.user_time() != told, 10, "second start %d to be heard" % start)
            finally:
                covered.close()

    def test_the_channel_hears_only_this_user(self):
        as_other = as_another_user()
        client = ("import socket, sys\n"
                  "s = socket.socket(socket.AF_UNIX)\n"
                  "try:\n"
                  "    s.connect(bytes.fromhex(sys.argv[1]))\n"
                  "except PermissionError:\n"
                  "    sys.exit(print('unreachable'))\n"
                  "try:\n"
                  "    s.sendall(%r)\n"
                  "    s.shutdown(socket.SHUT_WR)\n"
                  "    print('answered' if s.recv(16) else 'closed')\n"
                  "except (BrokenPipeError, ConnectionResetError):\n"
                  "    print('closed')\n" % REQUEST)
        # Each row: where another user's program asks, and what it comes to. The file is in a folder
        # only this user may enter; the abstract name anyone may reach.
        rows = [
            ("the socket file", lambda game: os.fsencode(channel_of(game)), "unreachable"),
            ("the abstract name", abstract_name_of, "closed"),
        ]
        for name, address_of, expected in rows:
            with self.subTest(name), Desktop(BINARY) as desktop:
                covered = CoveredGame(desktop, self)
                try:
                    told = covered.user_time()
                    other = subprocess.run(as_other + ["python3", "-c", client, address_of(covered.game).hex()],
                                           capture_output=True, text=True, timeout=20)
                    self.assertEqual(other.returncode, 0, other.stderr)
                    self.assertEqual(other.stdout.strip(), expected)
                    self.assertEqual(covered.user_time(), told, "another user's request was heard")
                    self.assertFalse(covered.is_forward())
                    covered.second_start()
                    wait_until(covered.is_forward, 10, "the game to come forward for its own user")
                finally:
                    covered.close()

    def test_nothing_left_in_the_runtime_directory_disturbs_the_channel(self):
        def socket_file(runtime):
            left_over = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            left_over.bind(os.path.join(runtime, "tovrel.channel"))
            left_over.close()

        def plain_file(runtime):
            with open(os.path.join(runtime, "tovrel.channel"), "w") as file:
                file.write("left over\n")

        def dangling_link(runtime):
            os.symlink("/nonexistent/tovrel.channel", os.path.join(runtime, "tovrel.channel"))

        def directory(runtime):
            os.mkdir(os.path.join(runtime, "tovrel.channel"))

        def long_path(runtime):
            """A runtime directory whose path leaves "/tovrel.channel" 107 bytes, one short of what a
            socket's path may hold."""
            longer = os.path.join(runtime, "r" * (107 - len(runtime) - len("//tovrel.channel")))
            os.mkdir(longer, 0o700)
            return longer

        for leave in (socket_file, plain_file, dangling_link, directory, long_path):
            with self.subTest(leave.__name__), Desktop(BINARY) as desktop:
                runtime = leave(desktop.runtime_dir)
                covered = CoveredGame(desktop, self, **({"XDG_RUNTIME_DIR": runtime} if runtime else {}))
                try:
                    covered.second_start()
                    wait_until(covered.is_forward, 10, "the game to be raised and active")
                    self.assertEqual(covered.quit(), "", "the game has nothing to say")
                finally:
                    covered.close()

    def test_a_game_that_does_not_answer_holds_a_second_start_only_a_moment(self):
        def stopped(name):
            return []

        def stopped_with_its_queue_full(name):
            """Fills the channel's queue, so that a connection would wait for room."""
            fillers = []
            while True:
                filler = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                filler.setblocking(False)
                try:
                    filler.connect(name)
                except BlockingIOError:
                    filler.close()
                    return fillers
                fillers.append(filler)

        for unanswered in (stopped, stopped_with_its_queue_full):
            with self.subTest(unanswered.__name__), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                name = channel_of(game)
                game.process.send_signal(signal.SIGSTOP)
                kept = unanswered(name)
                try:
                    began = time.monotonic()
                    second = desktop.start_to_the_end(timeout=SECOND_START_BOUND)
                    print("%s: the second start took %.3f s" % (unanswered.__name__, time.monotonic() - began))
                    self.assertEqual((second.returncode, second.stderr.splitlines()), (0, ALREADY_RUNNING))
                finally:
                    game.process.send_signal(signal.SIGCONT)
                    for held in kept:
                        held.close()
                self.assertIsNone(game.process.poll(), "the running copy goes on")
                wait_until(lambda: desktop.windows_of(game.process.pid) == [game.window], 10,
                           "the running copy's one window, once it goes on")

    def test_the_channel_ignores_all_but_the_request(self):
        def silent_until_closed(name):
            with connect(name) as sock:
                self.assertEqual(sock.recv(16), b"", "the channel closes a connection that says nothing")

        clients = {
            "garbage": send(b"\x00\xffgarbage\n"),
            "the request in capitals": send(REQUEST.upper()),
            "half the request": send(REQUEST[:8]),
            "the request and more": send(REQUEST + b"and more"),
            "a megabyte": send(b"x" * (1 << 20)),
            "nothing": silent_until_closed,
        }
        with Desktop(BINARY) as desktop:
            covered = CoveredGame(desktop, self)
            name = channel_of(covered.game)
            try:
                for what, client in clients.items():
                    with self.subTest(what):
                        told = covered.user_time()
                        client(name)
                        self.assertEqual(covered.user_time(), told, "the game was asked to come forward")
                        self.assertFalse(covered.is_forward())
                self.assertIsNone(covered.game.process.poll(), "the game runs on")
                self.assertEqual(covered.game.geometry(), covered.place, "the game has not moved")
                self.assertFalse(covered.is_forward(), "nothing but the request brings the game forward")
                send(REQUEST)(name)
                wait_until(covered.is_forward, 10, "the game to come forward on the request")
            finally:
                covered.close()

    def test_a_flood_of_connections_leaves_nothing_said(self):
        with Desktop(BINARY) as desktop:
            covered = CoveredGame(desktop, self)
            name = channel_of(covered.game)
            try:
                flood = []
                for number in range(64):
                    sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                    sock.setblocking(False)
                    try:
                        sock.connect(name)
                        sock.send(b"garbage %d\n" % number if number % 2 else REQUEST[:5])
                    except (BlockingIOError, BrokenPipeError, ConnectionResetError):
                        pass
                    flood.append(sock)
                for sock in flood:
                    sock.close()
                covered.second_start()
                wait_until(covered.is_forward, 10, "the game to come forward after the flood")
                self.assertEqual(covered.quit(), "", "the game has nothing to say")
            finally:
                covered.close()

    def test_each_start_ends_the_launchers_startup_notification(self):
        # A launcher's busy pointer and spinner run until the window manager
        # hears the start's id removed: the first start's once its window
        # shows, the second start's, which shows none, once the running game
        # has come forward on its behalf.
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), \
                    Desktop(BINARY, window_manager=window_manager) as desktop, StartupMessages(desktop) as heard:
                desktop.start(DESKTOP_STARTUP_ID="launcher-1_TIME100").wait_for_window()
                heard.wait_for("remove: ID=launcher-1_TIME100", "the first start's notification to end")
                second = desktop.start_to_the_end(DESKTOP_STARTUP_ID="launcher-2_TIME200")
                self.assertEqual((second.returncode, second.stderr.splitlines()), (0, ALREADY_RUNNING))
                heard.wait_for("remove: ID=launcher-2_TIME200", "the second start's notification to end")


if __name__ == "__main__":
    unittest.main()
