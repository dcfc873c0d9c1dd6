"""The window under wine: oval, frameless, with no taskbar button; with a window manager and without."""

import unittest

from wine_desktop import WineDesktop  # first: it finds the Linux harness and its geometry

from geometry import WINDOW_SIZE, ring
from ids import HTCAPTION, HTCLIENT, NEW_GAME_BUTTON, QUIT_BUTTON, cell

WINDOW_MANAGERS = [True, False]


class Shape(unittest.TestCase):
    def test_outside_the_oval_the_desktop_shows_and_inside_it_the_game(self):
        for window_manager in WINDOW_MANAGERS:
            with self.subTest(window_manager=window_manager), WineDesktop(window_manager) as desktop:
                bare = desktop.screenshot()
                game = desktop.start().wait_for_window()
                left, top, width, height = game.geometry()
                self.assertEqual((width, height), WINDOW_SIZE, "no frame adds to the window")
                shown = desktop.screenshot()
                for x, y in ring(left, top, width, height, 2, points=72):
                    self.assertEqual(shown.pixel(x, y), bare.pixel(x, y), "just outside the oval at %d,%d" % (x, y))
                for x, y in ring(left, top, width, height, -3, points=72):
                    self.assertNotEqual(shown.pixel(x, y), bare.pixel(x, y), "just inside the oval at %d,%d" % (x, y))

    def test_the_window_has_no_frame_and_no_taskbar_button(self):
        with WineDesktop() as desktop:
            game = desktop.start().wait_for_window()
            styles = desktop.controls()["styles"]
            self.assertEqual((styles["popup"], styles["caption"], styles["toolwindow"]), ("1", "0", "1"))
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", game.property("_NET_WM_STATE"))

    def test_the_buttons_are_oval_and_a_hidden_corner_falls_to_the_surface(self):
        with WineDesktop() as desktop:
            desktop.start().wait_for_window()
            controls = desktop.controls()
            for button in (NEW_GAME_BUTTON, QUIT_BUTTON):
                b = controls[button]
                # The ellipse in the button's rectangle: the system may leave out
                # its last column and row.
                left, top, right, bottom = (int(value) for value in b.region.split(","))
                self.assertEqual((left, top), (0, 0))
                self.assertIn(right, (b.right - b.left - 1, b.right - b.left))
                self.assertIn(bottom, (b.bottom - b.top - 1, b.bottom - b.top))
                self.assertEqual(desktop.hit((b.left + b.right) // 2, (b.top + b.bottom) // 2), (button, HTCLIENT))
                self.assertEqual(desktop.hit(b.left + 1, b.top + 1), (0, HTCAPTION))
            middle = controls[cell(4)]
            self.assertEqual(desktop.hit(middle.left + 5, middle.top + 5), (cell(4), HTCLIENT))
            self.assertEqual(desktop.hit(middle.left - 1, middle.top + 5), (0, HTCAPTION), "the gap between cells")


if __name__ == "__main__":
    unittest.main()
