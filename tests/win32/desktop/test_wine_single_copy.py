"""Under wine, one copy at a time: a second start ends at once with status 0
and brings the running window forward, from under a window that covers it."""

import subprocess
import unittest

from wine_desktop import PATIENCE, RUN_UNDER_WINE, WineDesktop, built, wait_until  # first: it finds the Linux harness

from geometry import CELL


class SingleCopy(unittest.TestCase):
    def test_a_second_start_ends_and_brings_the_covered_window_forward(self):
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), WineDesktop(window_manager) as desktop:
                game = desktop.start().wait_for_window()
                left, top, width, height = game.geometry()
                x, y = left + CELL[4][0], top + CELL[4][1]
                cover = subprocess.Popen(["xmessage", "-geometry", "%dx%d+%d+%d" % (width, height, left, top),
                                          "covering the game"], env=desktop.env(), stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
                try:
                    purple = (192, 0, 192)
                    wait_until(lambda: desktop.screenshot().pixel(x, y) != purple, PATIENCE,
                               "the covering window to show over the game")
                    second = desktop.start_to_the_end()
                    self.assertEqual(second.returncode, 0, second.stderr)
                    wait_until(lambda: desktop.screenshot().pixel(x, y) == purple, PATIENCE,
                               "the running game to come forward")
                    self.assertEqual(len(desktop.windows_of(None)), 1, "one window of the game")
                    self.assertIsNone(game.process.poll(), "the first copy plays on")
                finally:
                    cover.kill()
                    cover.wait()

    def test_a_program_that_holds_the_name_never_silently_keeps_the_game_away(self):
        with WineDesktop() as desktop:
            holder = subprocess.Popen([RUN_UNDER_WINE, desktop.prefix, built("tests/win32/probe.exe"), "hold-name"],
                                      env=desktop.env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            try:
                self.assertEqual(holder.stdout.readline().strip(), "held")
                second = desktop.start_to_the_end()
                self.assertEqual(second.returncode, 1, second.stderr)
                self.assertIn("tovrel: another program holds Local\\Tovrel.OneCopy, and no game window is open",
                              second.stderr.splitlines())
            finally:
                holder.stdin.close()
                holder.wait(timeout=PATIENCE)
                holder.stdout.close()


if __name__ == "__main__":
    unittest.main()
