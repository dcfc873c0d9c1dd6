"""The sessions people log into: GNOME Shell and Plasma, each on Wayland and on
X11, on the compositors of compositors.py, with the game installed as a
package installs it (its desktop entry and icon theme), so that the shell
finds its name and icon where it lists the game.

GNOME Shell needs a system bus: it gets a private one. What it shows (the top
bar, the dash, the overview, Alt+Tab) is read through its own org.gnome.Shell.Eval,
which answers only in unsafe mode, set by a small extension of the tests' own.
Plasma's shell is read as a player's screen reader reads it: its task manager
over the accessibility bus (task_manager.py).
"""

import contextlib
import json
import os
import shutil
import signal
import subprocess

from compositors import SCREEN, WaylandCompositor, X11Compositor, compositor_desktop
from desktop import PATIENCE, Screenshot, require, wait_until

APP_ID = "org.tovrel.Tovrel"
HERE = os.path.dirname(os.path.abspath(__file__))
ENTRY = os.path.join(HERE, "..", "..", "data", APP_ID + ".desktop")
TASK_MANAGER = os.path.join(HERE, "task_manager.py")

# A system bus of the session's own: GNOME Shell ends when it finds none.
SYSTEM_BUS = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=%s</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""
UNSAFE_MODE = "unsafe-mode@tovrel.tests"
UNSAFE_MODE_FILES = {
    "metadata.json": json.dumps({"uuid": UNSAFE_MODE, "name": "Unsafe mode", "shell-version": ["43"],
                                 "description": "Lets the tests read the shell through Eval"}),
    "extension.js": "function init() {\n"
                    "    return {enable() { global.context.unsafe_mode = true; }, disable() {}};\n"
                    "}\n",
}


def install_the_game(data_home, binary):
    """The game's desktop entry, its command the game under test, and its icon theme, where a user's
    own installation puts them."""
    applications = os.path.join(data_home, "applications")
    os.makedirs(applications)
    with open(ENTRY) as entry, open(os.path.join(applications, APP_ID + ".desktop"), "w") as installed:
        for line in entry:
            installed.write("Exec=%s\n" % binary if line.startswith("Exec=") else line)
    shutil.copytree(os.environ["TOVREL_ICONS"], os.path.join(data_home, "icons"))


class ProcessGroup:
    """A program in a process group of its own, ended with all of it that stays in the group."""

    def __init__(self, command, **popen):
        self.process = subprocess.Popen(command, start_new_session=True, **popen)

    def terminate(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGTERM)

    def wait(self, timeout=None):
        return self.process.wait(timeout)

    def kill(self):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(self.process.pid, signal.SIGKILL)


def end_what_runs_in(runtime_dir):
    """Ends every process still running with this runtime folder, which is a desktop's own."""
    mark = b"\0XDG_RUNTIME_DIR=" + runtime_dir.encode() + b"\0"
    for pid in filter(str.isdigit, os.listdir("/proc")):
        with contextlib.suppress(OSError):
            with open("/proc/%s/environ" % pid, "rb") as environ:
                if mark in b"\0" + environ.read():
                    os.kill(int(pid), signal.SIGKILL)


