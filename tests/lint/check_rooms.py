#!/usr/bin/env python3
"""Holds the game's rooms to the one-way graph of which may include which.

    check_rooms.py SOURCE_DIR

Reads every #include of every C++ and resource file in the source tree and
fails on one that reaches a room its own room may not include, on a file in a
folder the table does not name, and on a room's CMakeLists.txt that exports
the whole source tree rather than the room alone. A room of the table that is
not in the tree is passed over."""

import os
import re
import sys

# Which rooms each room's files may include, besides its own. What the rules
# decide, what is drawn and said, and the desktops around it, in that order:
# nothing reaches back up.
MAY_INCLUDE = {
    "game": set(),
    "layout": {"game"},
    "narration": {"game", "layout"},
    "ui": {"game", "layout", "narration"},
    "shell": {"layout"},
    "win32": {"game", "layout", "narration"},
    "app": {"game", "layout", "narration", "ui", "shell"},
    # The icon theme, exported from the window's artwork.
    "data": {"ui"},
}
# The tests and the benchmarks may include whatever they test or measure, and
# no room includes them.
ANYTHING = ("tests", "bench")
SOURCES = (".h", ".hpp", ".cpp", ".c", ".rc", ".rc.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
WHOLE_TREE = re.compile(r"\b(PUBLIC|INTERFACE)\s+\$\{(PROJECT|CMAKE)_SOURCE_DIR\}(?=[\s)])")


def is_build_tree(folder):
    return os.path.exists(os.path.join(folder, "CMakeCache.txt"))


def files_under(folder):
    for top, folders, names in os.walk(folder):
        folders[:] = [f for f in folders if not f.startswith(".") and not is_build_tree(os.path.join(top, f))]
        for name in names:
            yield os.path.join(top, name)


def main():
    source_dir = os.path.realpath(sys.argv[1])
    rooms = set(MAY_INCLUDE) | set(ANYTHING)
    folders = sorted(f for f in os.listdir(source_dir) if os.path.isdir(os.path.join(source_dir, f))
                     and not f.startswith(".") and not is_build_tree(os.path.join(source_dir, f)))
    faults = []
    checked = 0
    for folder in folders:
        for path in files_under(os.path.join(source_dir, folder)):
            relative = os.path.relpath(path, source_dir)
            if folder in MAY_INCLUDE and os.path.basename(path) == "CMakeLists.txt":
                with open(path, encoding="utf-8") as listing:
                    for number, line in enumerate(listing, 1):
                        if WHOLE_TREE.search(line):
                            faults.append("%s:%d: exports the whole source tree; call tovrel_room() instead"
                                          % (relative, number))
            if not path.endswith(SOURCES):
                continue
            if folder not in rooms:
                faults.append("%s: a source in %s/, which the table of rooms does not name" % (relative, folder))
                continue
            checked += 1
            allowed = set(MAY_INCLUDE) if folder in ANYTHING else MAY_INCLUDE[folder]
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    # A system header's folder (<xcb/xcb.h>) is none of the tree's.
                    reached = match.group(1).split("/")[0]
                    if reached == folder or (reached not in rooms and reached not in folders):
                        continue
                    if reached not in allowed:
                        faults.append("%s:%d: %s/ may not include %s/ (it may include: %s)"
                                      % (relative, number, folder, reached, ", ".join(sorted(allowed)) or "nothing"))
    for fault in faults:
        print(fault)
    print("rooms: %d sources, %d faults" % (checked, len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
