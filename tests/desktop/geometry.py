"""Where the game's controls stand on its window, in the window's own pixels.

The numbers are the window's layout table (layout/layout.h) in twips, converted
as the game converts them: whole pixels, a half going to the even neighbour,
which is what Python's round() does."""

TWIPS_PER_PIXEL = 15


def pixels(twips, twips_per_pixel=TWIPS_PER_PIXEL):
    return round(twips / twips_per_pixel)


def box(left, top, width, height):
    return tuple(pixels(value) for value in (left, top, width, height))


WINDOW = box(2775, 2175, 4485, 3270)
WINDOW_SIZE = WINDOW[2:]
CELLS = [box(column, row, 650, 650) for row in (840, 1500, 2160) for column in (1140, 1800, 2460)]
NEW_GAME_BUTTON = box(3230, 1080, 730, 350)
QUIT_BUTTON = box(3230, 1800, 730, 360)
LOT_LABEL = box(600, 960, 315, 1485)
RESULT_LABEL = box(1560, 360, 1455, 375)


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
