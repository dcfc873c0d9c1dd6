"""The quit button ends the game cleanly at any moment."""

import unittest

from desktop import game_binary, Desktop, PATIENCE, wait_until
from geometry import CELL, NEW_GAME, QUIT

BINARY = game_binary()


class Quit(unittest.TestCase):
    def quit_and_expect_success(self, desktop, game):
        game.click(*QUIT)
        self.expect_success(desktop, game)

    def expect_success(self, desktop, game):
        self.assertEqual(game.wait(), 0)
        self.assertTrue(desktop.lock_is_free(), "the lock is released")

    def test_before_the_first_game(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            self.quit_and_expect_success(desktop, game)

    def test_during_the_lot(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            start, leave = game.at(*NEW_GAME), game.at(*QUIT)
            # Both clicks inside the lot's first hundred milliseconds.
            desktop.xdotool("mousemove", *start, "click", 1, "mousemove", *leave, "click", 1)
            self.expect_success(desktop, game)

    def test_in_mid_game(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            game.click(*NEW_GAME)
            game.play(0)
            self.quit_and_expect_success(desktop, game)

    def test_while_the_winning_line_blinks(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            game.click(*NEW_GAME)
            # Playing the cells in order loses to the computer, whoever starts.
            game.play(0)
            for cell in CELL[1:]:
                game.click(*cell)
            left, top, _, _ = game.geometry()
            board = [(left + x, top + y) for x, y in CELL]
            pictures = set()

            def blinked():
                shot = desktop.screenshot()
                pictures.add(tuple(shot.pixel(x, y) for x, y in board))
                return len(pictures) > 1
            wait_until(blinked, PATIENCE, "the winning line to blink")
            self.quit_and_expect_success(desktop, game)


if __name__ == "__main__":
    unittest.main()
