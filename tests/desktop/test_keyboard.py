"""The game played with keys alone, on a real desktop: from start-up, with no
click, the keyboard reaches every control; the blink leaves the focus alone.
The board is one stop of the Tab key, its cells reached by the arrows."""

import time
import unittest

from desktop import Desktop
from screen_reader import PERSON_FIRST, Reader, open_cells, RESULTS, scripted_binary

BINARY = scripted_binary()
STOPS = 3  # the board, then 退出, then 开始


class Keyboard(unittest.TestCase):
    def start(self, desktop, env):
        desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TOVREL_TEST_DRAWS=PERSON_FIRST, **env).wait_for_window()
        reader = Reader(desktop, env)
        reader.wait_for_tree(lambda tree: "focused" in tree.cells[0].states, "the focus on 左上 at start-up")
        return reader

    def key(self, desktop, *keys):
        for key in keys:
            desktop.xdotool("key", key)
            time.sleep(0.15)

    def play_by_keys(self, desktop, reader):
        """开始 by Shift+Tab and Space, then each move by arrows and Space or Enter, to the result."""
        back_to_new_game = 1 if reader.tree().focused_cell() is not None else 0
        self.key(desktop, *["shift+Tab"] * back_to_new_game, "space")
        tree = reader.wait_for_tree(lambda tree: open_cells(tree), "the board to open")
        for move in range(5):
            target = open_cells(tree)[0]
            here = tree.focused_cell()
            rows, columns = target // 3 - here // 3, target % 3 - here % 3
            self.key(desktop, *(["Down" if rows > 0 else "Up"] * abs(rows)
                                + ["Right" if columns > 0 else "Left"] * abs(columns)))
            self.key(desktop, "Return" if move % 2 else "space")
            tree = reader.wait_for_tree(lambda tree: tree.cells[target].name != tree.cells[target].name[:3] + "空",
                                        "the move on cell %d" % target)
            tree = reader.wait_for_tree(lambda tree: open_cells(tree) or tree.result() in RESULTS,
                                        "the computer's answer")
            if tree.result() in RESULTS:
                return tree
        self.fail("no result after five moves")

    def test_a_whole_game_by_keys_from_start_up(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env)
            tree = self.play_by_keys(desktop, reader)
            self.assertIn(tree.result(), RESULTS)

    def test_arrows_stop_at_the_edges(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env)
            for keys, expected in [(["Up", "Left"], "左上，空"), (["Right"] * 3, "右上，空"),
                                   (["Down"] * 3, "右下，空"), (["Left"] * 3, "左下，空")]:
                self.key(desktop, *keys)
                self.assertEqual(reader.tree().focused().name, expected, keys)

    def test_the_blink_keeps_the_focus_and_the_tab_order(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env)
            # The person moves first and the first open cell each time: a win.
            tree = self.play_by_keys(desktop, reader)
            self.assertIsNotNone(tree.winning_line(), tree.result())
            # Onto the line's first cell, then through whole blinks.
            target, here = tree.winning_line()[0], tree.focused_cell()
            rows, columns = target // 3 - here // 3, target % 3 - here % 3
            self.key(desktop, *(["Down" if rows > 0 else "Up"] * abs(rows)
                                + ["Right" if columns > 0 else "Left"] * abs(columns)))
            name = reader.tree().cells[target].name
            for _ in range(6):
                self.assertEqual(reader.tree().focused().name, name, "the focus stays on the blinking cell")
                time.sleep(0.13)
            visited = []
            for _ in range(STOPS):
                self.key(desktop, "Tab")
                visited.append(reader.tree().focused().name)
            self.assertEqual(visited, ["退出", "开始", name], "the board is one stop, the cell last visited")


if __name__ == "__main__":
    unittest.main()
