"""The window and its buttons cut to their ovals, at every scale."""

import math
import unittest

from desktop import game_binary, Desktop
from geometry import WINDOW_SIZE, BACKGROUND, NEW_GAME, NEW_GAME_BUTTON, NEW_GAME_CORNER, QUIT_BUTTON, WINDOW_CORNER

BINARY = game_binary()


LIGHT_GREY = (214, 214, 210)


def greenish(rgb):
    red, green, blue = rgb
    return green > red + 30 and green > blue + 30


class Shape(unittest.TestCase):
    def test_window_is_cut_to_its_oval(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            shape = desktop.run(["xwininfo", "-shape", "-id", game.window]).stdout
            self.assertIn("Window shape extents:", shape)
            extents = shape.split("Window shape extents:")[1].split()[0]
            width, height = (int(n) for n in extents.split("+")[0].split("x"))
            self.assertLessEqual(abs(width - WINDOW_SIZE[0]), 1, extents)
            self.assertLessEqual(abs(height - WINDOW_SIZE[1]), 1, extents)

            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertEqual(shot.pixel(left + WINDOW_CORNER[0], top + WINDOW_CORNER[1]), (0, 0, 0),
                             "the corner outside the oval shows the desktop")
            self.assertNotEqual(shot.pixel(left + BACKGROUND[0], top + BACKGROUND[1]), (0, 0, 0))

    def test_just_inside_the_rim_the_picture_shows_and_outside_the_desktop(self):
        # The picture's disc overhangs the oval: just inside it, all round,
        # neither the picture's light grey corners nor the desktop show.
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            left, top, width, height = game.geometry()
            shot = desktop.screenshot()
            half_width, half_height = width / 2, height / 2
            for degrees in range(0, 360, 45):
                angle = math.radians(degrees)
                x = int(half_width + (half_width - 1.5) * math.cos(angle))
                y = int(half_height - (half_height - 1.5) * math.sin(angle))
                colour = shot.pixel(left + x, top + y)
                self.assertNotEqual(colour, (0, 0, 0), "the desktop shows at %d, %d" % (x, y))
                self.assertFalse(all(abs(a - b) < 24 for a, b in zip(colour, LIGHT_GREY)),
                                 "the picture's grey shows at %d, %d: %s" % (x, y, colour))
            for x, y in [(1, 1), (width - 2, 1), (1, height - 2), (width - 2, height - 2)]:
                self.assertEqual(shot.pixel(left + x, top + y), (0, 0, 0), "the corner %d, %d" % (x, y))

    def test_buttons_are_oval(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertFalse(greenish(shot.pixel(left + NEW_GAME_CORNER[0], top + NEW_GAME_CORNER[1])),
                             "the button's corner shows the window beneath")
            self.assertTrue(greenish(shot.pixel(left + NEW_GAME[0] - 20, top + NEW_GAME[1])),
                            "the button's oval shows its green picture")

    def test_keeps_its_oval_and_proportions_at_a_larger_scale(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="1.25").wait_for_window()
            _, _, width, height = game.geometry()
            self.assertLessEqual(abs(width - 374), 1)
            self.assertLessEqual(abs(height - 273), 1)
            self.assertIn("Window shape extents:", desktop.run(["xwininfo", "-shape", "-id", game.window]).stdout)
            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertEqual(shot.pixel(left + 3, top + 3), (0, 0, 0))
            self.assertTrue(greenish(shot.pixel(left + round((NEW_GAME[0] - 20) * 1.25),
                                                top + round(NEW_GAME[1] * 1.25))))


    def test_at_twice_the_density_the_edge_steps_one_device_pixel(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="2").wait_for_window()
            left, top, width, height = game.geometry()
            self.assertEqual((width, height), (598, 436))
            shot = desktop.screenshot()
            first_rows = [next((y - top for y in range(top, top + height) if shot.pixel(x, y) != (0, 0, 0)), 0)
                          for x in range(left + 10, left + width - 10)]
            # An oval scaled up from the toolkit's pixels starts every column on an even row.
            self.assertTrue(any(row % 2 == 1 for row in first_rows))

    def test_at_twice_the_density_the_buttons_edge_steps_one_device_pixel(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="2").wait_for_window()
            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            for name, (x, y, width, height) in (("start", NEW_GAME_BUTTON), ("quit", QUIT_BUTTON)):
                with self.subTest(name):
                    x, y, width, height = 2 * x, 2 * y, 2 * width, 2 * height
                    # From the top of the button's rectangle down to its green
                    # picture, in each column of its middle half.
                    first_rows = [next(row for row in range(height)
                                       if greenish(shot.pixel(left + x + column, top + y + row)))
                                  for column in range(width // 4, 3 * width // 4)]
                    self.assertTrue(any(row % 2 == 1 for row in first_rows), first_rows)

    def test_the_oval_is_the_same_on_all_four_sides(self):
        # What shows of the window in its outermost rows and columns, counted
        # on the screen: as much at the bottom as at the top, at the right as
        # at the left.
        for factor in ("1", "2"):
            with self.subTest(factor=factor), Desktop(BINARY) as desktop:
                game = desktop.start(QT_SCALE_FACTOR=factor).wait_for_window()
                left, top, width, height = game.geometry()
                shot = desktop.screenshot()

                def shown(points):
                    return sum(shot.pixel(left + x, top + y) != (0, 0, 0) for x, y in points)
                for edge in (0, 1):
                    rows = [shown([(x, y) for x in range(width)]) for y in (edge, height - 1 - edge)]
                    columns = [shown([(x, y) for y in range(height)]) for x in (edge, width - 1 - edge)]
                    self.assertEqual(rows[0], rows[1], "rows %d from the top and the bottom" % edge)
                    self.assertEqual(columns[0], columns[1], "columns %d from the left and the right" % edge)
                    self.assertGreater(rows[0], 0)
                    self.assertGreater(columns[0], 0)


if __name__ == "__main__":
    unittest.main()
