"""Whole games under wine by clicks, judged by what shows: the pixels on the
screen and each control's text as the probe reads it."""

import unittest

from wine_desktop import PATIENCE, WinEvents, WineDesktop, wait_until  # first: it finds the Linux harness

from desktop import PURPLE
from geometry import CELL, NEW_GAME, RESULT_LABEL
from ids import ANNOUNCER, LOT_ENDINGS, LOT_LABEL, NEW_GAME_BUTTON, PLACES, RESULT_LABEL as RESULT_ID, RESULTS, cell

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
BLUE = (0, 0, 255)
# A state a screen reader reads as "unavailable", and a live region's polite setting.
UNAVAILABLE, POLITE = 0x1, 1


def texts(desktop):
    controls = desktop.controls()
    return controls, [controls[cell(index)].text for index in range(9)]


def play_until_the_end(test, desktop, game):
    """Clicks the lowest empty cell, each until its mark shows, until the result label changes."""
    while True:
        controls, cells = texts(desktop)
        if controls[RESULT_ID].text != "胜负":
            return controls, cells
        empty = [index for index, text in enumerate(cells) if text.endswith("，空")]
        test.assertTrue(empty, "a full board ends the game")
        target = empty[0]

        def marked():
            game.click(*CELL[target])
            return not texts(desktop)[1][target].endswith("，空")
        wait_until(marked, PATIENCE, "a mark in cell %d" % target)


