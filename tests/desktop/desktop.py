"""A real X server with a real window manager, and the real game on it: the
one harness of the desktop tests, the benchmarks and the screenshot script.

Xvfb finds itself a free display, openbox manages the windows, xdotool presses
and moves the pointer, xwininfo, xprop and ImageMagick's import judge. Every
desktop gets its own runtime directory, so the game's single-copy lock is its
own too, and its own session bus, ended with it. A missing tool fails the run,
naming it.
"""

import contextlib
import fcntl
import os
import shutil
import signal
import subprocess
import tempfile
import time

from geometry import BACKGROUND, CELL, WINDOW_SIZE

SESSION_TOOLS = ["dbus-daemon", "dbus-send"]
X11_TOOLS = SESSION_TOOLS + ["Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "wmctrl", "xmessage", "xrandr"]
ACCESSIBILITY_TOOLS = ["/usr/libexec/at-spi-bus-launcher", "/usr/bin/python3"]
WAYLAND_TOOLS = SESSION_TOOLS + ["weston", "weston-screenshooter", "convert"]


# How long a wait may go on before it counts as a failure. Waits end as soon
# as what they wait for holds, so this costs nothing on a good run and only
# spares a busy machine false failures.
PATIENCE = 30


def require(tools):
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        raise RuntimeError("missing tools for the desktop tests: " + ", ".join(missing)
                           + " (scripts/install-deps test installs them)")


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def end_process(process, timeout=5):
    """Asks a process to end, and makes it end if it has not within `timeout` seconds."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def start_x_server(width=1024, height=768):
    """Xvfb on a display it finds free, as a process that knows its display: the one place an X server of
    the tests and the benchmarks starts."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp",
         "-dpi", "96", "-br", "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display_number:
        number = display_number.readline().strip()
    if not number.isdigit():
        xvfb.kill()
        xvfb.wait()
        raise AssertionError("Xvfb did not start (status %s)" % xvfb.returncode)
    xvfb.display = ":" + number
    return xvfb


class Screenshot:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.rgb[offset:offset + 3])


# The cells' purple.
PURPLE = (192, 0, 192)


class SessionBus:
    """A session bus of a desktop's own, as a login session has one: without it the toolkit's accessibility
    bridge starts a bus of its own at every start, waits for it, and leaves it running. The bus runs in a
    process group of its own with all it starts (the accessibility bus, a desktop's services), and they
    end together."""

    def __init__(self, env):
        self.process = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        start_new_session=True)
        self.address = self.process.stdout.readline().strip()
        self.process.stdout.close()
        if not self.address:
            self.end()
            raise AssertionError("the session bus did not start")

    def has(self, env, name):
        """Whether a name has an owner on the bus."""
        answer = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                                env=dict(env, DBUS_SESSION_BUS_ADDRESS=self.address), capture_output=True,
                                text=True, timeout=30)
        return "boolean true" in answer.stdout

    def end(self):
        for sent in (signal.SIGTERM, signal.SIGKILL):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.process.pid, sent)
            try:
                self.process.wait(timeout=5)
                return
            except subprocess.TimeoutExpired:
                pass


