"""A fast game by keys alone, read by Orca itself: every announcement is
heard, in order, each move saying whose it is, and braille and Orca's message
history get the same text."""

import unittest

from desktop import PATIENCE, Desktop, wait_until
from orca import orca
from screen_reader import PERSON_FIRST, Reader, scripted_binary

BINARY = scripted_binary()
# 开始 by F2, then the other keys at an even pace: the person plays 左上, 中上,
# 左下, 右中 and 中下, reached by the arrows, for a drawn game.
KEYS = ["F2", "space", "Right", "space", "Down", "Down", "Left", "space", "Up", "Right", "Right", "space",
        "Down", "Left", "space"]
HEARD = ["您先，您执圆圈", "您：左上，圆圈", "计算机：中央，叉", "您：中上，圆圈", "计算机：右上，叉",
         "您：左下，圆圈", "计算机：左中，叉", "您：右中，圆圈", "计算机：右下，叉", "您：中下，圆圈",
         "和局！按 F2 再来一局"]


def sentences(texts):
    return [part for text in texts for part in text.rstrip(".").split("。")]


class Orca(unittest.TestCase):
    def test_a_fast_game_by_keys_is_heard_whole(self):
        # seconds between keys
        for pace in ["0.08", "0.05", "0.03", "0.02"]:
            with self.subTest(pace=pace), Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, \
                    orca(desktop, env) as reader:
                desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TOVREL_TEST_DRAWS=PERSON_FIRST,
                              **env).wait_for_window()
                Reader(desktop, env).wait_for_tree(lambda tree: "focused" in tree.cells[0].states,
                                                   "the focus on 左上")
                reader.wait_to_say(lambda said: any("还没开局" in text for text in said), "Orca reading the board")
                desktop.xdotool(*sum((["key", key, "sleep", pace] for key in KEYS), [])[:-2])
                reader.wait_to_say(lambda said: HEARD[-1] in sentences(said), "the result")
                # Orca writes the braille line a moment after it speaks.
                wait_until(lambda: HEARD[-1] in sentences(reader.brailled()), PATIENCE, "the result in braille")
                heard = [sentence for sentence in sentences(reader.said()) if sentence in HEARD]
                self.assertEqual(heard, HEARD, "\n".join(reader.said()))
                brailled = [sentence for sentence in sentences(reader.brailled()) if sentence in HEARD]
                self.assertEqual(brailled, HEARD, "\n".join(reader.brailled()))

    # During a game the Tab key reaches 开始, which Orca reads as a button
    # that cannot be pressed.
    def test_start_is_read_as_unavailable_during_a_game(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, orca(desktop, env) as reader:
            desktop.start(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TOVREL_TEST_DRAWS=PERSON_FIRST,
                          **env).wait_for_window()
            Reader(desktop, env).wait_for_tree(lambda tree: "focused" in tree.cells[0].states, "the focus on 左上")
            reader.wait_to_say(lambda said: any("还没开局" in text for text in said), "Orca reading the board")
            desktop.xdotool("key", "F2")
            reader.wait_to_say(lambda said: "您先，您执圆圈." in said, "the lot's outcome")
            desktop.xdotool("key", "Tab", "key", "Tab")
            said = reader.wait_to_say(lambda said: [text for text in said if text.startswith("开始 按钮")], "开始")
            self.assertIn("变灰", said[0], "\n".join(reader.said()))


if __name__ == "__main__":
    unittest.main()
