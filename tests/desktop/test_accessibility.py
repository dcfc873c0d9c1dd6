"""What a screen reader finds of the window."""

import subprocess
import unittest

from desktop import game_binary, Desktop, wait_until
from geometry import NEW_GAME

# The cells' names, row by row, before the first game.
BOARD = [["左上，空", "中上，空", "右上，空"],
         ["左中，空", "中央，空", "右中，空"],
         ["左下，空", "中下，空", "右下，空"]]

BINARY = game_binary()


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
            # Locked before the first game, and saying why.
            self.assertIn(["panel", "棋盘", "还没开局，按 F2 开始"], rows)
            self.assertIn(["table cell", "左上，空", "还没开局，按 F2 开始"], rows)
            self.assertIn(["table cell", "右下，空", "还没开局，按 F2 开始"], rows)

            game.click(*NEW_GAME)
            game.play(0)
            names = [name for _, name, _ in wait_until(tree, 20, "the tree after a move")]
            self.assertTrue("左上，圆圈" in names or "左上，叉" in names, names)

    def test_the_table_hands_out_each_cell_by_its_row_and_column(self):
        # As a screen reader's table navigation asks for them.
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env).wait_for_window()

            def board():
                listing = subprocess.run(["/usr/bin/python3", "at_spi.py", "table", "tovrel"],
                                         env=desktop.env(**env), capture_output=True, text=True, timeout=30)
                return [row.split("\t") for row in listing.stdout.splitlines()] or None

            self.assertEqual(wait_until(board, 20, "the board's table"), BOARD)


if __name__ == "__main__":
    unittest.main()
