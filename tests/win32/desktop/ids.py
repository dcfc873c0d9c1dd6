"""The game's controls by their identifiers on Windows, and what they are called."""

NEW_GAME_BUTTON = 1
QUIT_BUTTON = 2
LOT_LABEL = 11
RESULT_LABEL = 12
ANNOUNCER = 13


def cell(index):
    return 100 + index


PLACES = ["左上", "中上", "右上", "左中", "中央", "右中", "左下", "中下", "右下"]
RESULTS = ("您赢了!", "您输了!", "和局！")
LOT_ENDINGS = ("计算机先!", "您先!")
HTCLIENT, HTCAPTION = 1, 2