class Play(unittest.TestCase):
    def check_the_board_shows_what_it_says(self, desktop, game, cells):
        shot = desktop.screenshot()
        left, top, _, _ = game.geometry()
        for index, text in enumerate(cells):
            x, y = CELL[index]
            place, _, mark = text.partition("，")
            self.assertEqual(place, PLACES[index])
            # The circle's ring lies 12 to 18 pixels left of the middle, the
            # cross's strokes meet at it.
            ring, middle = shot.pixel(left + x - 14, top + y), shot.pixel(left + x, top + y)
            if mark == "圆圈":
                self.assertEqual((ring, middle), (WHITE, PURPLE), text)
            elif mark == "叉":
                self.assertEqual(middle, BLACK, text)
            else:
                self.assertEqual((ring, middle), (PURPLE, PURPLE), text)

    def test_whole_games_by_clicks(self):
        with WineDesktop() as desktop:
            game = desktop.start().wait_for_window()
            controls, cells = texts(desktop)
            self.assertEqual((controls[LOT_LABEL].text, controls[RESULT_ID].text), ("先手", "胜负"))
            self.assertEqual(cells, [place + "，空" for place in PLACES])
            for _ in range(2):
                game.click(*NEW_GAME)
                wait_until(lambda: not desktop.controls()[NEW_GAME_BUTTON].enabled, PATIENCE,
                           "the start button to give way to the game")
                controls, cells = play_until_the_end(self, desktop, game)
                result = controls[RESULT_ID].text
                self.assertIn(result, RESULTS)
                self.assertIn(controls[LOT_LABEL].text, LOT_ENDINGS)
                self.assertTrue(controls[NEW_GAME_BUTTON].enabled, "the start button is back")
                if result == "和局！":
                    shot = desktop.screenshot()
                    left, top, width, height = RESULT_LABEL
                    gx, gy, _, _ = game.geometry()
                    blue = [shot.pixel(gx + x, gy + y) for x in range(left, left + width)
                            for y in range(top, top + height)]
                    self.assertIn(BLUE, blue, "a draw is said in blue")
                    self.check_the_board_shows_what_it_says(desktop, game, cells)
                else:
                    # The winning line blinks: some marked cell shows the picture
                    # beneath it, neither its purple nor its mark.
                    marked = [index for index, text in enumerate(cells) if not text.endswith("，空")]

                    def a_cell_is_hidden():
                        shot = desktop.screenshot()
                        gx, gy, _, _ = game.geometry()
                        return any(shot.pixel(gx + CELL[index][0] + 17, gy + CELL[index][1] + 17) != PURPLE
                                   for index in marked)
                    wait_until(a_cell_is_hidden, PATIENCE, "the winning line to blink")
            # A new game clears the board; the computer may have opened since.
            game.click(*NEW_GAME)

            def cleared():
                controls, cells = texts(desktop)
                return (controls[RESULT_ID].text == "胜负"
                        and sum(not text.endswith("，空") for text in cells) <= 1)
            wait_until(cleared, PATIENCE, "a new game to clear the board")
            self.check_the_board_shows_what_it_says(desktop, game, texts(desktop)[1])

    def test_a_screen_reader_is_told_of_each_move_and_each_closed_cell(self):
        # Each event the game raises for a screen reader: the live region
        # speaks each sentence; a cell played, and so closed, says its state
        # and its description changed.
        with WineDesktop() as desktop:
            game = desktop.start().wait_for_window()
            with WinEvents(desktop) as events:
                game.click(*NEW_GAME)
                wait_until(lambda: desktop.controls()[LOT_LABEL].text in LOT_ENDINGS, PATIENCE, "the lot to end")
                wait_until(lambda: events.of(WinEvents.LIVE_REGION_CHANGED, ANNOUNCER), PATIENCE,
                           "the live region to say who moves first")
                before = len(events.heard)
                _, cells = texts(desktop)
                target = next(index for index, text in enumerate(cells) if text.endswith("，空"))

                def marked():
                    game.click(*CELL[target])
                    return not texts(desktop)[1][target].endswith("，空")
                wait_until(marked, PATIENCE, "a mark in cell %d" % target)
                mark = texts(desktop)[1][target]
                wait_until(lambda: any(mark in text for text in events.of(WinEvents.LIVE_REGION_CHANGED, ANNOUNCER)),
                           PATIENCE, "the live region to say the move, %s" % mark)
                since = [(event, control) for event, control, _ in events.heard[before:]]
                self.assertIn((WinEvents.STATE_CHANGED, cell(target)), since, "the cell played is closed")
                self.assertIn((WinEvents.DESCRIPTION_CHANGED, cell(target)), since, "and says why")
                game.stop()

    def test_a_cell_that_cannot_be_played_is_annotated_unavailable(self):
        # Wine keeps nothing a program annotates, and no object answers for a
        # window: a stand-in for the annotation services keeps what the game
        # tells them, as Windows would for Narrator and NVDA.
        with WineDesktop() as desktop:
            desktop.record_annotations()
            game = desktop.start().wait_for_window()
            annotations = wait_until(lambda: (found := desktop.annotations())[cell(0)][0] is not None and found,
                                     PATIENCE, "the cells' annotations")
            self.assertEqual(annotations[ANNOUNCER][1], POLITE, "the announcer is a live region")
            for index in range(9):
                state, _, description = annotations[cell(index)]
                self.assertEqual(state & UNAVAILABLE, UNAVAILABLE, "cell %d before the first game" % index)
                self.assertNotEqual(description, "", "cell %d says why" % index)

            game.click(*NEW_GAME)
            wait_until(lambda: desktop.controls()[LOT_LABEL].text in LOT_ENDINGS, PATIENCE, "the lot to end")
            _, cells = texts(desktop)
            target = next(index for index, text in enumerate(cells) if text.endswith("，空"))
            wait_until(lambda: desktop.annotations()[cell(target)] == (None, None, ""), PATIENCE,
                       "an empty cell to be playable, with nothing to say")

            def marked():
                game.click(*CELL[target])
                return not texts(desktop)[1][target].endswith("，空")
            wait_until(marked, PATIENCE, "a mark in cell %d" % target)
            state, _, description = wait_until(lambda: desktop.annotations()[cell(target)][0] is not None
                                               and desktop.annotations()[cell(target)], PATIENCE,
                                               "the cell played to be annotated")
            self.assertEqual(state & UNAVAILABLE, UNAVAILABLE, "the cell played")
            self.assertNotEqual(description, "", "the cell played says why")


if __name__ == "__main__":
    unittest.main()
