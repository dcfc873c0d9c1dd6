"""Where the game's controls stand on its window, in the window's own pixels,
and points on the ovals the window and its buttons are cut to.

The boxes are the table that the window's own tests read too
(tests/support/control_boxes.h), at 96 dpi, the desktops' density."""

import math
import os
import re

CONTROL_BOXES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "control_boxes.h")
ROW = re.compile(r'\{"(\w+)", (\d+), (\d+), (\d+), (\d+), (\d+)\}')
DPI = 96


def read_boxes(dpi):
    """Each name's box at a density, as the table has it: left, top, width, height."""
    with open(CONTROL_BOXES) as table:
        rows = ROW.findall(table.read())
    return {name: tuple(int(value) for value in box) for name, row_dpi, *box in rows if int(row_dpi) == dpi}


BOXES = read_boxes(DPI)
WINDOW = BOXES["Game"]
WINDOW_SIZE = WINDOW[2:]
CELLS = [BOXES["Picture1_%d" % index] for index in range(9)]
NEW_GAME_BUTTON = BOXES["Command1"]
QUIT_BUTTON = BOXES["Command2"]
LOT_LABEL = BOXES["Label1"]
RESULT_LABEL = BOXES["Label2"]


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


# Points to press, from the window's top left.
CELL = [centre(cell) for cell in CELLS]
NEW_GAME = centre(NEW_GAME_BUTTON)
QUIT = centre(QUIT_BUTTON)
RESULT = centre(RESULT_LABEL)
BACKGROUND = (20, WINDOW_SIZE[1] // 2)                          # the surface, left of the lot label
NEW_GAME_CORNER = (NEW_GAME_BUTTON[0] + 1, NEW_GAME_BUTTON[1] + 1)  # inside its rectangle, outside its oval
WINDOW_CORNER = (3, 3)                                           # inside the rectangle, outside the oval


def ring(left, top, width, height, offset, points=40):
    """Points on the ellipse inscribed in a rectangle, grown by `offset` pixels (shrunk where it is
    negative)."""
    cx, cy = left + width / 2, top + height / 2
    a, b = width / 2 + offset, height / 2 + offset
    return [(round(cx + a * math.cos(2 * math.pi * i / points)), round(cy + b * math.sin(2 * math.pi * i / points)))
            for i in range(points)]
