"""The game by keys alone, read by Orca itself with a real voice: at any pace
every announcement reaches Orca in order, without its flood guard throwing any
away, braille and speech alike; at a key a second with key echo on each
sentence's news is played before the next key cuts it off; a move up or down
plays the focused cell alone, and so does Tab into the board; F3 says where
the game stands."""

import io
import os
import re
import subprocess
import time
import unittest
import wave

from desktop import PATIENCE, Desktop, wait_until
from orca import orca
from screen_reader import COMPUTER_FIRST, PERSON_FIRST, Reader, scripted_binary

BINARY = scripted_binary()
# 开始 by F2, then the person plays 左上, 中上, 左下, 右中 and 中下, reached by
# the arrows, for a drawn game; each event one sentence, the news first.
KEYS = ["F2", "space", "Right", "space", "Down", "Down", "Left", "space", "Up", "Right", "Right", "space",
        "Down", "Left", "space"]
HEARD = ["您先，您执圆圈", "中央，叉，您，左上，圆圈", "右上，叉，您，中上，圆圈",
         "左中，叉，您，左下，圆圈", "右下，叉，您，右中，圆圈", "和局！您，中下，圆圈，按 F2 再来一局"]
# The computer first: the person plays 中上, 左上 and 左下 and loses.
COMPUTER_KEYS = ["F2", "sleep 0.3", "Right", "space", "Left", "space", "Down", "Down", "space"]
COMPUTER_HEARD = ["计算机先，您执叉，中央，圆圈", "右下，圆圈，您，中上，叉", "右上，圆圈，您，左上，叉",
                  "您输了! 右中，圆圈，您，左下，叉，连成一线，右上、右中、右下，按 F2 再来一局"]
# What a sentence says that the player does not know yet, which comes first:
# the result, or else the lot's outcome or the computer's reply.
NEWS = re.compile(r"^(?:您赢了! |您输了! |和局！|[^，]+)")
# A player's pace with Orca's key echo on: Orca echoes Space (空格, a second
# of speech with this voice), and the news must be heard before the next key.
PACE = 1


RESULT = re.compile(r"^(您赢了! |您输了! |和局！)")
# A move as said: its place and mark, after 您 for the person's own.
MOVE = re.compile(r"(?:^|，)(?:您，)?(?:左上|中上|右上|左中|中央|右中|左下|中下|右下)，(?:圆圈|叉)")


def run_on(texts):
    """What the game said, run on as one, with each result apart: how fast
    keys come decides which events share one announcement, never the order
    of what is said."""
    announcements = [text.rstrip(".") for text in texts if text.startswith(("您先", "计算机先", "您，"))
                     or "，您，" in text or RESULT.match(text)]
    results = [match.group(1) for text in announcements for match in [RESULT.match(text)] if match]
    return "，".join(RESULT.sub("", text) for text in announcements), results


def xdotool_keys(keys, pace):
    """Keys `pace` seconds apart, with any "sleep N" among them as it says."""
    words = []
    for key in keys:
        words += ["sleep", key[6:]] if key.startswith("sleep ") else ["key", key, "sleep", pace]
    return words


def sound_length(text):
    """How long the voice takes to say `text`, to the end of its last sound."""
    sound = subprocess.run(["espeak-ng", "-v", "cmn-latn-pinyin", "--stdout", text], capture_output=True,
                           check=True, timeout=30).stdout
    with wave.open(io.BytesIO(sound)) as voice:
        rate, frames = voice.getframerate(), voice.readframes(voice.getnframes())
    samples = memoryview(frames).cast("h")
    loud = [index for index in range(len(samples)) if abs(samples[index]) > 300]
    return (loud[-1] if loud else 0) / rate


