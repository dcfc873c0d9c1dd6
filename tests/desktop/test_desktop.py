"""The game as a person meets it on a Linux desktop: the oval, the drag, the
window manager's hints, one copy at a time, and a clean end."""

import os
import signal
import subprocess
import tempfile
import time
import unittest

from desktop import Desktop, WaylandDesktop, wait_until

BINARY = os.environ["TOVREL_BINARY"]

# Places on the window, in pixels at 15 twips to the pixel.
WINDOW_SIZE = (299, 218)
BACKGROUND = (20, 109)          # the window's own surface, left of the lot label
LABEL2 = (150, 36)              # the result label above the grid
CELL = [(76 + 21 + 44 * (i % 3), 56 + 21 + 44 * (i // 3)) for i in range(9)]  # each cell's centre
COMMAND1 = (215 + 24, 72 + 11)
COMMAND2 = (215 + 24, 120 + 12)
COMMAND1_CORNER = (216, 73)     # inside the button's rectangle, outside its oval
WINDOW_CORNER = (3, 3)          # inside the window's rectangle, outside its oval


def greenish(rgb):
    red, green, blue = rgb
    return green > red + 30 and green > blue + 30


class Shape(unittest.TestCase):
    def test_window_is_cut_to_its_oval(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            shape = desktop.run(["xwininfo", "-shape", "-id", game.window]).stdout
            self.assertIn("Window shape extents:", shape)
            extents = shape.split("Window shape extents:")[1].split()[0]
            width, height = (int(n) for n in extents.split("+")[0].split("x"))
            self.assertLessEqual(abs(width - WINDOW_SIZE[0]), 1, extents)
            self.assertLessEqual(abs(height - WINDOW_SIZE[1]), 1, extents)

            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertEqual(shot.pixel(left + WINDOW_CORNER[0], top + WINDOW_CORNER[1]), (0, 0, 0),
                             "the corner outside the oval shows the desktop")
            self.assertNotEqual(shot.pixel(left + BACKGROUND[0], top + BACKGROUND[1]), (0, 0, 0))

    def test_buttons_are_oval(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertFalse(greenish(shot.pixel(left + COMMAND1_CORNER[0], top + COMMAND1_CORNER[1])),
                             "the button's corner shows the window beneath")
            self.assertTrue(greenish(shot.pixel(left + COMMAND1[0] - 20, top + COMMAND1[1])),
                            "the button's oval shows its green picture")

    def test_keeps_its_oval_and_proportions_at_a_larger_scale(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="1.25").wait_for_window()
            _, _, width, height = game.geometry()
            self.assertLessEqual(abs(width - 374), 1)
            self.assertLessEqual(abs(height - 273), 1)
            self.assertIn("Window shape extents:", desktop.run(["xwininfo", "-shape", "-id", game.window]).stdout)
            left, top, _, _ = game.geometry()
            shot = desktop.screenshot()
            self.assertEqual(shot.pixel(left + 3, top + 3), (0, 0, 0))
            self.assertTrue(greenish(shot.pixel(left + round((COMMAND1[0] - 20) * 1.25),
                                                top + round(COMMAND1[1] * 1.25))))


    def test_at_twice_the_density_the_edge_steps_one_device_pixel(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start(QT_SCALE_FACTOR="2").wait_for_window()
            left, top, width, height = game.geometry()
            self.assertEqual((width, height), (598, 436))
            shot = desktop.screenshot()
            first_rows = [next((y - top for y in range(top, top + height) if shot.pixel(x, y) != (0, 0, 0)), 0)
                          for x in range(left + 10, left + width - 10)]
            # An oval scaled up from the toolkit's pixels starts every column on an even row.
            self.assertTrue(any(row % 2 == 1 for row in first_rows))


class Hints(unittest.TestCase):
    def test_no_frame_no_taskbar_entry_and_its_place(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            state = game.property("_NET_WM_STATE")
            self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
            self.assertIn("_NET_WM_STATE_SKIP_PAGER", state)
            extents = game.property("_NET_FRAME_EXTENTS")
            self.assertIn("= 0, 0, 0, 0", extents, "no frame around the window")
            self.assertEqual(game.geometry(), (185, 145) + WINDOW_SIZE, "2775, 2175 twips from the top left")

    def test_cannot_be_maximised(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            hints = game.property("WM_NORMAL_HINTS")
            self.assertIn("program specified minimum size: 299 by 218", hints)
            self.assertIn("program specified maximum size: 299 by 218", hints)
            actions = game.property("_NET_WM_ALLOWED_ACTIONS")
            self.assertIn("_NET_WM_ACTION_MOVE", actions)
            self.assertNotIn("MAXIMIZE", actions)


class Drag(unittest.TestCase):
    def assert_moves(self, start, moved):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            before = game.geometry()
            game.drag(*start, 60, 40)
            after = game.geometry()
            expected = (60, 40) if moved else (0, 0)
            self.assertEqual((after[0] - before[0], after[1] - before[1]), expected,
                             "press at %s on the window" % (start,))
            self.assertIsNone(game.process.poll(), "the game is still running")

    def test_the_background_drags_the_window(self):
        self.assert_moves(BACKGROUND, moved=True)

    def test_a_label_drags_the_window(self):
        self.assert_moves(LABEL2, moved=True)

    def test_a_button_corner_outside_its_oval_drags_the_window(self):
        self.assert_moves(COMMAND1_CORNER, moved=True)

    def test_a_cell_never_moves_the_window(self):
        self.assert_moves(CELL[4], moved=False)

    def test_a_button_never_moves_the_window(self):
        self.assert_moves(COMMAND1, moved=False)

    def test_outside_the_oval_never_moves_the_window(self):
        self.assert_moves(WINDOW_CORNER, moved=False)


class SingleCopy(unittest.TestCase):
    def test_a_second_copy_ends_at_once_without_a_window(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            second = subprocess.run([BINARY], env=desktop.env(), capture_output=True, text=True, timeout=20)
            self.assertEqual(second.returncode, 0)
            self.assertEqual(second.stderr.strip().splitlines(), ["tovrel: Tovrel is already running"])
            self.assertEqual(len(desktop.windows_of(first.process.pid)), 1)
            self.assertIsNone(first.process.poll(), "the running copy goes on")

    def test_ten_copies_at_once_leave_one_window(self):
        with Desktop(BINARY) as desktop:
            games = [desktop.start() for _ in range(10)]
            wait_until(lambda: sum(game.process.poll() is not None for game in games) == 9, 20,
                       "nine copies to end")
            self.assertEqual([game.process.returncode for game in games if game.process.poll() is not None],
                             [0] * 9)
            (survivor,) = [game for game in games if game.process.poll() is None]
            survivor.wait_for_window()
            windows = [w for game in games for w in desktop.windows_of(game.process.pid)]
            self.assertEqual(len(windows), 1)

    def test_never_locks_in_a_directory_others_can_write(self):
        with Desktop(BINARY) as desktop, tempfile.TemporaryDirectory() as shared:
            os.chmod(shared, 0o777)
            game = desktop.start(XDG_RUNTIME_DIR=shared).wait_for_window()
            self.assertEqual(os.listdir(shared), [], "no lock where another user could hold it")
            second = subprocess.run([BINARY], env=desktop.env(XDG_RUNTIME_DIR=shared), capture_output=True,
                                    text=True, timeout=20)
            self.assertEqual(second.returncode, 0)
            self.assertIn("tovrel: Tovrel is already running", second.stderr)
            game.click(*COMMAND2)
            self.assertEqual(game.wait(), 0)

    def test_a_new_copy_starts_after_one_was_killed(self):
        with Desktop(BINARY) as desktop:
            first = desktop.start().wait_for_window()
            first.process.send_signal(signal.SIGKILL)
            first.process.wait()
            self.assertTrue(os.path.exists(desktop.lock_file()), "the killed copy's lock is still there")
            desktop.start().wait_for_window()


class Quit(unittest.TestCase):
    def quit_and_expect_success(self, desktop, game):
        game.click(*COMMAND2)
        self.assertEqual(game.wait(), 0)
        self.assertFalse(os.path.exists(desktop.lock_file()), "the lock is released")

    def test_before_the_first_game(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            self.quit_and_expect_success(desktop, game)

    def test_during_the_lot(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            start, leave = game.at(*COMMAND1), game.at(*COMMAND2)
            # Both clicks inside the lot's first hundred milliseconds.
            desktop.xdotool("mousemove", *start, "click", 1, "mousemove", *leave, "click", 1)
            self.assertEqual(game.wait(), 0)

    def test_in_mid_game(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            game.click(*COMMAND1)
            time.sleep(0.5)
            game.click(*CELL[0])
            self.quit_and_expect_success(desktop, game)

    def test_while_the_winning_line_blinks(self):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            game.click(*COMMAND1)
            time.sleep(0.5)
            # Playing the cells in order loses to the computer, whoever starts.
            for cell in CELL:
                game.click(*cell)
            left, top, _, _ = game.geometry()
            board = [(left + x, top + y) for x, y in CELL]
            pictures = []
            for _ in range(4):
                shot = desktop.screenshot()
                pictures.append(tuple(shot.pixel(x, y) for x, y in board))
                time.sleep(0.13)
            self.assertGreater(len(set(pictures)), 1, "the winning line blinks")
            self.quit_and_expect_success(desktop, game)


class Signals(unittest.TestCase):
    def assert_ends_cleanly(self, end):
        with Desktop(BINARY) as desktop:
            game = desktop.start().wait_for_window()
            end(desktop, game)
            self.assertEqual(game.wait(), 0)
            self.assertFalse(os.path.exists(desktop.lock_file()), "the lock is released")

    def test_sigterm(self):
        self.assert_ends_cleanly(lambda desktop, game: game.process.send_signal(signal.SIGTERM))

    def test_sigint(self):
        self.assert_ends_cleanly(lambda desktop, game: game.process.send_signal(signal.SIGINT))

    def test_the_window_manager_closes_it(self):
        self.assert_ends_cleanly(lambda desktop, game: desktop.run(["wmctrl", "-i", "-c", game.window]))


class NoDisplay(unittest.TestCase):
    def assert_one_clear_line(self, env):
        result = subprocess.run([BINARY], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = result.stderr.strip().splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith("tovrel: cannot open a window"), lines[0])

    def test_no_display_at_all(self):
        with Desktop(BINARY) as desktop:
            env = desktop.env()
            del env["DISPLAY"]
            self.assert_one_clear_line(env)

    def test_a_display_that_is_not_there(self):
        with Desktop(BINARY) as desktop:
            self.assert_one_clear_line(desktop.env(DISPLAY=":4321"))


class Accessibility(unittest.TestCase):
    def test_a_screen_reader_reads_labels_buttons_and_cells(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            game = desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env).wait_for_window()

            def tree():
                listing = subprocess.run(["/usr/bin/python3", "accessibility_tree.py", "tovrel"],
                                         env=desktop.env(**env), capture_output=True, text=True, timeout=30)
                rows = [line.split("\t")[1:] for line in listing.stdout.splitlines()]
                return rows if len(rows) > 10 else None

            rows = wait_until(tree, 20, "the accessibility tree")
            self.assertIn(["label", "先手", ""], rows)
            self.assertIn(["label", "胜负", ""], rows)
            self.assertIn(["push button", "开始", "开始游戏"], rows)
            self.assertIn(["push button", "退出", "退出程序"], rows)
            self.assertIn(["push button", "左上，空", ""], rows)
            self.assertIn(["push button", "右下，空", ""], rows)

            game.click(*COMMAND1)
            time.sleep(0.5)
            game.click(*CELL[0])
            names = [name for _, name, _ in wait_until(tree, 20, "the tree after a move")]
            self.assertTrue("左上，圆圈" in names or "左上，叉" in names, names)


class Wayland(unittest.TestCase):
    def test_corners_outside_the_oval_show_the_desktop(self):
        with WaylandDesktop(BINARY) as desktop:
            game = subprocess.Popen([BINARY], env=desktop.env(), stdout=subprocess.DEVNULL,
                                    stderr=subprocess.PIPE)
            try:
                bare = desktop.screenshot()
                time.sleep(2.0)
                self.assertIsNone(game.poll(), game.stderr.read().decode() if game.poll() is not None else "")
                shot = desktop.screenshot()
            finally:
                game.terminate()
                game.wait(timeout=10)
                game.stderr.close()
            changed = [(x, y) for y in range(desktop.height) for x in range(desktop.width)
                       if shot.pixel(x, y) != bare.pixel(x, y)]
            self.assertTrue(changed, "the window shows")
            left = min(x for x, _ in changed)
            right = max(x for x, _ in changed)
            top = min(y for _, y in changed)
            bottom = max(y for _, y in changed)
            self.assertLessEqual(abs(right - left + 1 - WINDOW_SIZE[0]), 2, (left, top, right, bottom))
            self.assertLessEqual(abs(bottom - top + 1 - WINDOW_SIZE[1]), 2, (left, top, right, bottom))
            for x, y in [(left + 3, top + 3), (right - 3, top + 3), (left + 3, bottom - 3), (right - 3, bottom - 3)]:
                self.assertEqual(shot.pixel(x, y), bare.pixel(x, y), "corner (%d, %d)" % (x, y))


if __name__ == "__main__":
    unittest.main()