class Game:
    """One running copy of the game and its window."""

    def __init__(self, desktop, process):
        self.desktop, self.process = desktop, process
        self.window = None

    def wait_for_window(self, timeout=PATIENCE):
        """Waits until the window is mapped and its first frame is on the screen."""
        def find():
            if self.process.poll() is not None:
                raise AssertionError("the game ended with status %s before its window showed: %s"
                                     % (self.process.returncode, self.stderr()))
            return self.desktop.windows_of(self.process.pid)
        self.window = wait_until(find, timeout, "the game's window")[0]
        wait_until(self.painted, timeout, "the game's first frame")
        return self

    def painted(self):
        """Whether the window's middle, or the nearest point of it on the screen, shows the game and no
        longer the desktop's black: an X window shows what lies beneath it until it first paints."""
        left, top, width, height = self.geometry()
        x = min(left + width // 2, self.desktop.width - 1)
        y = min(top + height // 2, self.desktop.height - 1)
        return self.desktop.screenshot().pixel(x, y) != (0, 0, 0)

    def shows(self, fraction, colour):
        """Whether the screen shows `colour` at a point given as fractions of the window's width and height."""
        left, top, width, height = self.geometry()
        x, y = fraction
        return self.desktop.screenshot().pixel(left + round(x * width), top + round(y * height)) == colour

    def has_mark(self, cell):
        """Whether a cell shows a mark: a point on both the circle's ring and the cross's stroke."""
        x, y = CELL[cell]
        return not self.shows(((x + 9) / WINDOW_SIZE[0], (y + 9) / WINDOW_SIZE[1]), PURPLE)

    def play(self, cell, timeout=PATIENCE):
        """Clicks a cell until its mark shows: clicks during the lot do nothing."""
        def clicked():
            self.click(*CELL[cell])
            return self.has_mark(cell)
        wait_until(clicked, timeout, "a mark in cell %d" % cell)

    def geometry(self):
        """The window's absolute left, top, width and height."""
        info = self.desktop.run(["xwininfo", "-id", self.window]).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def settled_place(self):
        """The window's top left once two readings a moment apart agree, else None."""
        first = self.geometry()[:2]
        time.sleep(0.05)
        return first if self.geometry()[:2] == first else None

    def property(self, name):
        """What xprop says of one property of the window."""
        return self.desktop.run(["xprop", "-id", self.window, name]).stdout

    def at(self, x, y):
        """A point given from the window's top left, on the screen."""
        left, top, _, _ = self.geometry()
        return left + x, top + y

    def click(self, x, y):
        self.desktop.click(*self.at(x, y))

    def drag(self, x, y, dx, dy, button=1, moves=True, timeout=PATIENCE):
        """Presses a button at a point of the window, moves the pointer by (dx, dy) and releases it;
        answers how far the window moved. Where the window should follow, the release waits until it
        has; otherwise a second drag on the surface, which moves it, proves that the game has taken
        every earlier event, and its own motion is taken off."""
        left, top, _, _ = self.geometry()
        if moves:
            self.desktop.drag(left + x, top + y, dx, dy, button,
                              until=lambda: self.geometry()[:2] == (left + dx, top + dy), timeout=timeout)
            after = self.geometry()
            return after[0] - left, after[1] - top
        self.desktop.drag(left + x, top + y, dx, dy, button)
        (px, py), (pdx, pdy) = BACKGROUND, (-30, -20)
        self.desktop.drag(left + px, top + py, pdx, pdy, 1,
                          until=lambda: self.geometry()[:2] == (left + pdx, top + pdy), timeout=timeout)
        after = self.geometry()
        return after[0] - left - pdx, after[1] - top - pdy

    def wait(self, timeout=10):
        return self.process.wait(timeout=timeout)

    def stderr(self):
        if self.process.poll() is None:
            return ""
        return self.process.stderr.read().decode(errors="replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.process.stderr.close()


class Desktop:
    """Xvfb with a session bus of its own, and openbox unless told otherwise, for the length of a `with`
    block."""

    def __init__(self, binary, width=1024, height=768, window_manager=True, monitors=None):
        self.binary, self.width, self.height = binary, width, height
        self.window_manager = window_manager
        # Monitors as RandR shows them, each (name, left, top, width, height); the toolkit takes each for a
        # screen. The first one is the server's own.
        self.initial_monitors, self.monitors = monitors, []
        self.processes, self.games, self.bus = [], [], None

    def __enter__(self):
        require(X11_TOOLS)
        self.runtime_dir = tempfile.mkdtemp(prefix="tovrel-desktop-")  # private: mode 0700
        # Where Qt falls back to when it refuses a runtime directory: its own
        # too, not the /tmp/runtime-$USER that every other run shares.
        self.temp_dir = os.path.join(self.runtime_dir, "tmp")
        os.mkdir(self.temp_dir)
        try:
            self.processes.append(start_x_server(self.width, self.height))
            self.display = self.processes[0].display
            self.bus = SessionBus(self.env())
            if self.initial_monitors:
                self.set_monitors(self.initial_monitors)
            if self.window_manager:
                wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(), stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
                self.processes.append(wm)
                # Openbox names itself on the root window before it is ready, and
                # a window mapped meanwhile may never be managed; it names its
                # theme once it has taken over the screen.
                wait_until(lambda: "=" in self.run(["xprop", "-root", "_OB_THEME"]).stdout, PATIENCE,
                           "openbox to manage the screen")
        except BaseException:
            Desktop.__exit__(self, None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for game in self.games:
            game.stop()
        for process in reversed(self.processes):
            end_process(process)
        if self.bus is not None:
            self.bus.end()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def set_monitors(self, monitors):
        """Puts these monitors in place of those there were, as plugging a monitor in or out does; a monitor
        that changes goes and comes back changed."""
        listed = self.run(["xrandr", "--listmonitors"], check=True).stdout.splitlines()[1:]
        present = {line.split()[1].lstrip("+*") for line in listed}
        kept = set(self.monitors) & set(monitors)
        for name in present - {"screen"} - {monitor[0] for monitor in kept}:
            self.run(["xrandr", "--delmonitor", name], check=True)
        for name, left, top, width, height in monitors:
            if (name, left, top, width, height) not in kept:
                self.run(["xrandr", "--setmonitor", name, "%d/%dx%d/%d+%d+%d" % (width, width, height, height,
                                                                                 left, top),
                          "screen" if (name, left, top, width, height) == monitors[0] else "none"], check=True)
        self.monitors = monitors

    def crash_window_manager(self):
        """Kills the window manager as a crash would, leaving behind what it had put on the root window."""
        wm = self.processes[1]
        wm.kill()
        wm.wait(timeout=10)

    def env(self, **extra):
        env = {key: value for key, value in os.environ.items()
               if key not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR")}
        env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime_dir, TMPDIR=self.temp_dir)
        if self.bus is not None:
            env.update(DBUS_SESSION_BUS_ADDRESS=self.bus.address)
        env.update(extra)
        return env

    def bus_has(self, name):
        return self.bus.has(self.env(), name)

    def run(self, command, **kwargs):
        return subprocess.run(command, env=self.env(), capture_output=True, text=True, timeout=30, **kwargs)

    def start(self, wrapper=(), **env):
        """The game, started through `wrapper` (a command that ends by running its last argument)."""
        process = subprocess.Popen(list(wrapper) + [self.binary], env=self.env(**env), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE)
        game = Game(self, process)
        self.games.append(game)
        return game

    def start_to_the_end(self, wrapper=(), timeout=30, **env):
        """A start that is to end by itself, such as a second copy's: its status and standard error."""
        return subprocess.run(list(wrapper) + [self.binary], env=self.env(**env), capture_output=True, text=True,
                              timeout=timeout)

    @contextlib.contextmanager
    def accessibility_bus(self):
        """The accessibility bus beside the desktop's session bus; yields the environment to run under."""
        require(ACCESSIBILITY_TOOLS)
        probe = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True)
        if probe.returncode != 0:
            raise RuntimeError("missing for the desktop tests: pyatspi under /usr/bin/python3 (python3-pyatspi)")
        launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until(lambda: self.bus_has("org.a11y.Bus"), PATIENCE, "the accessibility bus")
            yield {"DBUS_SESSION_BUS_ADDRESS": self.bus.address}
        finally:
            for game in self.games:
                game.stop()
            launcher.terminate()
            launcher.wait(timeout=10)

    def lock_file(self):
        return os.path.join(self.runtime_dir, "tovrel.lock")

    def lock_is_free(self):
        """Whether a copy could take the single-copy lock now."""
        try:
            fd = os.open(self.lock_file(), os.O_RDONLY | os.O_NOFOLLOW)
        except FileNotFoundError:
            return True
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False
        finally:
            os.close(fd)

    def windows_of(self, pid):
        found = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)]).stdout.split()
        return found

    def active_window(self):
        """The window that _NET_ACTIVE_WINDOW names, as a number, or None."""
        value = self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"]).stdout.rpartition("#")[2].strip()
        return int(value.split(",")[0], 16) if value.startswith("0x") and int(value.split(",")[0], 16) else None

    def xdotool(self, *args):
        self.run(["xdotool"] + [str(arg) for arg in args])

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def drag(self, x, y, dx, dy, button=1, until=None, timeout=PATIENCE, steps=4):
        """Presses `button` at (x, y), moves the pointer by (dx, dy) in steps and releases it. With
        `until`, the release waits for that condition, nudging the pointer by a pixel and back
        meanwhile: a window manager that takes the move after the last motion follows the next."""
        self.xdotool("mousemove", x, y, "mousedown", button)
        for step in range(1, steps + 1):
            self.xdotool("mousemove", x + dx * step // steps, y + dy * step // steps)
        try:
            deadline = time.monotonic() + timeout
            while until is not None and not until() and time.monotonic() < deadline:
                self.xdotool("mousemove", x + dx + 1, y + dy, "mousemove", x + dx, y + dy)
                time.sleep(0.02)
        finally:
            self.xdotool("mouseup", button)

    def screenshot(self):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"], env=self.env(),
                             capture_output=True, timeout=30, check=True).stdout
        return Screenshot(self.width, self.height, raw)

    def save_screenshot(self, path, left, top, width, height):
        """A part of the screen as a PNG file."""
        subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, left, top),
                        "+repage", path], env=self.env(), capture_output=True, timeout=30, check=True)