def start_system_bus(folder):
    """A private system bus listening in `folder`, and its address."""
    config = os.path.join(folder, "system-bus.conf")
    with open(config, "w") as file:
        file.write(SYSTEM_BUS % folder)
    bus = ProcessGroup(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.process.stdout.readline().strip()
    bus.process.stdout.close()
    return bus, address


class GnomeShell:
    """What GNOME Shell adds to mutter: its system bus, its settings, the game installed, and what it
    shows read through Eval. Comes before a mutter desktop's class."""

    # The monitor's scale: a fractional one as GNOME's settings offer it,
    # which mutter still counts as experimental.
    monitor_scale = 1

    def start_compositor(self):
        require(["gnome-shell", "gsettings"])
        bus, self.system_bus = start_system_bus(self.runtime_dir)
        self.processes.append(bus)
        if not self.system_bus:
            raise AssertionError("the private system bus did not start")
        install_the_game(os.path.join(self.runtime_dir, "data"), self.binary)
        folder = os.path.join(self.runtime_dir, "data", "gnome-shell", "extensions", UNSAFE_MODE)
        os.makedirs(folder)
        for name, text in UNSAFE_MODE_FILES.items():
            with open(os.path.join(folder, name), "w") as file:
                file.write(text)
        # No welcome tour over the desktop, as after a session's first login.
        settings = [("org.gnome.shell", "enabled-extensions", "['%s']" % UNSAFE_MODE),
                    ("org.gnome.shell", "welcome-dialog-last-shown-version", "'99'")]
        if self.monitor_scale != int(self.monitor_scale):
            settings.append(("org.gnome.mutter", "experimental-features", "['scale-monitor-framebuffer']"))
        for schema, key, value in settings:
            self.run(["gsettings", "set", schema, key, value], check=True)
        if self.wayland:
            self.bus_name, self.window_name = "org.gnome.Shell", "gnome-shell"
            command = ["gnome-shell", "--nested", "--wayland", "--wayland-display", self.SOCKET]
        else:
            command = ["gnome-shell", "--x11", "--replace", "--sm-disable"]
        self.start_compositor_process(command, MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % SCREEN,
                                      MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(self.monitor_scale),
                                      DBUS_SYSTEM_BUS_ADDRESS=self.system_bus)

    def wait_for_shell(self):
        """Waits until the shell has started and answers Eval, then leaves the overview it starts in and
        keeps its banners (a warning that the session runs as root) off the screen."""
        wait_until(lambda: self.shell_eval("!Main.layoutManager._startingUp", patient=True) is True, PATIENCE,
                   "GNOME Shell to start and answer")
        self.shell_eval("Main.messageTray.bannerBlocked = true")
        self.show_overview(False)

    def show_overview(self, shown):
        """Opens or closes the overview, and waits until it stands still."""
        self.shell_eval("Main.overview.%s()" % ("show" if shown else "hide"))
        state = "Main.overview.visible" if shown else "!Main.overview.visible"
        wait_until(lambda: self.shell_eval(state + " && !Main.overview.animationInProgress"), PATIENCE,
                   "the overview to " + ("open" if shown else "close"))

    def shell_eval(self, code, patient=False):
        """What JavaScript code gives inside the shell (its last expression), as JSON; with `patient`, None
        where the shell does not answer yet."""
        answer = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.gnome.Shell", "/org/gnome/Shell",
                           "org.gnome.Shell.Eval", "string:" + code])
        lines = answer.stdout.splitlines()
        if answer.returncode != 0 or len(lines) < 3 or "boolean true" not in lines[1]:
            if patient:
                return None
            raise AssertionError("GNOME Shell could not run %s: %s%s" % (code, answer.stdout, answer.stderr))
        text = "\n".join(lines[2:]).strip()[len('string "'):-1]
        return json.loads(text) if text else None

    def shell_screenshot(self):
        """The screen as the shell draws it, pixel for pixel of the monitor at its scale: a nested shell's
        own window shows it at a scale of 1."""
        path = os.path.join(self.runtime_dir, "shell-screenshot.png")
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.gnome.Shell.Screenshot",
                  "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot.Screenshot", "boolean:false",
                  "boolean:false", "string:" + path], check=True)
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True, timeout=30,
                              check=True).stdout
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, timeout=30,
                             check=True).stdout
        return Screenshot(*(int(n) for n in size.split()), raw)


class GnomeShellWayland(GnomeShell, WaylandCompositor):
    def wait_for_compositor(self):
        super().wait_for_compositor()
        self.wait_for_shell()


