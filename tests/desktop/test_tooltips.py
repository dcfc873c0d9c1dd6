"""A button's tooltip shows on hover while another program has the focus."""

import subprocess
import time
import unittest

from desktop import game_binary, wait_until, Desktop
from geometry import NEW_GAME, QUIT

BINARY = game_binary()


def tovrel_windows(desktop):
    """The ids of the windows of the game that the X server lists."""
    tree = desktop.run(["xwininfo", "-root", "-tree"]).stdout
    return {line.split()[0] for line in tree.splitlines() if '"tovrel"' in line}


class Tooltips(unittest.TestCase):
    def test_hovering_a_button_of_an_inactive_window_shows_its_tooltip(self):
        for name, point in (("start", NEW_GAME), ("quit", QUIT)):
            with self.subTest(name), Desktop(BINARY) as desktop:
                game = desktop.start().wait_for_window()
                other = subprocess.Popen(["xmessage", "-geometry", "200x80+700+600", "another program"],
                                         env=desktop.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    wait_until(lambda: desktop.active_window() not in (None, int(game.window)), 10,
                               "the other program to take the focus")
                    before = tovrel_windows(desktop)
                    x, y = game.at(*point)
                    desktop.xdotool("mousemove", x, y)

                    def hover():
                        # Qt counts the rest from a motion on the button, so a
                        # pixel's move now and then, slower than the tooltip's delay.
                        if time.monotonic() - hover.moved > 1.5:
                            hover.step = -hover.step
                            desktop.xdotool("mousemove", x + hover.step, y)
                            hover.moved = time.monotonic()
                        return tovrel_windows(desktop) - before
                    hover.step, hover.moved = 1, time.monotonic() - 1.0
                    shown = wait_until(hover, 10, "a tooltip window")
                    self.assertNotEqual(desktop.active_window(), int(game.window), "the game stays inactive")
                    self.assertEqual(len(shown), 1, shown)
                finally:
                    other.terminate()
                    other.wait(timeout=10)


if __name__ == "__main__":
    unittest.main()
