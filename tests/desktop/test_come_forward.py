"""A second start brings a covered game forward, over a private channel beside
the single-copy lock that takes one request and nothing else."""

import os
import socket
import stat
import subprocess
import unittest

from desktop import game_binary, wait_until, Desktop
from geometry import BACKGROUND

BINARY = game_binary()
REQUEST = b"tovrel: come forward\n"
# A hang guard: a second start waits only a moment for the channel.
SECOND_START_BOUND = 10


def channel(desktop):
    return os.path.join(desktop.runtime_dir, "tovrel.channel")


class CoveredGame:
    """The game, and a window of another program covering it and holding the focus."""

    def __init__(self, desktop, test):
        self.desktop, self.test = desktop, test
        self.game = desktop.start().wait_for_window()
        left, top, width, height = self.game.geometry()
        self.point = (left + BACKGROUND[0], top + BACKGROUND[1])
        self.uncovered = desktop.screenshot().pixel(*self.point)
        self.cover = subprocess.Popen(
            ["xmessage", "-geometry", "%dx%d+%d+%d" % (width + 40, height + 40, left - 20, top - 20), "cover"],
            env=desktop.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: not self.shows_game() and desktop.active_window() not in (None, self.window()), 10,
                   "the other window to cover the game and take the focus")
        self.place = self.game.geometry()

    def window(self):
        return int(self.game.window)

    def shows_game(self):
        return self.desktop.screenshot().pixel(*self.point) == self.uncovered

    def is_forward(self):
        return self.desktop.active_window() == self.window() and self.shows_game()

    def user_time(self):
        """What the game last told the window manager of the person's time: it tells it anew, before the
        connection that asked is closed, whenever it comes forward."""
        return self.game.property("_NET_WM_USER_TIME")

    def second_start(self):
        second = self.desktop.start_to_the_end(timeout=SECOND_START_BOUND)
        self.test.assertEqual(second.returncode, 0, second.stderr)
        self.test.assertEqual(second.stderr.splitlines(), ["tovrel: Tovrel is already running"])
        self.test.assertEqual(self.desktop.windows_of(self.game.process.pid), [self.game.window])

    def close(self):
        self.cover.terminate()
        self.cover.wait(timeout=10)


class ComeForward(unittest.TestCase):
    def test_a_second_start_brings_a_covered_game_forward(self):
        with Desktop(BINARY) as desktop:
            covered = CoveredGame(desktop, self)
            try:
                covered.second_start()
                wait_until(covered.is_forward, 10, "the game to be raised and active")
                self.assertEqual(covered.game.geometry(), covered.place, "the game stays where it was")
            finally:
                covered.close()

    def test_the_channel_is_the_users_alone(self):
        with Desktop(BINARY) as desktop:
            desktop.start().wait_for_window()
            mode = os.lstat(channel(desktop)).st_mode
            self.assertTrue(stat.S_ISSOCK(mode))
            self.assertEqual(stat.S_IMODE(mode) & 0o077, 0, oct(mode))

    def test_whatever_was_left_at_the_channel_is_replaced(self):
        def socket_file(path):
            left_over = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            left_over.bind(path)
            left_over.close()

        def plain_file(path):
            with open(path, "w") as file:
                file.write("left over\n")

        def dangling_link(path):
            os.symlink(path + ".gone", path)

        for leave in (socket_file, plain_file, dangling_link):
            with self.subTest(leave.__name__), Desktop(BINARY) as desktop:
                leave(channel(desktop))
                covered = CoveredGame(desktop, self)
                try:
                    self.assertTrue(stat.S_ISSOCK(os.lstat(channel(desktop)).st_mode))
                    covered.second_start()
                    wait_until(covered.is_forward, 10, "the game to be raised and active")
                finally:
                    covered.close()

    def test_a_channel_that_cannot_be_reached_does_not_hold_a_start(self):
        def plain_file(path):
            os.unlink(path)
            with open(path, "w") as file:
                file.write("not a socket\n")

        def gone(path):
            os.unlink(path)

        def listening_but_never_accepting(path):
            os.unlink(path)
            deaf = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            deaf.bind(path)
            deaf.listen(0)
            # Fill its queue, so that a connect would wait for room.
            fillers = []
            for _ in range(8):
                filler = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                filler.setblocking(False)
                try:
                    filler.connect(path)
                except BlockingIOError:
                    filler.close()
                    break
                fillers.append(filler)
            return [deaf] + fillers

        for replace in (plain_file, gone, listening_but_never_accepting):
            with self.subTest(replace.__name__), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                kept = replace(channel(desktop)) or []
                try:
                    second = desktop.start_to_the_end(timeout=SECOND_START_BOUND)
                    self.assertEqual(second.returncode, 0, second.stderr)
                    self.assertEqual(second.stderr.splitlines(), ["tovrel: Tovrel is already running"])
                    self.assertIsNone(game.process.poll(), "the running copy goes on")
                finally:
                    for held in kept:
                        held.close()

    def test_the_channel_ignores_all_but_the_request(self):
        def connect(path):
            client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            client.settimeout(10)
            client.connect(path)
            return client

        def send(data):
            """Sends `data` and goes, as a second start does, once the channel has closed the connection."""
            def client(path):
                with connect(path) as sock:
                    try:
                        sock.sendall(data)
                        sock.shutdown(socket.SHUT_WR)
                        while sock.recv(4096):
                            pass
                    except (BrokenPipeError, ConnectionResetError):
                        pass
            return client

        def silent_until_closed(path):
            with connect(path) as sock:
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
            try:
                for name, client in clients.items():
                    with self.subTest(name):
                        told = covered.user_time()
                        client(channel(desktop))
                        self.assertEqual(covered.user_time(), told, "the game was asked to come forward")
                        self.assertFalse(covered.is_forward())
                self.assertIsNone(covered.game.process.poll(), "the game runs on")
                self.assertEqual(covered.game.geometry(), covered.place, "the game has not moved")
                self.assertFalse(covered.is_forward(), "nothing but the request brings the game forward")
                send(REQUEST)(channel(desktop))
                wait_until(covered.is_forward, 10, "the game to come forward on the request")
            finally:
                covered.close()


if __name__ == "__main__":
    unittest.main()
