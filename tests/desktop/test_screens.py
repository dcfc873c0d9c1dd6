"""The game on more than one screen, and on screens that change under it: a
monitor unplugged, a screen made smaller, a second screen of another density."""

import unittest

from desktop import game_binary, wait_until, Desktop, PATIENCE
from geometry import BACKGROUND, WINDOW

BINARY = game_binary()

LEFT = ("left", 0, 0, 1024, 768)
RIGHT = ("right", 1024, 0, 1024, 768)


def inside(rect, monitor):
    left, top, width, height = rect
    _, m_left, m_top, m_width, m_height = monitor
    return m_left <= left and m_top <= top and left + width <= m_left + m_width and top + height <= m_top + m_height


class Screens(unittest.TestCase):
    def move_to(self, game, place):
        """Drags the window by its surface until its top left is at `place`."""
        left, top, _, _ = game.geometry()
        motion = (place[0] - left, place[1] - top)
        self.assertEqual(game.drag(*BACKGROUND, *motion), motion)

    def test_a_window_out_of_reach_after_the_screens_change_comes_back(self):
        # Left where only a corner of its rectangle, outside its oval, or
        # nothing at all would show on the screens that remain.
        changes = [
            ("a screen made smaller", 1024, [("main", 0, 0, 1024, 768)], (700, 540), [("main", 0, 0, 640, 480)]),
            ("a monitor unplugged", 2048, [LEFT, RIGHT], (1300, 300), [LEFT]),
            ("a screen made smaller, a sliver of the oval left on it", 1024, [("main", 0, 0, 1024, 768)], (639, 150),
             [("main", 0, 0, 640, 480)]),
        ]
        for what, width, before, place, after in changes:
            for window_manager in (True, False):
                with self.subTest(what, window_manager=window_manager), \
                        Desktop(BINARY, width=width, window_manager=window_manager, monitors=before) as desktop:
                    game = desktop.start().wait_for_window()
                    self.move_to(game, place)
                    desktop.set_monitors(after)
                    # Within a player's reach: its surface, left of the lot
                    # label, on the screen and a few pixels in from its edges;
                    # and pressed there, it drags.
                    _, m_left, m_top, m_width, m_height = after[0]
                    wait_until(lambda: inside((*game.at(*BACKGROUND), 1, 1),
                                              ("", m_left + 4, m_top + 4, m_width - 8, m_height - 8)),
                               PATIENCE, "the window to come back within reach")
                    self.assertEqual(game.drag(*BACKGROUND, -10, -10), (-10, -10))
                    if not window_manager:
                        self.assertTrue(inside(game.geometry(), after[0]), "the game brings it wholly back")

    def test_a_second_start_brings_a_window_half_off_the_screen_wholly_onto_it(self):
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), Desktop(BINARY, window_manager=window_manager) as desktop:
                game = desktop.start().wait_for_window()
                # The surface pressed at the screen's right edge: some twenty
                # pixels of the window still show.
                self.move_to(game, (desktop.width - 1 - BACKGROUND[0], WINDOW[1]))
                second = desktop.start_to_the_end()
                self.assertEqual(second.returncode, 0, second.stderr)
                wait_until(lambda: game.geometry() == (desktop.width - WINDOW[2], WINDOW[1], *WINDOW[2:]), PATIENCE,
                           "the window to come wholly onto the screen, no further than it must")

    def test_on_a_second_screen_of_twice_the_density(self):
        # The window opens on the first screen, at one device pixel to the
        # pixel, and is dragged onto the second, which starts at 1024, 0.
        with Desktop(BINARY, width=2048, monitors=[LEFT, RIGHT]) as desktop:
            game = desktop.start(QT_SCREEN_SCALE_FACTORS="left=1;right=2").wait_for_window()
            # Moved across at a program's request. Under openbox the toolkit
            # takes the new screen only from its second notice of a move
            # there, whether the move was such a request or a drag.
            for left in (1100, 1101):
                desktop.xdotool("windowmove", game.window, left, WINDOW[1])
                wait_until(lambda: game.geometry()[0] == left, PATIENCE, "the window at %d" % left)
            wait_until(lambda: game.geometry()[2:] == (598, 436), PATIENCE, "the window at twice its size")

            def first_rows():
                left, top, width, height = game.geometry()
                shot = desktop.screenshot()
                return [next((y - top for y in range(top, top + height) if shot.pixel(x, y) != (0, 0, 0)), 0)
                        for x in range(left + 10, left + width - 10)]
            # An oval scaled up from the toolkit's pixels starts every column
            # on an even row; cut anew at full density, some on odd rows.
            wait_until(lambda: any(row % 2 == 1 for row in first_rows()), PATIENCE,
                       "the window's edge to step one device pixel at a time")
            # There a drag moves it by just the pointer's motion, in device pixels.
            left, top, _, _ = game.geometry()
            self.assertEqual(game.drag(2 * BACKGROUND[0], 2 * BACKGROUND[1], 60, 40), (60, 40))


if __name__ == "__main__":
    unittest.main()
