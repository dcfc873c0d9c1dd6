"""What a screen reader finds and hears of the game, over the accessibility bus.
The lot is decided without chance: the game's draws are given."""

import unittest

from desktop import PATIENCE, PURPLE, Desktop, wait_until
from geometry import CELLS, WINDOW_SIZE
from screen_reader import COMPUTER_FIRST, PERSON_FIRST, RESULTS, Reader, open_cells, scripted_binary

BINARY = scripted_binary()
PLACES = ["左上", "中上", "右上", "左中", "中央", "右中", "左下", "中下", "右下"]


class ScreenReader(unittest.TestCase):
    def start(self, desktop, env, draws):
        desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TOVREL_TEST_DRAWS=draws, **env).wait_for_window()
        reader = Reader(desktop, env)
        reader.wait_for_tree(lambda tree: "focused" in tree.cells[0].states, "the focus on 左上 at start-up")
        return reader

    def listen(self, reader):
        listener = reader.listen()
        self.addCleanup(listener.stop)
        return listener

    def keys(self, desktop, *keys):
        """Keys one after another, each `sleep` in between as xdotool reads it."""
        desktop.xdotool(*[word for key in keys for word in (["sleep", key[6:]] if key.startswith("sleep ")
                                                             else ["key", key])])

    # Who moves first and the person's mark, each mark and whose it is, the
    # result with its line and the key for the next game: from a key pressed
    # soon after the start, while the lot runs or after it.
    def test_every_announcement_in_order_however_soon_a_key_comes(self):
        # In each announcement the news first: the lot's outcome, the
        # computer's reply, then the person's own move.
        person_first = "您先，您执圆圈，中央，叉，您，左上，圆圈"
        computer_first = "计算机先，您执叉，中央，圆圈，右下，圆圈，您，左上，叉"
        # draws, seconds from F2 to Space on 左上, everything said in order
        # when the press is played; a press during the computer's lot is
        # refused, says why, and its move is missing.
        cases = [(PERSON_FIRST, delay, person_first) for delay in ("0.02", "0.1", "0.3")] \
            + [(COMPUTER_FIRST, delay, computer_first) for delay in ("0.02", "0.1", "0.3")]
        for draws, delay, expected in cases:
            with self.subTest(draws=draws, delay=delay), Desktop(BINARY) as desktop, \
                    desktop.accessibility_bus() as env:
                reader = self.start(desktop, env, draws)
                listener = self.listen(reader)
                self.keys(desktop, "F2", "sleep " + delay, "space")
                listener.wait_for(lambda heard: "正在抽先手" in heard.said()
                                  or len(heard.told()) >= len(expected), "everything said")
                if "正在抽先手" in listener.said():
                    opening = "计算机先，您执叉，中央，圆圈"
                    listener.wait_for(lambda heard: len(heard.told(["正在抽先手"])) >= len(opening),
                                      "the lot's outcome")
                    self.assertEqual(listener.said().count("正在抽先手"), 1, listener.said())
                    self.assertEqual(listener.told(["正在抽先手"]), opening, listener.said())
                    self.assertEqual(draws, COMPUTER_FIRST, "refused only while the computer's lot runs")
                else:
                    self.assertEqual(listener.told(), expected)

    # A whole game, each move by a screen reader's Press: the lot's outcome
    # once and first, then each move's news first, the result first of all.
    def test_a_whole_game_told_move_by_move(self):
        cases = [
            (PERSON_FIRST, [1, 3, 0, 2], ["您先，您执圆圈", "中央，叉，您，中上，圆圈", "右下，叉，您，左中，圆圈",
                                          "左下，叉，您，左上，圆圈",
                                          "您赢了! 您，右上，圆圈，连成一线，左上、中上、右上，按 F2 再来一局"]),
            (COMPUTER_FIRST, [1, 0, 6], ["计算机先，您执叉，中央，圆圈", "右下，圆圈，您，中上，叉",
                                         "右上，圆圈，您，左上，叉",
                                         "您输了! 右中，圆圈，您，左下，叉，连成一线，右上、右中、右下，按 F2 再来一局"]),
        ]
        for draws, moves, expected in cases:
            with self.subTest(draws=draws), Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
                reader = self.start(desktop, env, draws)
                listener = self.listen(reader)
                reader.press("开始")
                for cell in moves:
                    tree = reader.wait_for_tree(lambda tree: cell in open_cells(tree), "cell %d to open" % cell)
                    reader.press(tree.cells[cell].name)
                listener.wait_for(lambda heard: any(s.endswith("按 F2 再来一局") for s in heard.said()),
                                  "the result")
                self.assertEqual(listener.said(), expected)

    # A grid of three rows and three columns by its table interface, in the
    # role of a panel: a screen reader reads a table's whole row on every move
    # up or down.
    def test_the_board_is_a_grid_of_the_nine_cells(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            tree = self.start(desktop, env, PERSON_FIRST).tree()
            window = tree.nodes[1]
            self.assertEqual((window.depth, window.role, window.name), (1, "frame", "Tovrel"))
            self.assertEqual((tree.board.role, tree.board.place), ("panel", "3x3"))
            for index, cell in enumerate(tree.cells):
                self.assertEqual((cell.depth, cell.name, cell.place),
                                 (tree.board.depth + 1, PLACES[index] + "，空", "%d,%d" % divmod(index, 3)))
                self.assertIn("Press", cell.actions, cell.name)
            top_left = tree.nodes.index(tree.cells[0])
            self.assertLessEqual(tree.nodes[top_left + 1].depth, tree.cells[0].depth, "no node inside 左上")

    # Why a cell cannot be played, and where the game stands, read at any
    # moment: before the first game, on the person's turn, when it is over.
    def test_cells_and_board_say_why_and_where_the_game_stands(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env, COMPUTER_FIRST)
            listener = self.listen(reader)
            stages = [
                ("before the first game", lambda: None, "还没开局，按 F2 开始", True,
                 ["还没开局，按 F2 开始"] * 9),
                ("the person's turn", lambda: reader.press("开始"), "轮到您，您执叉", False,
                 [""] * 4 + ["已有圆圈"] + [""] * 4),
                ("a mark of the person's", lambda: reader.press("中上，空"), "轮到您，您执叉", False,
                 [""] + ["已有叉"] + [""] * 2 + ["已有圆圈"] + [""] * 3 + ["已有圆圈"]),
                # An occupied cell keeps its mark as its reason.
                ("the game over", lambda: [reader.press(name) for name in ("左上，空", "左下，空")],
                 "您输了! 按 F2 再来一局", True,
                 ["已有叉", "已有叉", "已有圆圈", "本局已结束，按 F2 再来一局", "已有圆圈", "已有圆圈", "已有叉",
                  "本局已结束，按 F2 再来一局", "已有圆圈"]),
            ]
            for stage, act, status, start_available, reasons in stages:
                with self.subTest(stage):
                    act()
                    tree = reader.wait_for_tree(lambda tree: tree.board.description == status, status)
                    self.assertEqual([cell.description for cell in tree.cells], reasons)
                    self.assertEqual([cell.available() for cell in tree.cells], [not r for r in reasons],
                                     "only a cell with no reason reads as available")
                    self.assertEqual(tree.named("开始").available(), start_available,
                                     "开始 is there with its state")
            # A press that is not played says why.
            listener.wait_for(lambda heard: heard.said()[-1:] == ["您输了! 右中，圆圈，您，左下，叉，"
                                                                "连成一线，右上、右中、右下，按 F2 再来一局"],
                              "the result")
            for cell, reason in [("中央，圆圈", "已有圆圈"), ("左中，空", "本局已结束，按 F2 再来一局")]:
                reader.press(cell)
                listener.wait_for(lambda heard: heard.said()[-1] == reason, "the reason on " + cell)

    # Only the focused cell tells a screen reader when the board opens and
    # when it locks, for either lot: a screen reader reads another cell's
    # availability afresh as the focus comes to it.
    def test_only_the_focused_cell_tells_when_the_board_opens_and_locks(self):
        for draws, moves in [(PERSON_FIRST, [1, 3, 0, 2]), (COMPUTER_FIRST, [1, 0, 6])]:
            with self.subTest(draws=draws), Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
                reader = self.start(desktop, env, draws)
                listener = self.listen(reader)

                def changes(available):
                    return {name for kind, role, name, detail, _ in listener.events()
                            if kind == "object:state-changed:sensitive" and detail == available
                            and role == "table cell"}
                reader.press("开始")
                listener.wait_for(lambda _: changes("1"), "the board to open")
                self.assertEqual(changes("1"), {"左上，空"})
                for cell in moves:
                    tree = reader.wait_for_tree(lambda tree: cell in open_cells(tree), "cell %d to open" % cell)
                    reader.press(tree.cells[cell].name)
                reader.wait_for_tree(lambda tree: tree.board.description.endswith("再来一局"), "the end")
                # 左上, played, locks with its mark; an arrow at the edge says
                # so once everything told before it has come.
                self.keys(desktop, "Up")
                listener.wait_for(lambda heard: "已到边上" in heard.said(), "the edge")
                self.assertEqual({name[:2] for name in changes("0") | changes("1")}, {"左上"})

    # Orca throws away what it was to say once more than 50 events wait for
    # it: a key tells only the focused cell's change of availability, once,
    # and its new reason unless the reason only repeats the move announced
    # (another cell is read afresh as the focus comes).
    def test_a_key_tells_each_cell_once(self):
        # draws, keys before the count, keys counted, the board's description once they are
        # played, the cells told of their availability, of their reason
        cases = [
            (PERSON_FIRST, [], ["F2"], "轮到您，您执圆圈", {"左上"}, ["左上"]),
            # 左上's reason changes twice: as the lot starts and as it opens the board.
            (COMPUTER_FIRST, [], ["F2"], "轮到您，您执叉", {"左上"}, ["左上", "左上"]),
            (PERSON_FIRST, ["F2"], ["space"], "轮到您，您执圆圈", {"左上"}, []),
        ]
        for draws, before, counted, status, available, described in cases:
            with self.subTest(draws=draws, keys=counted), Desktop(BINARY) as desktop, \
                    desktop.accessibility_bus() as env:
                reader = self.start(desktop, env, draws)
                if before:
                    self.keys(desktop, *before)
                    reader.wait_for_tree(lambda tree: tree.board.description == status, status)
                listener = self.listen(reader)
                self.keys(desktop, *counted)
                reader.wait_for_tree(lambda tree: tree.board.description == status
                                     and (not before or "左上，空" not in [c.name for c in tree.cells]), status)
                # An arrow at the edge says so: everything told before it has come.
                self.keys(desktop, "Up")
                listener.wait_for(lambda heard: "已到边上" in heard.said(), "the edge")

                def told(kind):
                    return sorted(name[:2] for event, role, name, _, _ in listener.events()
                                  if event == kind and role == "table cell")
                self.assertEqual(told("object:state-changed:sensitive"), sorted(available))
                self.assertEqual(told("object:property-change:accessible-description"), sorted(described))

    # F3 says where the game stands at any moment, the board row by row once
    # a game runs; the focus come back to the board from a button says whose
    # turn it is.
    def test_a_key_says_where_the_game_stands(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env, COMPUTER_FIRST)
            listener = self.listen(reader)
            stages = [
                ("before the first game", ["F3"], "还没开局，按 F2 开始"),
                ("the person's turn", ["F2", "sleep 1", "F3"],
                 "轮到您，您执叉，上排，空、空、空，中排，空、圆圈、空，下排，空、空、空"),
                ("back on the board", ["Tab", "Tab", "Tab"], "轮到您，您执叉"),
            ]
            for stage, keys, said in stages:
                with self.subTest(stage):
                    self.keys(desktop, *keys)
                    listener.wait_for(lambda heard: heard.said()[-1:] == [said], said)

    def test_a_new_game_by_key_only_when_start_could_be_pressed(self):
        for key in ["F2", "ctrl+n"]:
            with self.subTest(key=key), Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
                reader = self.start(desktop, env, PERSON_FIRST)
                listener = self.listen(reader)
                self.keys(desktop, key)
                reader.wait_for_tree(lambda tree: tree.board.description == "轮到您，您执圆圈", "a game by " + key)
                self.keys(desktop, "space")
                tree = reader.wait_for_tree(lambda tree: tree.cells[4].name == "中央，叉", "the answer")
                self.keys(desktop, key)
                listener.wait_for(lambda heard: heard.said()[-1:] == ["本局还没结束"], "the key refused")
                self.assertEqual([cell.name for cell in reader.tree().cells], [cell.name for cell in tree.cells],
                                 "the game goes on")
                while tree.result() not in RESULTS:
                    reader.press(tree.cells[open_cells(tree)[0]].name)
                    tree = reader.wait_for_tree(lambda tree: open_cells(tree) or tree.result() in RESULTS,
                                                "the answer")
                self.keys(desktop, key)
                reader.wait_for_tree(lambda tree: all(cell.name.endswith("空") for cell in tree.cells)
                                     and tree.result() == "胜负", "the next game by " + key)

    # During a game the Tab key still reaches 开始, read as an unavailable
    # button with the focus; Space on it starts nothing and says why.
    def test_start_within_the_keyboards_reach_during_a_game(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env, PERSON_FIRST)
            listener = self.listen(reader)
            self.keys(desktop, "F2")
            reader.wait_for_tree(lambda tree: tree.board.description == "轮到您，您执圆圈", "the game")
            self.keys(desktop, "Tab", "Tab")
            start = reader.wait_for_tree(lambda tree: "focused" in tree.named("开始").states, "开始 focused")
            start = start.named("开始")
            self.assertEqual(start.role, "push button")
            self.assertFalse(start.available(), start.states)
            self.assertIn("focusable", start.states)
            self.keys(desktop, "space")
            listener.wait_for(lambda heard: heard.said()[-1:] == ["本局还没结束"], "the press refused")
            self.assertEqual(reader.tree().board.description, "轮到您，您执圆圈", "the game goes on")

    # The texts are Chinese whatever the locale the game runs in.
    def test_the_application_says_its_language(self):
        for language in ["C.UTF-8", "zh_CN.UTF-8"]:
            with self.subTest(language=language), Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
                desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=language, LC_ALL=language,
                              **env).wait_for_window()
                reader = Reader(desktop, env)
                reader.wait_for_tree()
                self.assertEqual(reader.locale(), "zh_CN")

    def test_no_event_while_the_winning_line_blinks(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env:
            reader = self.start(desktop, env, PERSON_FIRST)
            reader.press("开始")
            for cell in [1, 3, 0, 2]:
                tree = reader.wait_for_tree(lambda tree: cell in open_cells(tree), "cell %d to open" % cell)
                reader.press(tree.cells[cell].name)
            reader.wait_for_tree(lambda tree: tree.result() == "您赢了!", "the win")
            game = desktop.games[0]
            listener = self.listen(reader)
            seen = []

            corner = ((CELLS[0][0] + 3) / WINDOW_SIZE[0], (CELLS[0][1] + 3) / WINDOW_SIZE[1])

            def blinked():
                seen.append(game.shows(corner, PURPLE))
                return seen.count(True) >= 2 and seen.count(False) >= 2
            wait_until(blinked, PATIENCE, "two blinks of the line through 左上")
            self.assertEqual(listener.stop(), [], "the blink is silent")


if __name__ == "__main__":
    unittest.main()
