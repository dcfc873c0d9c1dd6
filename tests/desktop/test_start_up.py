"""Starts as launchers and odd desktop settings make them: a window where one
can be shown, else one line saying why and a failing status."""

import os
import subprocess
import time
import unittest

from desktop import game_binary, Desktop, PATIENCE, wait_until
from geometry import NEW_GAME, QUIT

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

    def test_with_standard_error_on_a_pipe_nobody_reads(self):
        def unread_error(desktop, **env):
            read_end, write_end = os.pipe()
            os.close(read_end)
            try:
                return subprocess.Popen([BINARY], env=desktop.env(**env), stdout=subprocess.DEVNULL,
                                        stderr=write_end)
            finally:
                os.close(write_end)

        def shown(desktop, process):
            wait_until(lambda: process.poll() is not None or desktop.windows_of(process.pid), PATIENCE,
                       "the game's window")
            return process

        def missing_face(desktop):
            """The game says at start that no Chinese face is installed."""
            return shown(desktop, unread_error(desktop, FONTCONFIG_FILE=font_config(
                desktop, ["/usr/share/fonts/truetype/dejavu"], False)))

        def lock_taken(desktop):
            """The game says, while it runs, that something else stands where its lock was."""
            process = shown(desktop, unread_error(desktop))
            pipe = os.path.join(desktop.runtime_dir, "pipe")
            os.mkfifo(pipe, 0o600)
            os.rename(pipe, desktop.lock_file())
            time.sleep(1)
            return process

        def second_start(desktop):
            """A second start says the game is already running, and ends."""
            desktop.start().wait_for_window()
            process = unread_error(desktop)
            process.wait(timeout=PATIENCE)
            return process

        # Each row: when the game says something, and its status after: None while it runs on.
        for saying, status in ((missing_face, None), (lock_taken, None), (second_start, 0)):
            with self.subTest(saying.__name__), Desktop(BINARY) as desktop:
                process = saying(desktop)
                try:
                    self.assertEqual(process.poll(), status)
                finally:
                    if process.poll() is None:
                        process.kill()
                        process.wait()

    def test_a_window_too_large_for_the_screen_opens_at_its_top_left(self):
        for env in ({"QT_SCALE_FACTOR": "4"}, {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "2881"}):
            with self.subTest(env), Desktop(BINARY) as desktop:
                game = desktop.start(**env).wait_for_window()
                self.assertEqual(game.geometry()[:2], (0, 0))

    def test_a_window_that_fits_keeps_its_place(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="1.25").wait_for_window()
            self.assertEqual(game.geometry()[:2], (round(185 * 1.25), round(145 * 1.25)))

    def test_the_window_opens_clear_of_a_panel(self):
        # A panel's strut: left, right, top and bottom widths, then the span
        # along its edge of each. On a screen of 640 by 480 the window, at
        # 185, 145 and 299 by 218, meets a panel on any edge.
        panels = [
            ("left", "250x480+0+0", [250, 0, 0, 0, 0, 479, 0, 0, 0, 0, 0, 0], (250, 0, 390, 480), (250, 145)),
            ("top", "640x200+0+0", [0, 0, 200, 0, 0, 0, 0, 0, 0, 639, 0, 0], (0, 200, 640, 280), (185, 200)),
            ("right", "300x480+340+0", [0, 300, 0, 0, 0, 0, 0, 479, 0, 0, 0, 0], (0, 0, 340, 480), (41, 145)),
            ("bottom", "640x200+0+280", [0, 0, 0, 200, 0, 0, 0, 0, 0, 0, 0, 639], (0, 0, 640, 280), (185, 62)),
        ]
        for edge, geometry, strut, work_area, place in panels:
            with self.subTest(edge), Desktop(BINARY, width=640, height=480) as desktop:
                panel = subprocess.Popen(["xmessage", "-name", "tovrel-panel", "-geometry", geometry, "panel"],
                                         env=desktop.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                try:
                    (window,) = wait_until(
                        lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--classname",
                                             "tovrel-panel"]).stdout.split(), PATIENCE, "the panel")
                    desktop.run(["xprop", "-id", window, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set",
                                 "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK"], check=True)
                    desktop.run(["xprop", "-id", window, "-f", "_NET_WM_STRUT_PARTIAL", "32c", "-set",
                                 "_NET_WM_STRUT_PARTIAL", ",".join(str(n) for n in strut)], check=True)
                    wait_until(lambda: "= %d, %d, %d, %d," % work_area
                               in desktop.run(["xprop", "-root", "_NET_WORKAREA"]).stdout, PATIENCE,
                               "the window manager to leave the panel out of the work area")
                    game = desktop.start().wait_for_window()
                    self.assertEqual(game.geometry()[:2], place)
                finally:
                    panel.kill()
                    panel.wait()

    def test_the_game_has_the_keyboard_at_start(self):
        # Under a window manager it is the active window; without one the
        # game takes the input focus itself.
        for window_manager in (True, False):
            with self.subTest(window_manager=window_manager), \
                    Desktop(BINARY, window_manager=window_manager) as desktop:
                game = desktop.start().wait_for_window()
                wait_until(lambda: desktop.run(["xdotool", "getwindowfocus"]).stdout.strip() == game.window,
                           PATIENCE, "the game to have the input focus")
                if window_manager:
                    self.assertEqual(desktop.active_window(), int(game.window))

    def test_a_scale_that_leaves_no_window_is_refused(self):
        # The last: a device pixel ratio of 25 puts only the corner outside the oval on the screen.
        scales = [{"QT_SCALE_FACTOR": factor} for factor in ("0", "nan", "inf", "1e-9", "200")]
        for env in scales + [{"QT_FONT_DPI": "2400"}]:
            with self.subTest(env), Desktop(BINARY) as desktop:
                result = desktop.start_to_the_end(**env)
                self.assertEqual(result.returncode, 1, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertRegex(lines[0], r"^tovrel: cannot show a window of 299 by 218 pixels at a device pixel ")
                self.assertTrue(desktop.lock_is_free())

    def test_a_scale_that_leaves_the_window_too_small_to_play_is_refused(self):
        # Each row: the setting, and what the refusal says of the window and its cells.
        rows = [
            ({"QT_SCALE_FACTOR": "nan"}, "299 by 218 pixels at a device pixel ratio of nan$"),
            ({"QT_SCALE_FACTOR": "inf"}, "299 by 218 pixels at a device pixel ratio of inf$"),
            ({"QT_SCALE_FACTOR": "1e308"}, "299 by 218 pixels at a device pixel ratio of 1e\\+308$"),
            ({"QT_SCALE_FACTOR": "0.01"}, "299 by 218 pixels at a device pixel ratio of 0.01: its cells would be 0.4 "),
            ({"QT_SCALE_FACTOR": "0.3"}, "299 by 218 pixels at a device pixel ratio of 0.3: its cells would be 13.0 "),
            ({"QT_FONT_DPI": "1"}, "3 by 2 pixels at a device pixel ratio of 1: its cells would be 0.4 pixels wide"),
        ]
        for env, said in rows:
            with self.subTest(env), Desktop(BINARY) as desktop:
                result = desktop.start_to_the_end(**env)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertRegex(result.stderr.strip(), "^tovrel: cannot show a window of " + said)
                self.assertTrue(desktop.lock_is_free())
        # At 0.4 a cell is 17 pixels wide, larger than the smallest icon: the game plays.
        with Desktop(BINARY) as desktop:
            desktop.start(QT_SCALE_FACTOR="0.4").wait_for_window()

    def test_every_start_draws_its_own_lots_and_corners(self):
        """The computer starts in three games of five, and answers a centre with a random corner: the
        first move of a game started afresh differs between starts unless the draws repeat."""
        seen = set()
        with Desktop(BINARY) as desktop:
            for start in range(24):
                game = desktop.start().wait_for_window()
                game.click(*NEW_GAME)
                game.play(4)
                seen.add(wait_until(lambda: settled_marks(game), PATIENCE, "the board to settle"))
                game.click(*QUIT)
                self.assertEqual(game.wait(), 0)
                if len(seen) > 1:
                    return
        self.fail("24 starts all opened with the same moves: %s" % seen)

    def test_the_texts_in_a_chinese_face_whichever_are_installed(self):
        ukai, micro_hei, dejavu = ("/usr/share/fonts/truetype/" + name for name in ("arphic", "wqy", "dejavu"))
        # Each row: the faces installed, whether fontconfig prefers WenQuanYi Micro Hei, a face not on the
        # game's list, and what must come of it: the window as with AR PL UKai alone, or unlike it and
        # unlike empty boxes, or the one line that says what is missing.
        rows = [
            ("AR PL UKai alone", [ukai, dejavu], False, "as UKai"),
            ("AR PL UKai, and a face fontconfig prefers", [ukai, micro_hei, dejavu], True, "as UKai"),
            ("only a face not on the list", [micro_hei, dejavu], True, "another Chinese face"),
            ("no Chinese face", [dejavu], False,
             "tovrel: no Chinese face is installed (such as AR PL UKai, in fonts-arphic-ukai): "
             "the texts show as empty boxes"),
        ]
        pictures = {}
        with Desktop(BINARY) as desktop:
            for name, folders, prefer, expected in rows:
                with self.subTest(name):
                    config = font_config(desktop, folders, prefer)
                    game = desktop.start(FONTCONFIG_FILE=config).wait_for_window()
                    pictures[name] = window_picture(desktop, game)
                    game.click(*QUIT)
                    self.assertEqual(game.wait(), 0)
                    said = game.stderr().splitlines()
                    if expected.startswith("tovrel: "):
                        self.assertEqual(said, [expected])
                        continue
                    self.assertEqual(said, [])
                    if expected == "as UKai":
                        self.assertTrue(pictures[name] == pictures[rows[0][0]], "the texts in another face")
            other = pictures["only a face not on the list"]
            self.assertFalse(other == pictures["AR PL UKai alone"], "the texts in AR PL UKai")
            self.assertFalse(other == pictures["no Chinese face"], "the texts as empty boxes")


def font_config(desktop, folders, prefer_micro_hei):
    """A fontconfig configuration that knows only the fonts in `folders`, in a file of the desktop's own;
    one that prefers WenQuanYi Micro Hei puts it first in every answer it gives, as a desktop's own
    choice of face does."""
    prefer = ("<match target='pattern'><edit name='family' mode='prepend_first' binding='strong'>"
              "<string>WenQuanYi Micro Hei</string></edit></match>")
    path = os.path.join(desktop.runtime_dir, "fonts-%d.conf" % len(os.listdir(desktop.runtime_dir)))
    with open(path, "w") as config:
        config.write("<?xml version='1.0'?><!DOCTYPE fontconfig SYSTEM 'fonts.dtd'><fontconfig>%s"
                     "<cachedir>%s</cachedir>%s</fontconfig>"
                     % ("".join("<dir>%s</dir>" % folder for folder in folders),
                        os.path.join(desktop.runtime_dir, "font-cache"), prefer if prefer_micro_hei else ""))
    return path


def window_picture(desktop, game):
    """The window's pixels on the screen, row by row."""
    left, top, width, height = game.geometry()
    shot = desktop.screenshot()
    return [bytes(shot.rgb[3 * (y * shot.width + left):3 * (y * shot.width + left + width)])
            for y in range(top, top + height)]


def settled_marks(game):
    """The cells that show a mark, once two readings a moment apart agree, else None."""
    first = tuple(game.has_mark(cell) for cell in range(9))
    time.sleep(0.05)
    return first if tuple(game.has_mark(cell) for cell in range(9)) == first else None


if __name__ == "__main__":
    unittest.main()
