"""The game in the sessions people log into: the session that TOVREL_DESKTOP
names (gnome-wayland, gnome-x11, plasma-wayland, plasma-x11), started anew for
each test. The compositor's own checks run on the session too; here are what
a shell adds: where it lists the game, by which name and icon, and a second
start from the shell's own launcher, after which nothing shows as starting."""

import os
import time
import unittest

from compositors import purple_span
from desktop import PATIENCE, PURPLE, wait_until
from sessions import APP_ID, session_desktop
from test_gnome_and_kde import BINARY, DESKTOP, WAYLAND, GnomeAndKde, wait_for_the_launcher

SHELL = DESKTOP.partition("-")[0]
# What a shell shows of the game where it lists it: the app it took the
# window for, the name it shows, the icon it asks the theme for.
AS_LISTED = [APP_ID + ".desktop", "Tovrel", APP_ID]

# Each of GNOME Shell's listings, read off its own objects: the entry of
# each program listed, as [app id, name shown, icon].
FIND = 'let found = []; let walk = a => { if (a.constructor.name === "%s") found.push(a); ' \
       'a.get_children().forEach(walk); }; walk(Main.uiGroup); '
GNOME_LISTINGS = {
    "top bar": 'let b = Main.panel.statusArea.appMenu; let app = b._targetApp; '
               'b.visible && app ? [[app.get_id(), b._label.text, app.get_icon().to_string()]] : []',
    "dash": 'Main.overview.dash._box.get_children().filter(c => c.child && c.child.app).map(c => '
            '[c.child.app.get_id(), c.child.app.get_name(), c.child.icon.icon.gicon.to_string()])',
    "overview": FIND % "WindowPreview" + 'found.map(p => { let app = Shell.WindowTracker.get_default()'
                '.get_window_app(p.metaWindow); return [app.get_id(), p._title.text, p._icon.gicon.to_string()]; })',
    "Alt+Tab": FIND % "AppSwitcherPopup" + 'found.flatMap(p => p._items.map(i => [i.app.get_id(), i.label.text, '
               'i.icon.gicon.to_string()]))',
}
# On X11 the game asks to be left out of the taskbar, and GNOME Shell then
# leaves it out everywhere; on Wayland no protocol lets a program ask that.
GNOME_LISTED_IN = ["top bar", "dash", "overview", "Alt+Tab"] if WAYLAND else []

GAME_IN_THE_DASH = 'let c = Main.overview.dash._box.get_children().map(c => c.child)' \
                   '.find(c => c && c.app && c.app.get_id() == "%s.desktop"); ' % APP_ID
RECORD_STARTS = 'global.tovrelStarts = []; Shell.WindowTracker.get_default().connect("startup-sequence-changed", ' \
                '(tracker, s) => global.tovrelStarts.push([s.get_id(), s.get_name(), s.get_completed()])); 0'
# A start that never shows a window, as KDE's launchers start it: the task
# manager lists it as starting until its startup notification times out.
NEVER_SHOWS = "[Desktop Entry]\nType=Application\nName=Never Shows\nExec=sleep 30\nStartupNotify=true\n"
# A launch that nobody ends stays listed for about 6 s; the game ends its
# second start's within a second.
STARTING_FOR_AT_MOST = 3


class GnomeShellListsAndStarts(unittest.TestCase):
    def desktop(self):
        return session_desktop(BINARY, DESKTOP)

    def listings(self, desktop):
        """What each of the shell's listings shows, with the game's window focused."""
        listed = {"top bar": desktop.shell_eval(GNOME_LISTINGS["top bar"])}
        desktop.show_overview(True)
        listed["dash"] = desktop.shell_eval(GNOME_LISTINGS["dash"])
        listed["overview"] = desktop.shell_eval(GNOME_LISTINGS["overview"])
        desktop.show_overview(False)
        # Alt+Tab as a player holds it, and the switcher read while it shows.
        desktop.xdotool("keydown", "alt", "key", "Tab")
        try:
            if GNOME_LISTED_IN:
                wait_until(lambda: desktop.shell_eval(FIND % "AppSwitcherPopup" + "found.length"), PATIENCE,
                           "the switcher to show")
            else:
                # The switcher shows only where it has something to list.
                time.sleep(1)
            listed["Alt+Tab"] = desktop.shell_eval(GNOME_LISTINGS["Alt+Tab"])
        finally:
            desktop.xdotool("keyup", "alt")
        return listed

    def test_the_shell_lists_the_game_by_its_entry_name_and_icon(self):
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")
            self.assertEqual(self.listings(desktop),
                             {where: [AS_LISTED] if where in GNOME_LISTED_IN else [] for where in GNOME_LISTINGS})

    def test_a_second_start_from_the_shell_comes_forward_and_leaves_nothing_starting(self):
        # On Wayland the dash's middle click, its "new window"; on X11, where
        # the dash leaves the game out, its name typed in the overview's
        # search and Enter, as a player finds it.
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            desktop.launcher(os.path.join(desktop.runtime_dir, "launch"))
            wait_for_the_launcher(desktop, game)
            desktop.shell_eval(RECORD_STARTS)
            desktop.show_overview(True)
            if WAYLAND:
                x, y = desktop.shell_eval(GAME_IN_THE_DASH + 'let [x, y] = c.get_transformed_position(); '
                                          'let [w, h] = c.get_transformed_size(); '
                                          '[Math.round(x + w / 2), Math.round(y + h / 2)]')
                # Step by step: the nested shell passes on no motion of a
                # pointer put somewhere at once.
                desktop.xdotool("mousemove", x - 4, y, "mousemove_relative", 2, 0, "mousemove_relative", 2, 0)
                wait_until(lambda: desktop.shell_eval(GAME_IN_THE_DASH + "c.hover"), PATIENCE,
                           "the pointer on the game's icon")
                desktop.xdotool("click", 2)
            else:
                desktop.xdotool("type", "--delay", "50", "tovrel")
                wait_until(lambda: desktop.shell_eval("Main.overview.searchEntry.text") == "tovrel", PATIENCE,
                           "the search to take the name")
                time.sleep(0.5)
                desktop.xdotool("key", "Return")
            wait_until(lambda: "tovrel: Tovrel is already running" in desktop.log(), PATIENCE,
                       "the second start to end")
            desktop.park_pointer()
            wait_until(lambda: game.find(desktop.screenshot()) == place, PATIENCE, "the game on top")
            wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")
            starts = desktop.shell_eval("global.tovrelStarts")
            self.assertIn("Tovrel", [name for _, name, _ in starts], "the shell's start of the game: %s" % starts)
            wait_until(lambda: desktop.shell_eval("Shell.WindowTracker.get_default().get_startup_sequences()"
                                                  ".length") == 0, STARTING_FOR_AT_MOST, "nothing left starting")


    if WAYLAND:
        def test_at_a_fractional_scale_the_game_shows_whole_and_scaled(self):
            # Qt 6.4 knows no fractional scale: it draws at the next whole
            # one, and the shell scales that picture down, slightly soft.
            cells = {}
            for scale in (1, 1.25, 1.5):
                with self.subTest(scale=scale), session_desktop(BINARY, DESKTOP, scale) as desktop:
                    desktop.start().wait_for_window()
                    desktop.park_pointer()
                    cells[scale] = wait_until(lambda: purple_cells(desktop.shell_screenshot()), PATIENCE,
                                              "the game's cells on the shell's picture")
                    width, height, pixels = cells[1]
                    self.assertAlmostEqual(cells[scale][0], width * scale, delta=2, msg="the cells' width")
                    self.assertAlmostEqual(cells[scale][1], height * scale, delta=2, msg="the cells' height")
                    self.assertAlmostEqual(cells[scale][2] / pixels, scale ** 2, delta=0.05 * scale ** 2,
                                           msg="the purple of all nine cells")


