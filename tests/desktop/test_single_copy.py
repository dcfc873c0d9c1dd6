"""One copy per user: a second start ends at once, without a window."""

import os
import signal
import subprocess
import tempfile
import unittest

from desktop import game_binary, Desktop, wait_until
from geometry import QUIT

BINARY = game_binary()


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

    def test_a_new_copy_starts_after_one_was_killed(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            first.process.send_signal(signal.SIGKILL)
            first.process.wait()
            self.assertTrue(os.path.exists(desktop.lock_file()), "the killed copy's lock is still there")
            desktop.start().wait_for_window()


if __name__ == "__main__":
    unittest.main()
