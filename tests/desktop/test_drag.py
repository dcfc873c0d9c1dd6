"""Pressing on the window's own surface drags it; cells, buttons and the desktop outside never do."""

import unittest

from desktop import game_binary, Desktop
from geometry import BACKGROUND, RESULT, CELL, NEW_GAME, NEW_GAME_CORNER, WINDOW_CORNER

BINARY = game_binary()


class Drag(unittest.TestCase):
    def assert_moves(self, start, moved, button=1, window_manager=True):
        with Desktop(BINARY, window_manager=window_manager) as desktop:
            game = desktop.start().wait_for_window()
            expected = (60, 40) if moved else (0, 0)
            self.assertEqual(game.drag(*start, 60, 40, button=button, moves=moved), expected,
                             "button %d pressed at %s on the window, %s window manager"
                             % (button, start, "with a" if window_manager else "without a"))
            self.assertIsNone(game.process.poll(), "the game is still running")

    def test_the_background_drags_the_window(self):
        self.assert_moves(BACKGROUND, moved=True)

    def test_a_label_drags_the_window(self):
        self.assert_moves(RESULT, moved=True)

    def test_a_button_corner_outside_its_oval_drags_the_window(self):
        self.assert_moves(NEW_GAME_CORNER, moved=True)

    def test_a_cell_never_moves_the_window(self):
        self.assert_moves(CELL[4], moved=False)

    def test_a_button_never_moves_the_window(self):
        self.assert_moves(NEW_GAME, moved=False)

    def test_outside_the_oval_never_moves_the_window(self):
        self.assert_moves(WINDOW_CORNER, moved=False)

    def test_only_the_left_button_drags_with_or_without_a_window_manager(self):
        # Without a window manager the game moves the window itself, keeping
        # the point pressed under the pointer.
        for window_manager, button, moved in [(True, 1, True), (True, 3, False), (False, 1, True),
                                              (False, 3, False)]:
            with self.subTest(window_manager=window_manager, button=button):
                self.assert_moves(BACKGROUND, moved, button, window_manager)


if __name__ == "__main__":
    unittest.main()
