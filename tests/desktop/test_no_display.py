"""Without a display, or when it goes away, the game says why in one line and fails."""

import subprocess
import unittest

from desktop import game_binary, Desktop

BINARY = game_binary()


class NoDisplay(unittest.TestCase):
    def assert_one_clear_line(self, env):
        result = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stderr.strip().splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith("tovrel: cannot open a window"), lines[0])
        return lines[0]

    def test_no_display_at_all(self):
        with Desktop(BINARY) as desktop:
            env = desktop.env()
            del env["DISPLAY"]
            self.assert_one_clear_line(env)

    def test_a_display_that_is_not_there(self):
        with Desktop(BINARY) as desktop:
            line = self.assert_one_clear_line(desktop.env(DISPLAY=":4321"))
            self.assertIn("display :4321", line, "the platform's own words, naming the display it tried")

    def test_a_platform_that_shows_nothing(self):
        # Each a platform that draws the window on no screen a player sits at; vnc serves it to the network.
        for platform in ("offscreen", "minimal", "vnc"):
            with self.subTest(platform), Desktop(BINARY) as desktop:
                line = self.assert_one_clear_line(desktop.env(QT_QPA_PLATFORM=platform))
                self.assertIn(platform, line)
                self.assertTrue(desktop.lock_is_free(), "nothing keeps a start on the desktop from playing")
                desktop.start().wait_for_window()

    def test_the_display_going_away(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            xvfb = desktop.processes[0]
            xvfb.kill()
            xvfb.wait()
            self.assertEqual(game.wait(), 1)
            lines = game.stderr().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertTrue(lines[0].startswith("tovrel: "), lines[0])
            self.assertIn("X11 connection broke", lines[0], "what happened, in the platform's own words")


if __name__ == "__main__":
    unittest.main()
