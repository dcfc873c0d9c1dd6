"""The desktop's ways of ending a program end the game as its quit button does."""

import signal
import unittest

from desktop import game_binary, Desktop

BINARY = game_binary()


class Signals(unittest.TestCase):
    def assert_ends_cleanly(self, end):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            end(desktop, game)
            self.assertEqual(game.wait(), 0)
            self.assertTrue(desktop.lock_is_free(), "the lock is released")

    def test_sigterm_sigint_and_sighup(self):
        for sent in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sent.name):
                self.assert_ends_cleanly(lambda desktop, game: game.process.send_signal(sent))

    def test_the_window_manager_closes_it(self):
        self.assert_ends_cleanly(lambda desktop, game: desktop.run(["wmctrl", "-i", "-c", game.window]))


if __name__ == "__main__":
    unittest.main()