class WaylandDesktop:
    """weston's headless compositor with a session bus of its own for the length of a `with` block."""

    def __init__(self, binary, width=800, height=600):
        self.binary, self.width, self.height = binary, width, height
        self.bus = None

    def __enter__(self):
        require(WAYLAND_TOOLS)
        self.runtime_dir = tempfile.mkdtemp(prefix="tovrel-wayland-")  # private: mode 0700
        self.socket = "tovrel-test"
        self.bus = SessionBus(self.env())
        # No fading in of the desktop or of windows: what shows, shows at once.
        config = os.path.join(self.runtime_dir, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nstartup-animation=none\nanimation=none\nclose-animation=none\n"
                      "focus-animation=none\n")
        self.weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--socket=" + self.socket,
             "--width=%d" % self.width, "--height=%d" % self.height, "--debug", "--idle-time=0",
             "--config=" + config],
            env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until(lambda: os.path.exists(os.path.join(self.runtime_dir, self.socket)), PATIENCE,
                       "weston's socket")
            self.bare = self.settled_screenshot(lambda shot: True, "weston's bare desktop")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        end_process(self.weston)
        self.bus.end()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def env(self, **extra):
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "QT_SCALE_FACTOR")}
        env.update(XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.socket, QT_QPA_PLATFORM="wayland")
        if self.bus is not None:
            env.update(DBUS_SESSION_BUS_ADDRESS=self.bus.address)
        env.update(extra)
        return env

    def try_screenshot(self):
        """A screenshot, or None while the compositor cannot take one yet."""
        folder = tempfile.mkdtemp(dir=self.runtime_dir)
        taken = subprocess.run(["weston-screenshooter"], env=self.env(), cwd=folder, capture_output=True,
                               timeout=30)
        pngs = [name for name in os.listdir(folder) if name.endswith(".png")]
        if taken.returncode != 0 or len(pngs) != 1:
            return None
        (png,) = pngs
        converted = subprocess.run(["convert", os.path.join(folder, png), "-depth", "8", "rgb:-"],
                                   capture_output=True, timeout=30, check=True).stdout
        return Screenshot(self.width, self.height, converted)

    def screenshot(self):
        return wait_until(self.try_screenshot, PATIENCE, "a screenshot of weston")

    def settled_screenshot(self, condition, what, timeout=PATIENCE):
        """The first screenshot that meets `condition` and is the same as the one before it."""
        shots = [self.screenshot()]

        def settled():
            shots.append(self.screenshot())
            return condition(shots[-1]) and shots[-1].rgb == shots[-2].rgb and shots[-1]
        return wait_until(settled, timeout, what)


def game_binary():
    """The game that the tests run, as CTest names it."""
    return os.environ["TOVREL_BINARY"]
