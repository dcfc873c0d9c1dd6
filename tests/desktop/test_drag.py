"""Pressing on the window's own surface drags it; cells, buttons and the desktop outside never do."""

import time
import unittest

from desktop import game_binary, wait_until, Desktop, PATIENCE, PURPLE
from geometry import BACKGROUND, RESULT, CELL, CELLS, NEW_GAME, NEW_GAME_CORNER, WINDOW_CORNER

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

    def follows_until_released(self, desktop, game, x, y, dx, dy):
        """With the button held down at (x, y), moves the pointer by (dx, dy) in steps and lets go once the
        window has followed it, or when patience runs out; answers whether it followed before the release."""
        left, top, _, _ = game.geometry()
        try:
            for step in range(1, 5):
                desktop.xdotool("mousemove", x + dx * step // 4, y + dy * step // 4)
            deadline = time.monotonic() + PATIENCE
            while time.monotonic() < deadline:
                if game.geometry()[:2] == (left + dx, top + dy):
                    return True
                # A window manager that takes the move after the last motion follows the next.
                desktop.xdotool("mousemove", x + dx + 1, y + dy, "mousemove", x + dx, y + dy)
            return False
        finally:
            desktop.xdotool("mouseup", 1)

    def assert_stays_put_while_hovering(self, desktop, game, what):
        place = wait_until(game.settled_place, 5, "the window to settle")
        x, y = game.at(*BACKGROUND)
        for step in range(1, 6):
            desktop.xdotool("mousemove", x + 20 * step, y + 15 * step)
            self.assertEqual(game.settled_place(), place, "after %s the window follows a hovering pointer" % what)

    def test_once_the_button_is_up_the_window_stays_put(self):
        for window_manager, motion in [(True, (0, 0)), (False, (0, 0)), (True, (60, 40)), (False, (60, 40))]:
            what = "a drag by %s" % (motion,) if motion != (0, 0) else "a click on the surface"
            with self.subTest(what, window_manager=window_manager), \
                    Desktop(BINARY, window_manager=window_manager) as desktop:
                game = desktop.start().wait_for_window()
                if motion == (0, 0):
                    desktop.click(*game.at(*BACKGROUND))
                else:
                    self.assertEqual(game.drag(*BACKGROUND, *motion), motion)
                self.assert_stays_put_while_hovering(desktop, game, what)

    def test_after_the_window_manager_crashes_the_game_moves_the_window_itself(self):
        # A killed window manager leaves its list of what it supports on the
        # root window, with nobody behind it to take a move.
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            desktop.crash_window_manager()
            self.assertIn("_NET_WM_MOVERESIZE", desktop.run(["xprop", "-root", "_NET_SUPPORTED"]).stdout)
            x, y = game.at(*BACKGROUND)
            desktop.xdotool("mousemove", x, y, "mousedown", 1)
            self.assertTrue(self.follows_until_released(desktop, game, x, y, 60, 40),
                            "the window follows the pointer while the button is down")
            self.assert_stays_put_while_hovering(desktop, game, "a drag")

    def test_a_drag_after_the_window_manager_crashed_mid_move_keeps_the_point_under_the_pointer(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            x, y = game.at(*BACKGROUND)
            desktop.xdotool("mousemove", x, y, "mousedown", 1)
            left, top, _, _ = game.geometry()
            try:
                for step in range(1, 5):
                    desktop.xdotool("mousemove", x + 15 * step, y + 10 * step)
                wait_until(lambda: game.geometry()[:2] != (left, top), PATIENCE, "the window manager's move")
                desktop.crash_window_manager()
            finally:
                desktop.xdotool("mouseup", 1)
            place = wait_until(game.settled_place, 5, "the window to settle")
            self.assertEqual(game.drag(*BACKGROUND, 30, 20, timeout=5), (30, 20),
                             "the window keeps the pressed point under the pointer from %s" % (place,))

    def test_a_hidden_cell_of_the_blinking_line_drags_the_window(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            # Whoever moves first, the person playing 0, 1 and 3 loses on a
            # line through cell 2.
            game.click(*NEW_GAME)
            for cell in (0, 1, 3):
                game.play(cell)
            left, top, _, _ = CELLS[2]
            corner = game.at(left + 3, top + 3)  # inside its edge, clear of any mark

            def hidden():
                return desktop.screenshot().pixel(*corner) != PURPLE

            def pressed_while_hidden():
                """Presses on cell 2 while it is hidden: hidden just before the press and just after it,
                well within one blink's 250 ms, it was hidden at the press too, whatever a frame's lag
                between the cell and the screen. Else lets go and answers False."""
                wait_until(hidden, PATIENCE, "cell 2 to blink off")
                before = time.monotonic()
                desktop.xdotool("mousemove", *game.at(*CELL[2]), "mousedown", 1)
                if hidden() and time.monotonic() - before < 0.15:
                    return True
                desktop.xdotool("mouseup", 1)
                return False

            wait_until(pressed_while_hidden, PATIENCE, "a press on cell 2 while it is hidden")
            self.assertTrue(self.follows_until_released(desktop, game, *game.at(*CELL[2]), 60, 40),
                            "the press on a hidden cell drags the window")

    def test_after_a_click_on_the_surface_only_the_left_button_drags(self):
        # What the left button's click left behind moves nothing on a press
        # of another button.
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), \
                    Desktop(BINARY, window_manager=window_manager) as desktop:
                game = desktop.start().wait_for_window()
                for button in (3, 2):
                    desktop.click(*game.at(*BACKGROUND))
                    self.assertEqual(game.drag(*BACKGROUND, 60, 40, button=button, moves=False), (0, 0),
                                     "button %d after a click" % button)


if __name__ == "__main__":
    unittest.main()
