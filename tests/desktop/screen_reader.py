"""The game as a screen reader finds it, from the tests' side: each call runs
at_spi.py in a process of its own under Debian's python3."""

import subprocess

from desktop import wait_until

SCRIPT = ["/usr/bin/python3", "at_spi.py"]
RESULTS = ("您赢了!", "您输了!", "和局！")
LINES = [(0, 1, 2), (0, 3, 6), (0, 4, 8), (1, 4, 7), (2, 4, 6), (3, 4, 5), (2, 5, 8), (6, 7, 8)]


class Node:
    def __init__(self, row):
        depth, self.role, self.name, self.description, states, actions = row
        self.depth = int(depth)
        self.states = set(states.split(",")) - {""}
        self.actions = actions.split(",") if actions else []


class Tree:
    def __init__(self, nodes):
        self.nodes = nodes
        self.cells = [node for node in nodes if node.role == "push button" and "，" in node.name]
        self.labels = [node for node in nodes if node.role == "label"]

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
        return Tree([Node(row) for row in rows if len(row) == 6])

    def wait_for_tree(self, condition=lambda tree: True, what="the accessibility tree", timeout=20):
        def ready():
            tree = self.tree()
            return tree if len(tree.cells) == 9 and condition(tree) else None
        return wait_until(ready, timeout, what)

    def press(self, name):
        done = self.run("press", "tovrel", name)
        assert done.returncode == 0, done.stderr

    def listen(self, seconds):
        return Listener(self, seconds)


class Listener:
    """The events a screen reader hears, for a while: (type, role, name, text) each."""

    def __init__(self, reader, seconds):
        self.process = subprocess.Popen(SCRIPT + ["listen", "tovrel", str(seconds)],
                                        env=reader.desktop.env(**reader.env), stdout=subprocess.PIPE, text=True)
        assert self.process.stdout.readline().strip() == "ready"

    def events(self):
        output, _ = self.process.communicate(timeout=60)
        return [tuple(line.split("\t")) for line in output.splitlines()]


def open_cells(tree):
    """The cells a click would play: enabled and empty."""
    return [index for index, cell in enumerate(tree.cells) if "enabled" in cell.states and cell.name.endswith("空")]