def purple_cells(shot):
    """The width and height over the cells' purple, and how many pixels show it, or None."""
    rows = [(y, span) for y in range(shot.height)
            if (span := purple_span(shot.rgb[3 * y * shot.width:3 * (y + 1) * shot.width]))]
    if not rows:
        return None
    left, right = min(span[0] for _, span in rows), max(span[1] for _, span in rows)
    purple = bytes(PURPLE)
    pixels = sum(shot.rgb[at:at + 3] == purple for at in range(0, len(shot.rgb), 3))
    return right - left + 1, rows[-1][0] - rows[0][0] + 1, pixels


class PlasmaListsAndStarts(unittest.TestCase):
    def desktop(self):
        return session_desktop(BINARY, DESKTOP)

    def test_the_task_manager_leaves_the_game_out(self):
        with self.desktop() as desktop:
            game = desktop.start().wait_for_window()
            place = game.geometry()
            wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")
            self.assertNotIn("Tovrel", wait_until(desktop.tasks, PATIENCE, "a reading of the task manager"))

    def starting_for(self, desktop, entry, name):
        """How long the task manager lists a start from KDE's launcher of this entry, in seconds, looked
        at for up to twice as long as it may."""
        launch = desktop.launch_entry(entry)
        start, last_seen = time.monotonic(), None
        while time.monotonic() - start < 2 * STARTING_FOR_AT_MOST:
            # A reading may miss the panel while it adds or takes away an
            # entry: only what is read counts.
            if name in (desktop.tasks() or []):
                last_seen = time.monotonic() - start
        self.assertEqual(launch.wait(timeout=PATIENCE), 0, "KDE's launcher failed")
        return last_seen

    def test_a_second_start_from_kdes_launcher_leaves_nothing_starting(self):
        with self.desktop() as desktop:
            # Beside the game's entry: KIO asks before it runs an entry from
            # anywhere else that is neither executable nor root's.
            never_shows = os.path.join(os.path.dirname(desktop.installed_entry()), "never-shows.desktop")
            with open(never_shows, "w") as file:
                file.write(NEVER_SHOWS)
            if not WAYLAND:
                # On Wayland KIO's start from outside a window makes no
                # startup feedback: nothing is ever listed as starting.
                self.assertGreater(self.starting_for(desktop, never_shows, "Never Shows") or 0,
                                   STARTING_FOR_AT_MOST, "the task manager shows a start that shows no window "
                                   "as starting")
            game = desktop.start().wait_for_window()
            place = game.geometry()
            desktop.launcher(os.path.join(desktop.runtime_dir, "launch"))
            wait_for_the_launcher(desktop, game)
            seen = self.starting_for(desktop, desktop.installed_entry(), "Tovrel")
            self.assertTrue(seen is None or seen < STARTING_FOR_AT_MOST,
                            "the second start listed as starting %.1f s after KDE's launcher ran it" % (seen or 0))
            if not WAYLAND:
                # Without a token from KIO, KWin's Wayland leaves the game
                # where it is.
                desktop.park_pointer()
                wait_until(lambda: game.find(desktop.screenshot()) == place, PATIENCE, "the game on top")
                wait_until(lambda: desktop.is_active(game, place), PATIENCE, "the game to take the keyboard")


def load_tests(loader, tests, pattern):
    """The compositor's checks, and this session's own."""
    suite = loader.loadTestsFromTestCase(GnomeAndKde)
    suite.addTests(loader.loadTestsFromTestCase({"gnome": GnomeShellListsAndStarts,
                                                 "plasma": PlasmaListsAndStarts}[SHELL]))
    return suite

if __name__ == "__main__":
    unittest.main()
