"""Pressing on the window's own surface drags it; cells, buttons and the desktop outside never do."""

import unittest

from desktop import game_binary, Desktop
from geometry import BACKGROUND, RESULT, CELL, NEW_GAME, NEW_GAME_CORNER, WINDOW_CORNER

BINARY = game_binary()


class Drag(unittest.TestCase):
    def assert_moves(self, start, moved):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            before = game.geometry()
            game.drag(*start, 60, 40)
            after = game.geometry()
            expected = (60, 40) if moved else (0, 0)
            self.assertEqual((after[0] - before[0], after[1] - before[1]), expected,
                             "press at %s on the window" % (start,))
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


if __name__ == "__main__":
    unittest.main()
