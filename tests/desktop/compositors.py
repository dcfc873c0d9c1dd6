"""GNOME's and KDE's compositors, mutter and KWin, as people run them: each
as the window manager of an Xvfb, and each as a Wayland compositor nested in
an Xvfb, so that xdotool's input on the outer X server is real input to the
compositor and ImageMagick's import of it shows what the compositor shows.

Each has a session bus of its own, as a session would, and its own runtime,
configuration and cache folders. The game is found on the screen by its nine
purple cells: mutter's desktop is not black, and on Wayland no tool names
the game's window. KWin answers questions about its windows through
a script of its own, which prints to KWin's log. A missing tool fails the run,
naming it.
"""

import abc
import contextlib
import json
import os
import shutil
import subprocess
import time

from desktop import PATIENCE, PURPLE, Desktop, Game, require, wait_until
from geometry import WINDOW_SIZE

SCREEN = (1280, 1024)
SESSION_TOOLS = ["dbus-update-activation-environment", "/usr/bin/python3", "xev"]
# Without the Breeze decoration KWin frames no window, and a check that the
# game has no frame would prove nothing.
BREEZE = "/usr/lib/x86_64-linux-gnu/qt5/plugins/org.kde.kdecoration2/breezedecoration.so"
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "launcher.py")

# Where the purple of all nine cells lies on the window.
PURPLE_FROM_CORNER = (78, 58)


def require_compositor(name, wayland):
    tools = SESSION_TOOLS + {("mutter", False): ["mutter"], ("mutter", True): ["mutter"],
                             ("kwin", False): ["kwin_x11"], ("kwin", True): ["kwin_wayland"],
                             ("sway", True): ["sway", "swaymsg"],
                             ("xfce", False): ["xfwm4", "xfce4-panel"]}[name, wayland]
    require(tools)
    if name == "kwin" and not os.path.exists(BREEZE):
        raise RuntimeError("missing for the desktop tests: KWin's Breeze decoration (kwin-style-breeze)")
    probe = subprocess.run(["/usr/bin/python3", "-c", "import gi; gi.require_version('Gtk', '3.0')"],
                           capture_output=True)
    if probe.returncode != 0:
        raise RuntimeError("missing for the desktop tests: GTK 3 under /usr/bin/python3 "
                           "(python3-gi, gir1.2-gtk-3.0)")