class Orca(unittest.TestCase):
    def start(self, desktop, env, draws, reader, wrapper=()):
        desktop.start(wrapper, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TOVREL_TEST_DRAWS=draws,
                      **env).wait_for_window()
        Reader(desktop, env).wait_for_tree(lambda tree: "focused" in tree.cells[0].states, "the focus on 左上")
        reader.wait_to_say(lambda said: any("还没开局" in text for text in said), "Orca reading the board")
        reader.wait_until_quiet("Orca to finish its welcome")

    # Everything reaches Orca, however fast the keys come: its debug log
    # holds every announcement, and its queue never floods.
    def test_a_fast_game_by_keys_reaches_orca_whole(self):
        cases = [(PERSON_FIRST, KEYS, HEARD, pace) for pace in ["0.08", "0.05", "0.03", "0.02"]] \
            + [(COMPUTER_FIRST, COMPUTER_KEYS, COMPUTER_HEARD, "0.02")]
        for draws, keys, heard, pace in cases:
            with self.subTest(draws=draws, pace=pace), Desktop(BINARY) as desktop, \
                    desktop.accessibility_bus() as env, orca(desktop, env) as reader:
                self.start(desktop, env, draws, reader)
                desktop.xdotool(*xdotool_keys(keys, pace)[:-2])
                ending = "按 F2 再来一局"
                reader.wait_to_say(lambda said: any(text.endswith(ending + ".") for text in said), "the result")
                # Orca writes the braille line a moment after it speaks.
                wait_until(lambda: any(text.endswith(ending) for text in reader.brailled()), PATIENCE,
                           "the result in braille")
                self.assertEqual(run_on(reader.said()), run_on(heard), "\n".join(reader.said()))
                self.assertEqual(run_on(reader.brailled()), run_on(heard), "\n".join(reader.brailled()))
                self.assertEqual(reader.floods(), 0, "Orca's queue flooded")

    # A hundred games in a row with keys 20 ms apart: no lot's outcome, move
    # or result is lost, and Orca's queue never floods.
    def test_a_hundred_fast_games_lose_nothing(self):
        games = 100
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, orca(desktop, env) as reader:
            # Qt warns of each key Orca answered late; so many would fill a
            # pipe and stop the game, so they go to a file.
            warnings = os.path.join(desktop.runtime_dir, "game.stderr")
            self.start(desktop, env, PERSON_FIRST, reader, ("sh", "-c", 'exec "$0" 2>"%s"' % warnings))
            for game in range(games):
                # Back to 左上 from 中下, where the last game ended.
                keys = (["Up", "Up", "Left"] if game else []) + KEYS
                desktop.xdotool(*xdotool_keys(keys, "0.02")[:-2])
                reader.wait_to_say(lambda said: sum(text.endswith("按 F2 再来一局.") for text in said) > game,
                                   "game %d's result" % (game + 1))
            told, results = run_on(reader.said())
            expected, expected_results = run_on(HEARD * games)
            counts = "lots %d of %d, moves %d of %d, results %d of %d" % (
                told.count("您先"), expected.count("您先"), len(MOVE.findall(told)), len(MOVE.findall(expected)),
                len(results), len(expected_results))
            self.assertEqual((told, results), (expected, expected_results), counts)
            self.assertEqual(reader.floods(), 0, "Orca's queue flooded")

    # At a key a second with key echo on, each sentence's news is played
    # whole, not only queued, before the next key cuts it off.
    def test_each_moves_news_is_played_before_the_next_key(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, orca(desktop, env) as reader:
            self.start(desktop, env, PERSON_FIRST, reader)
            # One key a call: the game at this pace takes longer than one call may.
            for key in KEYS:
                desktop.xdotool("key", key)
                time.sleep(PACE)
            reader.wait_until_quiet("the last announcement", after=HEARD[-1], timeout=60)
            heard = {utterance.text: utterance for utterance in reader.heard()}
            transcript = "\n".join("%s: %s" % (u.outcome, u.text) for u in reader.heard())
            for sentence in HEARD:
                with self.subTest(sentence):
                    self.assertIn(sentence, heard, transcript)
                    played = heard[sentence]
                    self.assertIsNotNone(played.started, "never started:\n" + transcript)
                    if played.outcome != "played":
                        news = NEWS.match(sentence).group(0)
                        self.assertGreaterEqual(played.ended - played.started, sound_length(news),
                                                "%s cut off:\n%s" % (news, transcript))

    # A move up or down plays the focused cell alone, and so does Tab into
    # the board, with where the game stands; F3 plays where the game stands,
    # the board row by row.
    def test_the_focused_cell_alone_and_where_the_game_stands(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, orca(desktop, env) as reader:
            self.start(desktop, env, PERSON_FIRST, reader)
            desktop.xdotool("key", "F2", "sleep", "1", "key", "Right", "sleep", "0.3", "key", "Right")
            reader.wait_to_say(lambda said: "右上，空." in said, "右上")
            reader.wait_until_quiet("右上 read")
            stages = [
                ("Down", ["Down"], "右中，空", []),
                ("Tab into the board", ["Tab", "Tab", "Tab"], "右中，空", ["轮到您，您执圆圈"]),
                ("F3", ["F3"], "轮到您，您执圆圈，上排，空、空、空，中排，空、空、空，下排，空、空、空", []),
            ]
            for stage, keys, first, then in stages:
                with self.subTest(stage):
                    before = len(reader.heard())
                    desktop.xdotool(*xdotool_keys(keys, "1")[:-2])
                    reader.wait_until_quiet(stage, after=first, since=before)
                    heard = [u for u in reader.heard()[before:] if u.started is not None]
                    transcript = "\n".join("%s: %s" % (u.outcome, u.text) for u in reader.heard()[before:])
                    # Orca's own words (key echo, the panel, the button) aside.
                    game = [u.text for u in heard if "，" in u.text or u.text in then]
                    self.assertEqual(game[:1], [first], transcript)
                    self.assertEqual(sorted(game[1:]), sorted(then), transcript)
                    self.assertEqual([u.outcome for u in heard if u.text == first], ["played"], transcript)

    # During a game the Tab key reaches 开始, which Orca reads as a button
    # that cannot be pressed.
    def test_start_is_read_as_unavailable_during_a_game(self):
        with Desktop(BINARY) as desktop, desktop.accessibility_bus() as env, orca(desktop, env) as reader:
            self.start(desktop, env, PERSON_FIRST, reader)
            desktop.xdotool("key", "F2")
            reader.wait_to_say(lambda said: "您先，您执圆圈." in said, "the lot's outcome")
            desktop.xdotool("key", "Tab", "key", "Tab")
            said = reader.wait_to_say(lambda said: [text for text in said if text.startswith("开始 按钮")], "开始")
            self.assertIn("变灰", said[0], "\n".join(reader.said()))


if __name__ == "__main__":
    unittest.main()