class GnomeShellX11(GnomeShell, X11Compositor):
    def wait_until_ready(self):
        super().wait_until_ready()
        self.wait_for_shell()


class Plasma:
    """What Plasma adds to KWin: plasmashell with its default panel and task manager, the game
    installed, and the accessibility bus over which the task manager is read. Comes before a KWin
    desktop's class."""

    def start_compositor(self):
        require(["plasmashell", "kioclient5", "/usr/libexec/at-spi-bus-launcher"])
        install_the_game(os.path.join(self.runtime_dir, "data"), self.binary)
        self.processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                               env=self.x11_env(), stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        wait_until(lambda: self.bus_has("org.a11y.Bus"), PATIENCE, "the accessibility bus")
        super().start_compositor()

    def __exit__(self, *exc):
        super().__exit__(*exc)
        # KIO's workers, which plasmashell starts in sessions of their own,
        # were seen to outlive it.
        end_what_runs_in(self.runtime_dir)

    def start_plasmashell(self):
        with open(os.path.join(self.runtime_dir, "plasmashell.log"), "w") as log:
            self.processes.append(ProcessGroup(
                ["plasmashell", "--no-respawn"], stdout=log, stderr=subprocess.STDOUT,
                env=dict(self.x11_env(), **self.session_env(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))))
        wait_until(lambda: self.bus_has("org.kde.plasmashell"), PATIENCE, "plasmashell on the session bus")
        wait_until(lambda: self.tasks() is not None, PATIENCE, "plasmashell's task manager")

    def session_env(self, **extra):
        """What a program of the session is started with: on Wayland, KWin's socket."""
        session = dict(XDG_CURRENT_DESKTOP="KDE", KDE_FULL_SESSION="true", **extra)
        if self.wayland:
            session.update(WAYLAND_DISPLAY=self.SOCKET, QT_QPA_PLATFORM="wayland")
        return session

    def tasks(self):
        """The names the panel lists after its application menu, the task manager's entries among them, as
        it hands them to a screen reader, or None where the reading missed the panel (before it shows, or
        while it changes)."""
        listed = subprocess.run(["/usr/bin/python3", TASK_MANAGER], env=self.env(), capture_output=True,
                                text=True, timeout=60)
        return listed.stdout.splitlines() if listed.returncode == 0 else None

    def installed_entry(self):
        return os.path.join(self.runtime_dir, "data", "applications", APP_ID + ".desktop")

    def launch_entry(self, entry):
        """A start of a desktop entry as KDE's launchers make it (the application menu, KRunner, the task
        manager's launchers): through KIO, with KDE's startup notification. It runs beside the caller:
        kioclient5 may wait on the start it makes."""
        launch = subprocess.Popen(["kioclient5", "exec", entry], env=self.env(**self.session_env()),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processes.append(launch)
        return launch


class PlasmaWayland(Plasma, WaylandCompositor):
    def wait_for_compositor(self):
        super().wait_for_compositor()
        self.start_plasmashell()


class PlasmaX11(Plasma, X11Compositor):
    def wait_until_ready(self):
        super().wait_until_ready()
        self.start_plasmashell()


def session_desktop(binary, name, monitor_scale=1):
    """A desktop by the name a test group gives it: a session (gnome-wayland, gnome-x11, plasma-wayland,
    plasma-x11, GNOME's at `monitor_scale`) or a compositor of compositor_desktop."""
    shell, _, platform = name.partition("-")
    kinds = {("gnome", "wayland"): (GnomeShellWayland, "mutter"), ("gnome", "x11"): (GnomeShellX11, "mutter"),
             ("plasma", "wayland"): (PlasmaWayland, "kwin"), ("plasma", "x11"): (PlasmaX11, "kwin")}
    if (shell, platform) not in kinds:
        return compositor_desktop(binary, name)
    kind, compositor = kinds[shell, platform]
    desktop = kind(binary, compositor)
    desktop.monitor_scale = monitor_scale
    return desktop
