"""Starts as launchers and odd desktop settings make them: a window where one
can be shown, else one line saying why and a failing status."""

import unittest

from desktop import game_binary, Desktop

BINARY = game_binary()


class StartUp(unittest.TestCase):
    def test_with_the_standard_streams_closed(self):
        for closed in ("<&- >&- 2>&-", "2>&-"):
            with self.subTest(closed), Desktop(BINARY) as desktop:
                game = desktop.start(["sh", "-c", 'exec "$0" ' + closed]).wait_for_window()
                self.assertEqual(desktop.start_to_the_end().stderr.strip(), "tovrel: Tovrel is already running")
                with open(desktop.lock_file(), "rb") as lock:
                    self.assertEqual(lock.read(), b"", "nothing is written into the lock")
                self.assertIsNone(game.process.poll())

    def test_a_window_too_large_for_the_screen_opens_at_its_top_left(self):
        for env in ({"QT_SCALE_FACTOR": "4"}, {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "2881"}):
            with self.subTest(env), Desktop(BINARY) as desktop:
                game = desktop.start(**env).wait_for_window()
                self.assertEqual(game.geometry()[:2], (0, 0))

    def test_a_window_that_fits_keeps_its_place(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="1.25").wait_for_window()
            self.assertEqual(game.geometry()[:2], (round(185 * 1.25), round(145 * 1.25)))

    def test_a_scale_that_leaves_no_window_is_refused(self):
        for factor in ("0", "nan", "inf", "1e-9", "200"):
            with self.subTest(factor), Desktop(BINARY) as desktop:
                result = desktop.start_to_the_end(QT_SCALE_FACTOR=factor)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertRegex(lines[0], r"^tovrel: cannot show a window of 299 by 218 pixels at a device pixel ")
                self.assertTrue(desktop.lock_is_free())


if __name__ == "__main__":
    unittest.main()