class CompositorDesktop(Desktop, abc.ABC):
    """An Xvfb with mutter or KWin on it, and what a compositor needs beside it: the session bus and
    folders of its own. A kind of desktop says how its compositor starts, when it is ready, how the game
    is found on it and how it tells which window has the keyboard."""

    def __init__(self, binary, compositor, wayland, settings=()):
        super().__init__(binary, *SCREEN, window_manager=False)
        self.compositor, self.wayland, self.log_name = compositor, wayland, compositor + ".log"
        self.settings = settings

    def __enter__(self):
        require_compositor(self.compositor, self.wayland)
        super().__enter__()
        with self.starting():
            self.start_session()
            self.start_compositor()
            self.wait_until_ready()
        return self

    @abc.abstractmethod
    def start_compositor(self):
        """Starts the compositor, through start_compositor_process."""

    @abc.abstractmethod
    def wait_until_ready(self):
        """Waits until the compositor manages the screen."""

    @abc.abstractmethod
    def game_kind(self):
        """The kind of Game that finds the game's window on this desktop."""

    @abc.abstractmethod
    def gtk_env(self):
        """What a GTK program needs in its environment to show on this desktop."""

    @abc.abstractmethod
    def is_active(self, game, place):
        """Whether the game, at `place` on the screen, has the keyboard."""

    def start_session(self):
        for folder in ("config", "cache", "data"):
            os.mkdir(os.path.join(self.runtime_dir, folder))
        # What the bus's services are started with, as a session's bus has it. Without DISPLAY and
        # XDG_RUNTIME_DIR, kglobalaccel crashes and KWin has no Alt+Tab.
        names = [name for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR",
                                   "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME") if name in self.env()]
        self.run(["dbus-update-activation-environment"] + names, check=True)
        for schema, key, value in self.settings:
            self.save_setting(schema, key, value)

    def save_setting(self, schema, key, value):
        """A GNOME setting saved as a session keeps it, where a compositor reads it when it starts."""
        require(["gsettings"])
        self.run(["gsettings", "set", schema, key, value], check=True)
        # Without dconf, GSettings keeps a setting in the one process's memory.
        saved = self.run(["gsettings", "get", schema, key]).stdout.strip()
        if saved != value:
            raise RuntimeError("missing for the desktop tests: dconf, where GNOME keeps its settings "
                               "(dconf-service, dconf-gsettings-backend); %s %s reads %s" % (schema, key, saved))

    def env(self, **extra):
        env = super().env()
        # Only a launcher of the test's own hands the game a token.
        env.pop("XDG_ACTIVATION_TOKEN", None)
        env.pop("DESKTOP_STARTUP_ID", None)
        env.update(XDG_CONFIG_HOME=os.path.join(self.runtime_dir, "config"),
                   XDG_CACHE_HOME=os.path.join(self.runtime_dir, "cache"),
                   XDG_DATA_HOME=os.path.join(self.runtime_dir, "data"))
        env.update(extra)
        return env

    def x11_env(self):
        """The outer X server's environment, in which a compositor starts."""
        return CompositorDesktop.env(self)

    def start_compositor_process(self, command, **env):
        """The compositor, with the outer X server's environment and its log in the runtime folder."""
        log = open(os.path.join(self.runtime_dir, self.log_name), "w")
        process = subprocess.Popen(command, env=dict(self.x11_env(), **env), stdout=log,
                                   stderr=subprocess.STDOUT)
        log.close()
        self.processes.append(process)
        return process

    @contextlib.contextmanager
    def starting(self):
        """Around a desktop's start: on any failure the desktop is taken down
        again, and a wait that timed out says what the compositor said."""
        try:
            yield
        except AssertionError as failure:
            log = self.log()
            self.__exit__(None, None, None)
            raise AssertionError("%s; %s said:\n%s" % (failure, self.compositor, log[-3000:])) from None
        except BaseException:
            self.__exit__(None, None, None)
            raise

    def log(self):
        with open(os.path.join(self.runtime_dir, self.log_name), errors="replace") as log:
            return log.read()

    def kwin_script(self, expression):
        """What a JavaScript expression gives in a KWin script, as JSON, which the script prints into
        KWin's log."""
        marker = "tovrel-script-%d" % time.monotonic_ns()
        script = os.path.join(self.runtime_dir, marker + ".js")
        with open(script, "w") as file:
            file.write("print('%s ' + JSON.stringify(%s));\n" % (marker, expression))
        for call in (["org.kde.kwin.Scripting.loadScript", "string:" + script, "string:" + marker],
                     ["org.kde.kwin.Scripting.start"]):
            self.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting"] + call,
                     check=True)

        def printed():
            for line in self.log().splitlines():
                if marker + " " in line:
                    return [json.loads(line.split(marker + " ", 1)[1].rstrip("\"' "))]
            return None
        try:
            return wait_until(printed, PATIENCE, "KWin's script to answer")[0]
        finally:
            self.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting",
                      "org.kde.kwin.Scripting.unloadScript", "string:" + marker])

    def kwin_windows(self):
        """What KWin knows of each of its windows."""
        return self.kwin_script("workspace.clientList().map(function (c) { return {pid: c.pid, "
                                "skipTaskbar: c.skipTaskbar, skipSwitcher: c.skipSwitcher, active: c.active}; })")

    def launcher(self, report, token_variable="DESKTOP_STARTUP_ID", window_class=None):
        """A desktop's launcher covering the screen, which on a click starts the game, handing it the
        token in `token_variable`; its window of the class `window_class`, if given (launcher.py)."""
        named = [window_class] if window_class else []
        return self.gtk_window(["launch", self.binary, report, token_variable] + named)

    def other_program_aside(self):
        """A small window of another program, in the screen's far corner, away from the game."""
        if not self.wayland:
            place = "200x80+%d+%d" % (SCREEN[0] - 300, SCREEN[1] - 180)
            process = subprocess.Popen(["xmessage", "-geometry", place, "another program"], env=self.env(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.processes.append(process)
            return
        process = self.gtk_window(["other", "200x80"])
        if self.compositor == "kwin":
            # KWin centres a new window, over the game: it is moved away as a person would.
            wait_until(lambda: any(window["pid"] == process.pid for window in self.kwin_windows()), PATIENCE,
                       "the other program's window")
            self.kwin_script("workspace.clientList().filter(function (c) { return c.pid == %d; })"
                             ".map(function (c) { c.frameGeometry = {x: %d, y: %d, width: c.width, "
                             "height: c.height}; return c.pid; })" % (process.pid, SCREEN[0] - 300, SCREEN[1] - 180))

    def gtk_window(self, arguments):
        process = subprocess.Popen(["/usr/bin/python3", LAUNCHER] + arguments, env=self.env(**self.gtk_env()),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def park_pointer(self):
        """The pointer in the screen's far corner, out of the way of what a test looks at."""
        self.xdotool("mousemove", SCREEN[0] - 1, SCREEN[1] - 1)

    def settled_screenshot(self):
        """A screenshot once the desktop shows and two a moment apart agree, else None: windows fade in
        on these desktops."""
        if not self.background_shows():
            return None
        first = self.screenshot()
        time.sleep(0.05)
        return first if self.screenshot().rgb == first.rgb else None

    def start(self, wrapper=(), **env):
        process = subprocess.Popen(list(wrapper) + [self.binary], env=self.env(**env), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        game = self.game_kind()(self, process)
        self.games.append(game)
        return game

    def background_shows(self):
        """Whether the desktop's picture shows: mutter paints its blue a moment after it starts; KWin
        has none, its desktop is black."""
        return self.compositor == "kwin" or self.screenshot().pixel(SCREEN[0] // 2, SCREEN[1] // 2) != (0, 0, 0)


class X11Compositor(CompositorDesktop):
    """An Xvfb that mutter or KWin manages, as the X11 session of GNOME or Plasma does."""

    def __init__(self, binary, compositor, settings=()):
        super().__init__(binary, compositor, wayland=False, settings=settings)

    def start_compositor(self):
        command = {"mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
                   "kwin": ["kwin_x11", "--replace"]}[self.compositor]
        self.start_compositor_process(command, QT_LOGGING_RULES="kwin_scripting.debug=true")

    def wait_until_ready(self):
        wait_until(self.managing, PATIENCE, self.compositor + " to manage the screen")

    def managing(self):
        """Whether the window manager has taken the screen: its check window is up and it has said which
        window is active, which each does only once it has set up the screen."""
        check = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout
        active = self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]).stdout
        return "window id #" in check and "window id #" in active and (
            self.bus_has("org.kde.KWin") if self.compositor == "kwin" else self.background_shows())

    def game_kind(self):
        return SettledGame

    def gtk_env(self):
        return {"GDK_BACKEND": "x11"}

    def is_active(self, game, place):
        return self.active_window() == int(game.window)


# Xfce's panel with one task list along the top of the screen, as a session's
# first start would lay one out, without asking.
XFCE_PANEL = """<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
  </property>
</channel>
"""


class XfceSession(X11Compositor):
    """Xfce's window manager, xfwm4, and its panel with a task list on an Xvfb, as an Xfce session runs
    them."""

    def start_compositor(self):
        folder = os.path.join(self.runtime_dir, "config", "xfce4", "xfconf", "xfce-perchannel-xml")
        os.makedirs(folder)
        with open(os.path.join(folder, "xfce4-panel.xml"), "w") as file:
            file.write(XFCE_PANEL)
        self.start_compositor_process(["xfwm4", "--replace", "--sm-client-disable"])
        self.panel = self.start_compositor_process(["xfce4-panel", "--disable-wm-check"])

    def managing(self):
        check = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout
        return "window id #" in check and self.bus_has("org.xfce.Panel") and self.panel_shows()

    def panel_shows(self):
        """Whether the panel has painted its strip along the top, where the desktop was black."""
        return self.screenshot().pixel(SCREEN[0] // 2, 15) != (0, 0, 0)

    def background_shows(self):
        return True


class WaylandCompositor(CompositorDesktop):
    """mutter or KWin as a Wayland compositor in a window of an Xvfb, as GNOME's or Plasma's Wayland session
    runs it on a screen."""

    SOCKET = "tovrel-wayland"

    def __init__(self, binary, compositor, settings=()):
        super().__init__(binary, compositor, wayland=True, settings=settings)

    def start_compositor(self):
        if self.compositor == "mutter":
            self.bus_name, self.window_name = "org.gnome.Mutter.DisplayConfig", "mutter"
            self.start_compositor_process(
                ["mutter", "--nested", "--wayland", "--no-x11", "--wayland-display", self.SOCKET],
                MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % SCREEN)
            return
        # The packaged binary carries a file capability that a sandbox may refuse to run; a plain copy has
        # none. KWin uses its own platform plugin only in a binary of that name.
        self.bus_name, self.window_name = "org.kde.KWin", "KDE Wayland Compositor"
        folder = os.path.join(self.runtime_dir, "kwin")
        os.mkdir(folder)
        kwin = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), kwin)
        self.start_compositor_process(
            [kwin, "--width", str(SCREEN[0]), "--height", str(SCREEN[1]), "--socket", self.SOCKET],
            QT_LOGGING_RULES="kwin_scripting.debug=true")

    def wait_until_ready(self):
        self.wait_for_compositor()
        self.park_pointer()
        self.bare = wait_until(self.settled_screenshot, PATIENCE, self.compositor + "'s bare desktop")

    def wait_for_compositor(self):
        """Waits until the compositor shows its window and answers on the session bus."""
        wait_until(lambda: os.path.exists(os.path.join(self.runtime_dir, self.SOCKET)), PATIENCE,
                   self.compositor + "'s Wayland socket")
        wait_until(lambda: self.bus_has(self.bus_name), PATIENCE, self.compositor + " on the session bus")
        wait_until(lambda: '"%s' % self.window_name in self.run(["xwininfo", "-root", "-children"]).stdout,
                   PATIENCE, self.compositor + "'s window")

    def env(self, **extra):
        env = super().env()
        env.update(WAYLAND_DISPLAY=self.SOCKET, QT_QPA_PLATFORM="wayland")
        env.update(extra)
        return env

    def game_kind(self):
        return PictureGame

    def gtk_env(self):
        return {"GDK_BACKEND": "wayland"}

    def windows_of(self, pid):
        raise AssertionError("a Wayland window is not an X window")

    def is_active(self, game, box):
        """Whether the game, at `box` on the screen, has the keyboard, told by a Tab: it moves the focus
        ring on the game, and nothing else changes the game's picture meanwhile: the picture is taken
        once it holds still, since a popup over the game, a tooltip say, fades in."""
        shots = [game_pixels(self.screenshot(), box)]

        def still():
            shots.append(game_pixels(self.screenshot(), box))
            return shots[-1] == shots[-2] and shots[-1]
        before = wait_until(still, PATIENCE, "the game's picture to hold still")
        self.xdotool("key", "Tab")
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            if game_pixels(self.screenshot(), box) != before:
                return True
        return False


def game_pixels(shot, box):
    left, top, width, height = box
    return b"".join(shot.rgb[3 * (y * shot.width + left):3 * (y * shot.width + left + width)]
                    for y in range(top, top + height))


def purple_span(row):
    """The first and last pixel of a row of raw RGB that show the cells' purple, or None."""
    purple = bytes(PURPLE)
    first = row.find(purple)
    while first != -1 and first % 3:
        first = row.find(purple, first + 1)
    if first == -1:
        return None
    last = row.rfind(purple)
    while last % 3:
        last = row.rfind(purple, 0, last + 2)
    return first // 3, last // 3


class FoundByItsCells(Game):
    """A game whose window is found on a screenshot by its nine purple cells."""

    def find(self, shot):
        """The window's place and size on a screenshot, or None where its cells do not show."""
        rows = [(y, span) for y in range(shot.height)
                if (span := purple_span(shot.rgb[3 * y * shot.width:3 * (y + 1) * shot.width]))]
        if not rows:
            return None
        left = min(span[0] for _, span in rows) - PURPLE_FROM_CORNER[0]
        return (left, rows[0][0] - PURPLE_FROM_CORNER[1]) + WINDOW_SIZE

    def shows(self):
        """The window's place and size once its picture is on the screen and has settled, else None."""
        first = self.find(self.desktop.screenshot())
        if first is None:
            return None
        time.sleep(0.05)
        return first if self.find(self.desktop.screenshot()) == first else None


class SettledGame(FoundByItsCells):
    """The game on an X11 desktop whose own background is no longer black, and which fades windows in:
    shown once its picture is on the screen where X11 says the window is, and has settled."""

    def wait_for_window(self, timeout=PATIENCE):
        super().wait_for_window(timeout)
        wait_until(lambda: self.shows() == self.geometry(), timeout, "the game's window to show")
        wait_until(self.desktop.settled_screenshot, timeout, "the game's window to settle")
        return self


class PictureGame(FoundByItsCells):
    """The game on a Wayland compositor, where no tool names its window: it is where its cells show."""

    def wait_for_window(self, timeout=PATIENCE):
        def shown():
            if self.process.poll() is not None:
                raise AssertionError("the game ended with status %s before its window showed: %s"
                                     % (self.process.returncode, self.stderr()))
            return self.shows()
        wait_until(shown, timeout, "the game's window")
        wait_until(self.desktop.settled_screenshot, timeout, "the game's window to settle")
        return self

    def geometry(self):
        found = self.find(self.desktop.screenshot())
        if found is None:
            raise AssertionError("the game's window does not show")
        return found

    def settled_place(self):
        shown = self.shows()
        return shown and shown[:2]


class SwayDesktop(WaylandCompositor):
    """sway, a tiling Wayland compositor, in a window of an Xvfb through wlroots' X11 backend. It refuses to
    run as root: its group runs as a normal user (as_normal_user.py). It names its own socket, and answers
    questions about its windows through swaymsg."""

    def __init__(self, binary, compositor):
        CompositorDesktop.__init__(self, binary, compositor, wayland=True)
        self.socket = None

    def start_compositor(self):
        if os.geteuid() == 0:
            raise RuntimeError("sway refuses to run as root: run this group as a normal user "
                               "(as_normal_user.py, which CTest runs it through)")
        config = os.path.join(self.runtime_dir, "sway.config")
        with open(config, "w") as file:
            # Focus follows clicks, as on the other desktops: sway's default,
            # the focus following the pointer, would give the game the
            # keyboard wherever a check only hovers over it.
            file.write("output * resolution %dx%d position 0 0\nxwayland disable\nfocus_follows_mouse no\n"
                       % SCREEN)
        self.start_compositor_process(["sway", "--config", config], WLR_BACKENDS="x11", WLR_RENDERER="pixman",
                                      WLR_X11_OUTPUTS="1")

    def wait_until_ready(self):
        def named():
            sockets = [name for name in os.listdir(self.runtime_dir)
                       if name.startswith("wayland-") and not name.endswith(".lock")]
            ipc = [name for name in os.listdir(self.runtime_dir) if name.startswith("sway-ipc.")]
            return sockets and ipc and (sockets[0], os.path.join(self.runtime_dir, ipc[0]))
        self.socket, self.ipc = wait_until(named, PATIENCE, "sway's Wayland and IPC sockets")
        wait_until(lambda: self.run(["swaymsg", "-t", "get_outputs"]).returncode == 0, PATIENCE,
                   "sway to answer")
        self.park_pointer()
        self.bare = wait_until(self.settled_screenshot, PATIENCE, "sway's bare desktop")

    def env(self, **extra):
        env = CompositorDesktop.env(self)
        if self.socket is not None:
            env.update(WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland", SWAYSOCK=self.ipc)
        env.update(extra)
        return env

    def background_shows(self):
        return True

    def sway_windows(self):
        """sway's windows, each as its tree has it (app_id, pid, focused, urgent, ...)."""
        tree = json.loads(self.run(["swaymsg", "-t", "get_tree"], check=True).stdout)
        found, nodes = [], [tree]
        while nodes:
            node = nodes.pop()
            if "app_id" in node:
                found.append(node)
            nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        return found


def compositor_desktop(binary, name, settings=()):
    """A desktop by the name a test group gives it: mutter-wayland, mutter-x11, kwin-wayland, kwin-x11,
    sway-wayland or xfce-x11. `settings` are GNOME settings (schema, key, value) the session keeps from
    before the compositor starts."""
    compositor, _, platform = name.partition("-")
    if compositor == "sway":
        return SwayDesktop(binary, compositor)
    if compositor == "xfce":
        return XfceSession(binary, compositor)
    kind = {"wayland": WaylandCompositor, "x11": X11Compositor}[platform]
    return kind(binary, compositor, settings)
