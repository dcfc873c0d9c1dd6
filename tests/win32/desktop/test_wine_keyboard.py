"""Under wine the window takes the keyboard at start: Tab round the board (one
stop) and the buttons to start a game, arrows between cells, Space to play,
F2 for the next game; the focus mark shows only once the keyboard has moved
the focus.

Wine counts the window as the foreground from start-up, with the focus on the
first cell, but hands the X server's keyboard focus to no window it maps with
no input of its own yet: openbox is asked to activate it, as a launcher's
click would, and without a window manager the keys follow the pointer."""

import subprocess
import unittest

from wine_desktop import PATIENCE, WineDesktop, wait_until  # first: it finds the Linux harness

from geometry import CELLS
from ids import LOT_ENDINGS, LOT_LABEL, NEW_GAME_BUTTON, QUIT_BUTTON, RESULT_LABEL as RESULT, cell

BLACK = (0, 0, 0)
COMPUTER_FIRST = LOT_ENDINGS[0]


class Keyboard(unittest.TestCase):
    def test_a_game_played_from_start_up_by_keys_alone(self):
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), WineDesktop(window_manager) as desktop:
                game = desktop.start().wait_for_window()
                focus = lambda: int(desktop.controls()["styles"]["focus"])  # noqa: E731
                wait_until(lambda: focus() == cell(0), PATIENCE, "the focus on the first cell")
                self.assertEqual(desktop.controls()["styles"]["foreground"], "1")
                left, top, width, height = game.geometry()
                if window_manager:
                    window = int(desktop.windows_of(None)[0])
                    desktop.xdotool("windowactivate", window)
                    wait_until(lambda: desktop.active_window() == window, PATIENCE, "openbox to activate the game")
                else:
                    desktop.xdotool("mousemove", left + width // 2, top + 10)
                # The mark's black ring stands 4 pixels in from the cell's edge.
                mark_at = (left + CELLS[0][0] + 4, top + CELLS[0][1] + 20)
                self.assertNotEqual(desktop.screenshot().pixel(*mark_at), BLACK, "no focus mark at start")

                desktop.xdotool("key", "Right", "Left")
                wait_until(lambda: desktop.screenshot().pixel(*mark_at) == BLACK, PATIENCE,
                           "the focus mark after the arrows")
                desktop.xdotool("key", "Tab")
                wait_until(lambda: focus() == QUIT_BUTTON, PATIENCE, "Tab from the board to the quit button")
                desktop.xdotool("key", "Tab")
                wait_until(lambda: focus() == NEW_GAME_BUTTON, PATIENCE, "Tab on to the start button")
                desktop.xdotool("key", "space")
                wait_until(lambda: not desktop.controls()[NEW_GAME_BUTTON].enabled, PATIENCE, "a new game")
                wait_until(lambda: focus() == cell(0), PATIENCE, "the focus leaving the disabled button")
                desktop.xdotool("key", "Down", "Right")
                wait_until(lambda: focus() == cell(4), PATIENCE, "the arrows to the middle cell")

                def played():
                    desktop.xdotool("key", "space")
                    controls = desktop.controls()
                    return (not controls[cell(4)].text.endswith("，空")) and controls[LOT_LABEL].text != "先手"
                wait_until(played, PATIENCE, "Space to play the middle cell once the lot is over")

                # To the end by arrows and Space over every cell, row by row
                # and back, then F2 for the next game.
                snake = ["Up", "Up", "Left", "Left", "space", "Right", "space", "Right", "space", "Down", "space",
                         "Left", "space", "Left", "space", "Down", "space", "Right", "space", "Right", "space"]

                def finished():
                    desktop.xdotool("key", *snake)
                    return desktop.controls()[NEW_GAME_BUTTON].enabled
                wait_until(finished, PATIENCE, "the game to end")
                desktop.xdotool("key", "F2")
                wait_until(lambda: desktop.controls()[RESULT].text == "胜负", PATIENCE, "F2 to start the next game")

    def test_the_keyboard_comes_back_with_the_window(self):
        """Left for another window and activated again, the window gives the keys back to the control that had
        them; a second start brings it forward with the focus there too. Openbox refuses a second start the
        X server's focus, so only the focus within the game is read then. (A press on the surface to come
        back starts openbox's move of the window, which keeps the keys from every window after the click,
        whatever the game does.)"""
        with WineDesktop() as desktop:
            desktop.start().wait_for_window()
            focus = lambda: int(desktop.controls()["styles"]["focus"])  # noqa: E731
            window = int(desktop.windows_of(None)[0])
            desktop.xdotool("windowactivate", window)
            wait_until(lambda: desktop.active_window() == window, PATIENCE, "openbox to activate the game")
            wait_until(lambda: focus() == cell(0), PATIENCE, "the focus on the first cell")
            desktop.xdotool("key", "Right")
            wait_until(lambda: focus() == cell(1), PATIENCE, "Right to the second cell")
            elsewhere = subprocess.Popen(["xmessage", "-geometry", "+600+500", "elsewhere"], env=desktop.env(),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                other = int(desktop.run(["xdotool", "search", "--sync", "--name", "^xmessage$"]).stdout.split()[0])

                def leave():
                    desktop.xdotool("windowactivate", other)
                    wait_until(lambda: desktop.controls()["styles"]["foreground"] == "0", PATIENCE,
                               "the other window to take the foreground")

                leave()
                desktop.xdotool("windowactivate", window)
                wait_until(lambda: desktop.active_window() == window, PATIENCE, "the game active again")
                wait_until(lambda: focus() == cell(1), PATIENCE, "the focus where it was")
                desktop.xdotool("key", "Down")
                wait_until(lambda: focus() == cell(4), PATIENCE, "the keys working again")

                leave()
                second = desktop.start_to_the_end()
                self.assertEqual(second.returncode, 0, second.stderr)
                wait_until(lambda: desktop.controls()["styles"]["foreground"] == "1", PATIENCE,
                           "the second start to bring the game forward")
                wait_until(lambda: focus() == cell(4), PATIENCE, "the focus where it was after a second start")
            finally:
                elsewhere.kill()
                elsewhere.wait()

    def test_return_presses_the_start_button_and_plays_a_cell(self):
        with WineDesktop(window_manager=False) as desktop:
            game = desktop.start().wait_for_window()
            focus = lambda: int(desktop.controls()["styles"]["focus"])  # noqa: E731
            wait_until(lambda: focus() == cell(0), PATIENCE, "the focus on the first cell")
            left, top, width, _ = game.geometry()
            desktop.xdotool("mousemove", left + width // 2, top + 10)
            desktop.xdotool("key", "shift+Tab")
            wait_until(lambda: focus() == NEW_GAME_BUTTON, PATIENCE, "Shift+Tab back to the start button")
            desktop.xdotool("key", "Return")
            wait_until(lambda: not desktop.controls()[NEW_GAME_BUTTON].enabled, PATIENCE, "Return to start a game")
            wait_until(lambda: focus() == cell(0), PATIENCE, "the focus leaving the disabled button")
            # Once the lot is over, and the computer's opening move made if it won it.
            marked = lambda: [not desktop.controls()[cell(i)].text.endswith("，空") for i in range(9)]  # noqa: E731
            lot = wait_until(lambda: desktop.controls()[LOT_LABEL].text in LOT_ENDINGS
                             and desktop.controls()[LOT_LABEL].text, PATIENCE, "the lot to end")
            if lot == COMPUTER_FIRST:
                wait_until(lambda: any(marked()), PATIENCE, "the computer's opening move")
            target = marked().index(False)
            arrows = ["Down"] * (target // 3) + ["Right"] * (target % 3)
            if arrows:
                desktop.xdotool("key", *arrows)
            wait_until(lambda: focus() == cell(target), PATIENCE, "the arrows to cell %d" % target)
            desktop.xdotool("key", "Return")
            wait_until(lambda: marked()[target], PATIENCE, "Return to play cell %d" % target)

if __name__ == "__main__":
    unittest.main()
