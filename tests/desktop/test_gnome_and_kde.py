"""The game on GNOME's and KDE's compositors, mutter and KWin, on Wayland and on
X11, on sway, and on Xfce's xfwm4 with its panel: the desktop that
TOVREL_DESKTOP names (mutter-wayland, mutter-x11, kwin-wayland, kwin-x11,
sway-wayland, xfce-x11, or a full session of sessions.py over mutter or KWin),
started anew for each test."""

import os
import re
import subprocess
import time
import unittest

from compositors import SCREEN, compositor_desktop
from desktop import PATIENCE, game_binary, wait_until
from geometry import BACKGROUND, NEW_GAME, QUIT, ring
from sessions import session_desktop

BINARY = game_binary()
DESKTOP = os.environ["TOVREL_DESKTOP"]
WAYLAND = DESKTOP.endswith("-wayland")
KWIN = DESKTOP.startswith(("kwin-", "plasma-"))
SWAY = DESKTOP.startswith("sway-")

# Far enough from the rim to leave its soft pixels out, near enough to catch a
# frame or a shape off by a few pixels.
MARGIN = 3
# A hand rests a moment on the press before it moves.
REST = "0.5"
# A tooltip is tens of pixels of text; the pointer, which some compositors draw
# into the picture, lies above the part of the screen that is looked at.
TOOLTIP_PIXELS = 100
APP_ID = "org.tovrel.Tovrel"
ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", APP_ID + ".desktop")
# Where a launcher hands the game its token: Debian 12's GLib in
# DESKTOP_STARTUP_ID, KDE's launchers on Wayland in XDG_ACTIVATION_TOKEN
# alone, which X11 has no use for.
TOKEN_VARIABLES = ["DESKTOP_STARTUP_ID"] + (["XDG_ACTIVATION_TOKEN"] if WAYLAND else [])
# As a person sets it with gsettings; and a terminal as mutter knows one, by
# its window's class.
STRICT_FOCUS = ("org.gnome.desktop.wm.preferences", "focus-new-windows", "'strict'")
TERMINAL = "XTerm"
# Clicks and flicks on the surface, one after another on one desktop.
QUICK_CLICKS = 30
FLICKS = 100


def entry_field(name):
    """A field of the game's desktop entry, as the desktop reads it."""
    with open(ENTRY) as entry:
        (value,) = [line.split("=", 1)[1].strip() for line in entry if line.startswith(name + "=")]
    return value


def changed_pixels(before, after, left, top, width, height):
    return sum(before.pixel(x, y) != after.pixel(x, y)
               for y in range(max(top, 0), min(top + height, SCREEN[1]))
               for x in range(max(left, 0), min(left + width, SCREEN[0])))


class Launch:
    """What the launcher wrote of the start it made."""

    def __init__(self, report):
        self.report = report

    def ended(self):
        try:
            with open(self.report) as file:
                lines = dict(line.rstrip("\n").partition("=")[::2] for line in file)
        except FileNotFoundError:
            return None
        return lines if "status" in lines else None

    def stderr(self):
        with open(self.report + ".stderr") as file:
            return file.read()


def startup_messages_from(xev_output):
    """The windows that began a startup notification message, in what xev printed of the root window."""
    return [block.split("window ")[1].split(",")[0] for block in xev_output.split("\n\n")
            if "(_NET_STARTUP_INFO_BEGIN)" in block]


def popup_with_its_picture(protocol):
    """Whether a Wayland client's protocol log shows a popup that the compositor placed and the client
    then gave its picture: asked for, its place acknowledged, a buffer attached to its surface."""
    for xdg_surface, surface in re.findall(r"get_xdg_surface\(new id (xdg_surface@\d+), (wl_surface@\d+)\)",
                                           protocol):
        asked = protocol.split(xdg_surface + ".get_popup(", 1)
        if len(asked) == 2 and re.search(re.escape(xdg_surface) + r"\.ack_configure\(.*?" + re.escape(surface)
                                         + r"\.attach\(wl_buffer", asked[1], re.S):
            return True
    return False


def game_in_sway(desktop, game):
    (node,) = [node for node in desktop.sway_windows() if node.get("pid") == game.process.pid]
    return node


def wait_for_the_launcher(desktop, game):
    """Waits until the launcher covers the game; on sway, which tiles it beneath the floating game, until
    it shows."""
    if SWAY:
        wait_until(lambda: len(desktop.sway_windows()) == 2, PATIENCE, "the launcher's window")
        return
    wait_until(lambda: game.find(desktop.screenshot()) is None, PATIENCE, "the launcher to cover the game")


