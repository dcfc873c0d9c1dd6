"""Under wine, resting the pointer on a button shows its tooltip: "开始游戏" on
the start button, "退出程序" on quit; the tooltip shows only while it rests,
and also where it rested before the window came."""

import unittest

from wine_desktop import PATIENCE, WineDesktop, wait_until  # first: it finds the Linux harness

from geometry import BACKGROUND, NEW_GAME, QUIT, WINDOW


class Tooltips(unittest.TestCase):
    def test_each_button_shows_its_tooltip_where_the_pointer_rests(self):
        for window_manager in (True, False):
            with WineDesktop(window_manager) as desktop:
                self.rest_on_each_button(desktop, window_manager)

    def rest_on_each_button(self, desktop, window_manager):
        game = desktop.start().wait_for_window()
        shown = lambda: desktop.probe("tooltip").split(" ", 1)[1].strip()  # noqa: E731
        self.assertEqual(shown(), "none")
        for point, text in [(NEW_GAME, "开始游戏"), (QUIT, "退出程序")]:
            with self.subTest(text, window_manager=window_manager):
                # Off the buttons, then onto one, where it rests.
                desktop.xdotool("mousemove", *game.at(*BACKGROUND))
                wait_until(lambda: shown() == "none", PATIENCE, "no tooltip off the buttons")
                desktop.xdotool("mousemove", *game.at(*point))
                wait_until(lambda: shown() == text, PATIENCE, "the tooltip " + text)

    def test_a_pointer_resting_where_a_button_comes_shows_its_tooltip(self):
        # The tooltips are made once the window shows: a pointer already on
        # the start button, and never moved, waits for its tip all the same.
        with WineDesktop(window_manager=False) as desktop:
            desktop.xdotool("mousemove", WINDOW[0] + NEW_GAME[0], WINDOW[1] + NEW_GAME[1])
            game = desktop.start().wait_for_window()
            self.assertEqual(game.at(*NEW_GAME), (WINDOW[0] + NEW_GAME[0], WINDOW[1] + NEW_GAME[1]))
            wait_until(lambda: desktop.probe("tooltip").split(" ", 1)[1].strip() == "开始游戏", PATIENCE,
                       "the tooltip 开始游戏 without a motion")


if __name__ == "__main__":
    unittest.main()
