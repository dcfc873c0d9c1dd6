"""What the window manager is told: no frame, no taskbar entry, a fixed size and place."""

import unittest

from desktop import game_binary, wait_until, Desktop, PATIENCE
from geometry import WINDOW, WINDOW_SIZE

BINARY = game_binary()


class Hints(unittest.TestCase):
    def test_no_frame_no_taskbar_entry_and_its_place(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            state = game.property("_NET_WM_STATE")
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
            self.assertIn("_NET_WM_STATE_SKIP_PAGER", state)
            extents = game.property("_NET_FRAME_EXTENTS")
            self.assertIn("= 0, 0, 0, 0", extents, "no frame around the window")
            self.assertEqual(game.geometry(), WINDOW, "2775, 2175 twips from the top left")

    def test_cannot_be_maximised(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            hints = game.property("WM_NORMAL_HINTS")
            self.assertIn("program specified minimum size: %d by %d" % WINDOW_SIZE, hints)
            self.assertIn("program specified maximum size: %d by %d" % WINDOW_SIZE, hints)
            actions = game.property("_NET_WM_ALLOWED_ACTIONS")
            self.assertIn("_NET_WM_ACTION_MOVE", actions)
            self.assertNotIn("MAXIMIZE", actions)

    def test_the_window_manager_is_told_the_persons_time_at_each_start(self):
        # A window manager that guards against stolen focus weighs an
        # activation by it; a time of 0 would ask it never to give the focus.
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()

            def user_time():
                value = game.property("_NET_WM_USER_TIME")
                return int(value.split("=")[1]) if "=" in value else None
            first = user_time()
            self.assertIsNotNone(first, "no _NET_WM_USER_TIME after the start")
            self.assertGreater(first, 0)
            desktop.start_to_the_end()
            wait_until(lambda: user_time() > first, PATIENCE, "a later time after a second start")


if __name__ == "__main__":
    unittest.main()
