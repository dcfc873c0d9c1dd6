"""Under wine, pressing on the window's own surface drags it, with openbox and
without a window manager; cells, buttons, the right button and the desktop
outside the oval never do."""

import unittest

from wine_desktop import WineDesktop  # first: it finds the Linux harness

from geometry import BACKGROUND, CELL, CELLS, LOT_LABEL, NEW_GAME, NEW_GAME_CORNER, QUIT, RESULT, WINDOW_CORNER, centre

GAP = (CELLS[0][0] + CELLS[0][2], CELLS[0][1] + 20)  # between cells 0 and 1

CASES = [
    ("background", BACKGROUND, 1, True),
    ("lot label", centre(LOT_LABEL), 1, True),
    ("result label", RESULT, 1, True),
    ("gap between cells", GAP, 1, True),
    ("button corner outside its oval", NEW_GAME_CORNER, 1, True),
    ("cell", CELL[4], 1, False),
    ("start button", NEW_GAME, 1, False),
    ("quit button", QUIT, 1, False),
    ("right button on the background", BACKGROUND, 3, False),
    ("outside the oval", WINDOW_CORNER, 1, False),
]


class Drag(unittest.TestCase):
    def test_from_each_kind_of_surface(self):
        for window_manager in (True, False):
            with WineDesktop(window_manager) as desktop:
                game = desktop.start().wait_for_window()
                for name, point, button, moves in CASES:
                    with self.subTest(name, window_manager=window_manager):
                        expected = (60, 40) if moves else (0, 0)
                        self.assertEqual(game.drag(*point, 60, 40, button=button, moves=moves), expected)
                        self.assertIsNone(game.process.poll(), "the game is still running")
                        if moves:  # back where it was, for the next case
                            game.drag(*BACKGROUND, -60, -40)


if __name__ == "__main__":
    unittest.main()
