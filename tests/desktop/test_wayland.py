"""The window on a Wayland compositor: its oval and its buttons' ovals, judged
by rings of points just outside and just inside each edge, under each name
players give Qt's Wayland platform."""

import subprocess
import unittest

from desktop import game_binary, wait_until, WaylandDesktop
from geometry import WINDOW_SIZE, NEW_GAME_BUTTON, QUIT_BUTTON, ring

BINARY = game_binary()
# Far enough from the edge to leave its soft pixels out, near enough to catch a
# shape that is off by a few pixels.
MARGIN = 3
# weston's panel, whose clock may turn between two screenshots.
PANEL_ROWS = 32


def purple(rgb):
    """The background picture's colours about the buttons."""
    red, green, blue = rgb
    return blue > green + 30


def green(rgb):
    red, green_, blue = rgb
    return green_ > red and green_ > blue


def painted(desktop, bare, game):
    """A screenshot once the window shows and two shots agree, else None."""
    if game.poll() is not None:
        raise AssertionError("the game ended: " + game.stderr.read().decode())
    first = desktop.screenshot()
    below_panel = slice(3 * desktop.width * PANEL_ROWS, None)
    if first.rgb[below_panel] == bare.rgb[below_panel]:
        return None
    return first if desktop.screenshot().rgb[below_panel] == first.rgb[below_panel] else None


class Wayland(unittest.TestCase):
    PLATFORM = "wayland"

    @classmethod
    def setUpClass(cls):
        with WaylandDesktop(BINARY) as desktop:
            cls.bare = desktop.screenshot()
            game = subprocess.Popen([BINARY], env=desktop.env(QT_QPA_PLATFORM=cls.PLATFORM),
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            try:
                cls.shot = wait_until(lambda: painted(desktop, cls.bare, game), 15, "the window's first frame")
            finally:
                game.terminate()
                game.wait(timeout=10)
                game.stderr.close()
            cls.size = desktop.width, desktop.height
        changed = [(x, y) for y in range(PANEL_ROWS, cls.size[1]) for x in range(cls.size[0])
                   if cls.shot.pixel(x, y) != cls.bare.pixel(x, y)]
        if not changed:
            raise AssertionError("the window does not show")
        cls.left, cls.top = min(x for x, _ in changed), min(y for _, y in changed)
        cls.right, cls.bottom = max(x for x, _ in changed), max(y for _, y in changed)

    def shows_desktop(self, point):
        return self.shot.pixel(*point) == self.bare.pixel(*point)

    def test_the_window_is_its_size(self):
        self.assertLessEqual(abs(self.right - self.left + 1 - WINDOW_SIZE[0]), 2)
        self.assertLessEqual(abs(self.bottom - self.top + 1 - WINDOW_SIZE[1]), 2)

    def test_outside_the_oval_the_desktop_inside_the_game(self):
        window = (self.left, self.top) + WINDOW_SIZE
        outside = [p for p in ring(*window, MARGIN) if not self.shows_desktop(p)]
        inside = [p for p in ring(*window, -MARGIN) if self.shows_desktop(p)]
        self.assertEqual(outside, [], "points outside the oval that show the game")
        self.assertEqual(inside, [], "points inside the oval that show the desktop")

    def test_a_buttons_oval_stands_over_the_windows_picture(self):
        for name, (x, y, width, height) in (("start", NEW_GAME_BUTTON), ("quit", QUIT_BUTTON)):
            with self.subTest(name):
                button = (self.left + x, self.top + y, width, height)
                outside = [p for p in ring(*button, 2) if not purple(self.shot.pixel(*p))]
                self.assertEqual(outside, [], "points outside the button's oval that are not the window's picture")
                # Inside, the button's green picture, but for where its characters' outline reaches.
                just_inside = ring(*button, -2)
                inside = [p for p in just_inside if green(self.shot.pixel(*p))]
                self.assertGreaterEqual(len(inside), len(just_inside) * 3 // 4, "the button's green picture")


class WaylandEgl(Wayland):
    """The name for Qt's Wayland platform with its EGL buffers, which players set."""
    PLATFORM = "wayland-egl"


if __name__ == "__main__":
    unittest.main()
