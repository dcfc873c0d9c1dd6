"""The window on a Wayland compositor."""

import subprocess
import time
import unittest

from desktop import game_binary, WaylandDesktop
from geometry import WINDOW_SIZE

BINARY = game_binary()


class Wayland(unittest.TestCase):
    def test_corners_outside_the_oval_show_the_desktop(self):
        with WaylandDesktop(BINARY) as desktop:
            game = subprocess.Popen([BINARY], env=desktop.env(), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE)
            try:
                bare = desktop.screenshot()
                time.sleep(2.0)
                self.assertIsNone(game.poll(), game.stderr.read().decode() if game.poll() is not None else "")
                shot = desktop.screenshot()
            finally:
                game.terminate()
                game.wait(timeout=10)
                game.stderr.close()
            changed = [(x, y) for y in range(desktop.height) for x in range(desktop.width)
                       if shot.pixel(x, y) != bare.pixel(x, y)]
            self.assertTrue(changed, "the window shows")
            left = min(x for x, _ in changed)
            right = max(x for x, _ in changed)
            top = min(y for _, y in changed)
            bottom = max(y for _, y in changed)
            self.assertLessEqual(abs(right - left + 1 - WINDOW_SIZE[0]), 2, (left, top, right, bottom))
            self.assertLessEqual(abs(bottom - top + 1 - WINDOW_SIZE[1]), 2, (left, top, right, bottom))
            for x, y in [(left + 3, top + 3), (right - 3, top + 3), (left + 3, bottom - 3), (right - 3, bottom - 3)]:
                self.assertEqual(shot.pixel(x, y), bare.pixel(x, y), "corner (%d, %d)" % (x, y))


if __name__ == "__main__":
    unittest.main()
