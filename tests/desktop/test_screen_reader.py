"""What a screen reader finds and hears of the game, over the accessibility bus."""

import time
import unittest

from desktop import game_binary, Desktop
from screen_reader import Reader, open_cells, RESULTS

BINARY = game_binary()
LOT_OUTCOMES = ("计算机先!", "您先!")


class ScreenReader(unittest.TestCase):
    def start(self, desktop, env):
        desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env).wait_for_window()
        reader = Reader(desktop, env)
        return reader, reader.wait_for_tree()

    def test_the_window_a_frame_the_cells_bare_and_locked_before_the_first_game(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            _, tree = self.start(desktop, env)
            window = tree.nodes[1]
            self.assertEqual((window.depth, window.role, window.name), (1, "frame", "Tovrel"))
            top_left = tree.nodes.index(tree.cells[0])
            self.assertLessEqual(tree.nodes[top_left + 1].depth, tree.cells[0].depth, "no node inside 左上")
            for cell in tree.cells:
                self.assertIn("Press", cell.actions, cell.name)
                self.assertFalse({"enabled", "sensitive"} & cell.states, cell.name + " reads as available")
                self.assertEqual(cell.description, "现在不能下")

    def test_a_cell_is_played_by_its_press_action(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader, _ = self.start(desktop, env)
            reader.press("开始")
            tree = reader.wait_for_tree(open_cells, "the board to open")
            cell = open_cells(tree)[-1]
            reader.press(tree.cells[cell].name)
            reader.wait_for_tree(lambda tree: not tree.cells[cell].name.endswith("空"), "the pressed cell's mark")

    def test_a_screen_reader_hears_the_lot_the_computers_move_and_the_result(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader, _ = self.start(desktop, env)
            listener = reader.listen(8)
            reader.press("开始")
            time.sleep(0.5)  # the lot runs for 180 ms at most
            tree = reader.wait_for_tree(open_cells, "the board to open")
            lot = tree.labels[0].name
            while tree.result() not in RESULTS:
                reader.press(tree.cells[open_cells(tree)[0]].name)
                tree = reader.wait_for_tree(lambda tree: open_cells(tree) or tree.result() in RESULTS)
            time.sleep(0.5)
            said = [text for kind, role, text, _ in listener.events()
                    if kind == "object:state-changed:showing" and role == "notification"]

            self.assertIn(lot, LOT_OUTCOMES)
            self.assertEqual(said[0].split(" ")[0], lot, "the lot's outcome comes first: %s" % said)
            marks = " ".join(said).split(" ")
            computers = "圆圈" if lot == "计算机先!" else "叉"
            self.assertTrue(any(mark.endswith(computers) for mark in marks), "the computer's moves: %s" % said)
            self.assertEqual(marks[-1], tree.result(), "the result comes last: %s" % said)
            for cell in tree.cells:
                if not cell.name.endswith("空"):
                    self.assertIn(cell.name, marks, "every mark is said")


if __name__ == "__main__":
    unittest.main()
