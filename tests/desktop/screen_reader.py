"""The game as a screen reader finds it, from the tests' side: each call runs
at_spi.py in a process of its own under Debian's python3."""

import os
import subprocess
import threading

from desktop import PATIENCE, wait_until

SCRIPT = ["/usr/bin/python3", "at_spi.py"]
RESULTS = ("您赢了!", "您输了!", "和局！")
LINES = [(0, 1, 2), (0, 3, 6), (0, 4, 8), (1, 4, 7), (2, 4, 6), (3, 4, 5), (2, 5, 8), (6, 7, 8)]
# Values of the game's draws that decide its lot: five ticks, the computer
# first; six, the person first.
COMPUTER_FIRST, PERSON_FIRST = "0.1", "0.3"


class Node:
    def __init__(self, row):
        depth, self.role, self.name, self.description, states, actions, self.place = row
        self.depth = int(depth)
        self.states = set(states.split(",")) - {""}
        self.actions = actions.split(",") if actions else []

    def available(self):
        return bool({"enabled", "sensitive"} & self.states)


class Tree:
    def __init__(self, nodes):
        self.nodes = nodes
        self.cells = [node for node in nodes if node.role == "table cell"]
        self.labels = [node for node in nodes if node.role == "label"]
        boards = [node for node in nodes if node.name == "棋盘"]
        self.board = boards[0] if boards else None

    def named(self, name):
        return [node for node in self.nodes if node.name == name][0]

    def focused(self):
        return [node for node in self.nodes if "focused" in node.states][0]

    def focused_cell(self):
        """The index of the focused cell, or None when the focus is on a button."""
        for index, cell in enumerate(self.cells):
            if "focused" in cell.states:
                return index
        return None

    def result(self):
        return self.labels[1].name

    def winning_line(self):
        marks = [cell.name.split("，")[1] for cell in self.cells]
        for line in LINES:
            if marks[line[0]] != "空" and len({marks[cell] for cell in line}) == 1:
                return line
        return None


class Reader:
    def __init__(self, desktop, env):
        self.desktop, self.env = desktop, env

    def run(self, *args):
        return subprocess.run(SCRIPT + list(args), env=self.desktop.env(**self.env), capture_output=True,
                              text=True, timeout=30)

    def tree(self):
        rows = [line.split("\t") for line in self.run("tree", "tovrel").stdout.splitlines()]
        return Tree([Node(row) for row in rows if len(row) == 7])

    def wait_for_tree(self, condition=lambda tree: True, what="the accessibility tree", timeout=PATIENCE):
        def ready():
            tree = self.tree()
            return tree if len(tree.cells) == 9 and condition(tree) else None
        return wait_until(ready, timeout, what)

    def locale(self):
        return self.run("locale", "tovrel").stdout.strip()

    def press(self, name):
        done = self.run("press", "tovrel", name)
        assert done.returncode == 0, done.stderr

    def listen(self):
        return Listener(self)


class Listener:
    """The events a screen reader hears, from now until stopped: (type, role, name, detail1, text) each."""

    def __init__(self, reader):
        self.process = subprocess.Popen(SCRIPT + ["listen", "tovrel"], env=reader.desktop.env(**reader.env),
                                        stdout=subprocess.PIPE, text=True)
        assert self.process.stdout.readline().strip() == "ready"
        self.heard, self.lock = [], threading.Lock()
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()

    def read(self):
        for line in self.process.stdout:
            with self.lock:
                self.heard.append(tuple(line.rstrip("\n").split("\t")))

    def events(self):
        with self.lock:
            return list(self.heard)

    def said(self):
        """The texts of the notifications shown so far, in order."""
        return [text for kind, role, _, shown, text in self.events()
                if kind == "object:state-changed:showing" and role == "notification" and shown == "1"]

    def told(self, leaving_out=()):
        """Everything said so far, one announcement after another, as a player hears it run on."""
        return "，".join(text for text in self.said() if text not in leaving_out)

    def wait_for(self, condition, what, timeout=PATIENCE):
        return wait_until(lambda: condition(self), timeout, what)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=10)
        self.thread.join(timeout=10)
        self.process.stdout.close()
        return self.events()


def open_cells(tree):
    """The cells a click would play: available and empty."""
    return [index for index, cell in enumerate(tree.cells) if cell.available() and cell.name.endswith("空")]


def scripted_binary():
    """The game with its draws given by TOVREL_TEST_DRAWS, as CTest names it."""
    return os.environ["TOVREL_SCRIPTED_BINARY"]
