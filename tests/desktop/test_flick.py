"""A flick on the window's surface, press to release within milliseconds: the
window never goes on following the pointer once the button is up."""

import unittest

from desktop import game_binary, Desktop, wait_until
from geometry import BACKGROUND

BINARY = game_binary()
FLICK = (5, 5)


class Flick(unittest.TestCase):
    def test_the_window_stays_put_once_the_button_is_up(self):
        for delay_ms in (0, 1, 5):
            with self.subTest(delay_ms=delay_ms), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                left, top, _, _ = game.geometry()
                x, y = game.at(*BACKGROUND)
                pause = ["sleep", "%.3f" % (delay_ms / 1000)] if delay_ms else []
                desktop.xdotool("mousemove", x, y, "mousedown", 1, *pause, "mousemove_relative", *FLICK, *pause,
                                "mouseup", 1)
                # Where the button came up before the window manager took the
                # pointer, the game ends the move where the pointer let go.
                places = [(left, top), (left + FLICK[0], top + FLICK[1])]
                settled = wait_until(lambda: game.settled_place(), 5, "the window to settle")
                self.assertIn(settled, places)
                for step in range(1, 6):
                    desktop.xdotool("mousemove", x + FLICK[0] + 20 * step, y + FLICK[1] + 15 * step)
                    self.assertEqual(game.settled_place(), settled, "the window follows a hovering pointer")


if __name__ == "__main__":
    unittest.main()