class GnomeAndKde(unittest.TestCase):
    def desktop(self):
        return session_desktop(BINARY, DESKTOP)

    def test_the_window_is_an_oval_without_a_frame(self):
        with self.desktop() as desktop:
            desktop.park_pointer()
            bare = desktop.screenshot()
            game = desktop.start().wait_for_window()
            shot = desktop.screenshot()
            window = game.geometry()
            # mutter shades the desktop round the window.
            outside = [p for p in ring(*window, MARGIN)
                       if any(now > was for now, was in zip(shot.pixel(*p), bare.pixel(*p)))]
            inside = [p for p in ring(*window, -MARGIN) if shot.pixel(*p) == bare.pixel(*p)]
            self.assertEqual(outside, [], "points outside the oval that show more than the desktop or its shade")
            self.assertEqual(inside, [], "points inside the oval that show the desktop")

    def test_the_game_takes_the_keyboard_when_it_starts(self):
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")

    def test_the_desktop_knows_the_game_by_its_entry(self):
        # The entry names the game and its icon: on Wayland by the window's
        # app id, on X11 by its WM_CLASS's class.
        with self.desktop() as desktop:
            protocol = os.path.join(desktop.runtime_dir, "protocol.log")
            game = desktop.start(wrapper=["sh", "-c", 'exec "$@" 2>"$0"', protocol], WAYLAND_DEBUG="1")
            game.wait_for_window()
            if WAYLAND:
                with open(protocol, errors="replace") as log:
                    asked = re.findall(r'set_app_id\("([^"]*)"\)', log.read())
                self.assertEqual(asked, [APP_ID], "the app ids the game gave its window")
            else:
                self.assertEqual(game.property("WM_CLASS").split("=", 1)[1].split(", ")[1].strip('" \n'),
                                 entry_field("StartupWMClass"))
            if KWIN:
                (seen,) = desktop.kwin_script("workspace.clientList().filter(function (c) { return c.pid == %d; })"
                                              ".map(function (c) { return c.desktopFileName; })"
                                              % game.process.pid)
                self.assertEqual(seen, APP_ID, "the entry KWin knows the game by")
            if SWAY:
                self.assertEqual(game_in_sway(desktop, game)["app_id"], APP_ID)

    def test_a_drag_ends_where_the_pointer_let_go(self):
        # (steps, motion): a single jump too, which a move taken over only at
        # the first motion would lose whole.
        for steps, (dx, dy) in [(4, (150, 100)), (1, (150, 100)), (6, (-30, 120))]:
            with self.subTest(steps=steps, motion=(dx, dy)), self.desktop() as desktop:
                game = desktop.start().wait_for_window()
                left, top, _, _ = game.geometry()
                x, y = left + BACKGROUND[0], top + BACKGROUND[1]
                if WAYLAND:
                    motion = []
                    for step in range(1, steps + 1):
                        motion += ["mousemove", x + dx * step // steps, y + dy * step // steps, "sleep", "0.05"]
                    desktop.xdotool("mousemove", x, y, "mousedown", 1, "sleep", REST, *motion, "mouseup", 1)
                else:
                    # An X11 window manager may take the move after the last
                    # motion, and follows the next: the release waits for it.
                    desktop.drag(x, y, dx, dy, steps=steps,
                                 until=lambda: game.geometry()[:2] == (left + dx, top + dy))
                desktop.park_pointer()
                settled = wait_until(game.settled_place, PATIENCE, "the window to settle")
                self.assertEqual(settled, (left + dx, top + dy))

    def test_a_flick_never_glues_the_window_to_the_pointer(self):
        flick = (5, 5)
        for delay_ms in (0, 1, 5):
            with self.subTest(delay_ms=delay_ms), self.desktop() as desktop:
                game = desktop.start().wait_for_window()
                left, top, _, _ = game.geometry()
                x, y = left + BACKGROUND[0], top + BACKGROUND[1]
                pause = ["sleep", "%.3f" % (delay_ms / 1000)] if delay_ms else []
                desktop.xdotool("mousemove", x, y, "mousedown", 1, *pause, "mousemove_relative", *flick, *pause,
                                "mouseup", 1)
                # The window stays, or goes where the pointer let go of it,
                # and never further.
                places = [(left, top), (left + flick[0], top + flick[1])]
                for step in range(0, 6):
                    desktop.xdotool("mousemove", x + flick[0] + 20 * step, y + flick[1] + 15 * step)
                    self.assertIn(wait_until(game.settled_place, PATIENCE, "the window to settle"), places,
                                  "the window follows a hovering pointer")

    def test_quick_clicks_and_flicks_by_the_score_leave_the_window_in_place(self):
        # A fault of a few in a hundred (a window manager that takes the move
        # after the release) shows within these counts.
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            followed = []
            start = wait_until(game.settled_place, PATIENCE, "the window to settle")
            for number in range(QUICK_CLICKS + FLICKS):
                left, top = wait_until(game.settled_place, PATIENCE, "the window to settle")
                x, y = left + BACKGROUND[0], top + BACKGROUND[1]
                # Back towards where it started, so that the window stays
                # clear of the screen's edges and panels.
                step = -5 if (left, top) > start else 5
                if number < QUICK_CLICKS:
                    what, places = "click", [(left, top)]
                    desktop.xdotool("mousemove", x, y, "click", 1)
                else:
                    what, places = "flick", [(left, top), (left + step, top + step)]
                    desktop.xdotool("mousemove", x, y, "mousedown", 1, "mousemove_relative", "--", step, step,
                                    "mouseup", 1)
                for hover in (1, 2):
                    desktop.xdotool("mousemove", x + 40 * hover, y + 30 * hover)
                    time.sleep(0.1)
                    if wait_until(game.settled_place, PATIENCE, "the window to settle") not in places:
                        followed.append("%s %d from %s" % (what, number, (left, top)))
                        # A click ends a move that goes on.
                        desktop.xdotool("click", 1)
                        break
            self.assertEqual(followed, [], "the window followed the hovering pointer after these, of %d clicks "
                             "and %d flicks" % (QUICK_CLICKS, FLICKS))

    def test_a_buttons_tooltip_shows_while_another_program_has_the_focus(self):
        for name, point in (("start", NEW_GAME), ("quit", QUIT)):
            with self.subTest(name), self.desktop() as desktop:
                protocol = os.path.join(desktop.runtime_dir, "protocol.log")
                game = desktop.start(wrapper=["sh", "-c", 'exec "$@" 2>"$0"', protocol], WAYLAND_DEBUG="1")
                game.wait_for_window()
                place = game.geometry()
                desktop.park_pointer()
                alone = desktop.screenshot()
                desktop.other_program_aside()
                wait_until(lambda: changed_pixels(alone, desktop.screenshot(), 0, 0, *SCREEN) > 0, PATIENCE,
                           "the other program's window")
                wait_until(lambda: not desktop.is_active(game, place), PATIENCE,
                           "the other program to take the keyboard")
                self.assertEqual(game.find(desktop.screenshot()), place,
                                 "the other program's window leaves the game uncovered")
                before = desktop.screenshot()
                x, y = place[0] + point[0], place[1] + point[1]
                below = (x - 40, y + 30, 200, 40)
                desktop.xdotool("mousemove", x, y)
                moved, step = time.monotonic() - 1.0, 1

                def tooltip():
                    # Qt counts the rest from a motion on the button, so a
                    # pixel's move now and then, slower than the tooltip's
                    # delay; relative, since nested mutter passes on no motion
                    # of a pointer put somewhere at once.
                    nonlocal moved, step
                    if time.monotonic() - moved > 1.5:
                        step = -step
                        desktop.xdotool("mousemove_relative", "--", step, 0)
                        moved = time.monotonic()
                    if SWAY:
                        # sway 1.7 draws the popups of the focused window
                        # only: there the game's asking is what is judged.
                        with open(protocol, errors="replace") as log:
                            return popup_with_its_picture(log.read())
                    return changed_pixels(before, desktop.screenshot(), *below) > TOOLTIP_PIXELS
                wait_until(tooltip, PATIENCE, "the tooltip under the pointer")
                self.assertFalse(desktop.is_active(game, place), "the game stays inactive")

    def test_a_second_start_from_a_launcher_brings_the_covered_game_forward(self):
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            launch = Launch(os.path.join(desktop.runtime_dir, "launch"))
            desktop.launcher(launch.report)
            wait_for_the_launcher(desktop, game)
            wait_until(desktop.settled_screenshot, PATIENCE, "the launcher to settle")
            if not WAYLAND:
                # The launcher shows that a program is starting until a
                # window of it says it has: here the running game says so.
                xev = subprocess.Popen(["xev", "-root", "-event", "property"], env=desktop.env(),
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            # Anywhere on the launcher but the game, which sway floats above it.
            desktop.click(SCREEN[0] // 8, SCREEN[1] // 8)
            ended = wait_until(launch.ended, PATIENCE, "the second start to end")
            self.assertEqual(ended["status"], "0", launch.stderr())
            self.assertEqual(launch.stderr().splitlines(), ["tovrel: Tovrel is already running"])
            self.assertNotEqual(ended["token"], "", "the launcher handed the start no token")
            desktop.park_pointer()
            if SWAY:
                # sway's own policy for a window that asks for the focus
                # (focus_on_window_activation urgent): it marks it urgent.
                wait_until(lambda: game_in_sway(desktop, game)["urgent"], PATIENCE, "sway to mark the game urgent")
                return
            wait_until(lambda: game.find(desktop.screenshot()) == place, PATIENCE, "the game on top")
            wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")
            self.assertEqual(game.geometry(), place, "the game stays where it was")
            if not WAYLAND:
                xev.terminate()
                self.assertIn(hex(int(game.window)), startup_messages_from(xev.communicate(timeout=10)[0]),
                              "the game ends the launcher's startup notification")

    def test_a_second_start_without_a_token(self):
        # On X11 the game comes forward as under any window manager; on
        # Wayland the compositor has the say, and the start ends all the same.
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            desktop.launcher(os.path.join(desktop.runtime_dir, "launch"))
            wait_for_the_launcher(desktop, game)
            second = desktop.start_to_the_end(timeout=10)
            self.assertEqual(second.returncode, 0, second.stderr)
            self.assertEqual(second.stderr.splitlines(), ["tovrel: Tovrel is already running"])
            self.assertIsNone(game.process.poll(), "the running copy goes on")
            if not WAYLAND:
                wait_until(lambda: game.find(desktop.screenshot()) == place, PATIENCE, "the game on top")
                wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")

    # GNOME's Wayland has no protocol by which a window leaves the taskbar or
    # the switcher: there is nothing the game asks there.
    if DESKTOP not in ("mutter-wayland", "gnome-wayland"):
        def test_no_taskbar_entry_and_still_in_the_task_switcher(self):
            self.unlisted()

    def unlisted(self):
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            if not WAYLAND:
                state = game.property("_NET_WM_STATE")
                self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", state)
                self.assertIn("_NET_WM_STATE_SKIP_PAGER", state)
            if KWIN:
                (seen,) = [window for window in desktop.kwin_windows() if window["pid"] == game.process.pid]
                self.assertTrue(seen["skipTaskbar"], seen)
                self.assertFalse(seen["skipSwitcher"], "Alt+Tab reaches the game: %s" % seen)

    def test_a_first_start_from_a_launcher_takes_the_keyboard(self):
        # The launcher holds the keyboard when the person clicks it, and hands
        # the start its token; the new window takes the keyboard from it.
        for variable in TOKEN_VARIABLES:
            with self.subTest(variable), self.desktop() as desktop:
                self.first_start_takes_the_keyboard(desktop, variable)

    # GNOME's strict focus for new windows keeps a new window from taking
    # the keyboard from a terminal; mutter gives it only to a start the
    # launcher's token vouches for, shown on the screen.
    if DESKTOP.startswith("mutter-"):
        def test_a_first_start_from_a_terminal_takes_the_keyboard_under_strict_focus(self):
            self.first_start_under_strict_focus()

    def first_start_under_strict_focus(self):
        for variable in TOKEN_VARIABLES:
            with self.subTest(variable), compositor_desktop(BINARY, DESKTOP, settings=[STRICT_FOCUS]) as desktop:
                self.first_start_takes_the_keyboard(desktop, variable, window_class=TERMINAL)

    def first_start_takes_the_keyboard(self, desktop, variable, window_class=None):
        bare = desktop.screenshot()
        launch = Launch(os.path.join(desktop.runtime_dir, "launch"))
        desktop.launcher(launch.report, variable, window_class)

        def covered():
            shot = desktop.settled_screenshot()
            return shot and sum(shot.pixel(x, y) != bare.pixel(x, y) for x in range(0, SCREEN[0], 16)
                                for y in range(0, SCREEN[1], 16)) > SCREEN[0] * SCREEN[1] // 16 // 16 // 2
        wait_until(covered, PATIENCE, "the launcher to cover the screen")
        desktop.click(SCREEN[0] // 2, SCREEN[1] // 2)
        # Found by its cells: the launcher, not this test, started it.
        game = desktop.game_kind()(desktop, None)
        place = wait_until(lambda: game.find(desktop.screenshot()), PATIENCE, "the game's window on top")
        desktop.park_pointer()
        if not WAYLAND:
            game.window = wait_until(lambda: desktop.run(["xdotool", "search", "--onlyvisible", "--class",
                                                          "tovrel"]).stdout.split(), PATIENCE,
                                     "the game's X window")[0]
        wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")
        with open(launch.report) as report:
            self.assertNotEqual(report.readline().strip(), "token=", "the launcher handed the start no token")

if __name__ == "__main__":
    unittest.main()
