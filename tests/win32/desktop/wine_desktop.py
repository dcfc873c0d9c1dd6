"""The Windows game under wine on a real X server, with openbox or with no
window manager at all: the Linux desktop tests' harness, with the game started
through wine in a prefix of the desktop's own and read back by a small probe
program of ours (wine answers no accessibility interface).

Every desktop copies the build's prefix, keeps a long-lived wine process up
in it while it lasts (back-to-back starts without one now and then hang), and
ends wine by its prefix. A missing tool fails the run, naming it. The Windows
tests' own run (../wine_session) keeps wine up the same way.
"""

import os
import select
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "desktop"))

from desktop import Desktop, Game, PATIENCE, require, wait_until  # noqa: E402

BUILD = os.environ.get("TOVREL_WINDOWS_BUILD", "")
RUN_UNDER_WINE = os.path.join(HERE, "..", "..", "..", "cmake", "run-under-wine")
WINESERVER = "/usr/lib/wine/wineserver"
WINE_TOOLS = [WINESERVER, "/usr/lib/wine/wine64"]


def built(path):
    found = os.path.join(BUILD, path)
    if not os.path.exists(found):
        raise RuntimeError("missing %s: set TOVREL_WINDOWS_BUILD to a built Windows tree" % found)
    return found


class Control:
    """One line of the probe: a window or a control, its place on the screen and its text."""

    def __init__(self, line):
        head, _, self.text = line.partition(" text=")
        fields = head.split()
        self.id = int(fields[1])
        self.kind = fields[2]
        self.left, self.top, self.right, self.bottom = (int(value) for value in fields[3:7])
        flags = dict(field.split("=", 1) for field in fields[7:])
        self.enabled, self.visible = flags["enabled"] == "1", flags["visible"] == "1"
        self.region = flags["region"]


class WineGame(Game):
    def stop(self):
        """Asks the window to close, as the quit button does, and waits for the end."""
        if self.process.poll() is None:
            self.desktop.probe("close", check=False)
            try:
                self.process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stderr.close()


class WineKeptUp:
    """A long-lived wine process in a prefix for the length of a `with` block, started on a desktop; wine is
    ended by its prefix afterwards. Wine's own start-up in a fresh prefix now and then ends or stalls before
    any program of ours runs: such a start is ended by its prefix and tried again, twice at most, and said
    on the standard error."""

    def __init__(self, desktop, prefix, keeper):
        self.desktop, self.prefix, self.keeper = desktop, prefix, keeper
        self.process = None

    def __enter__(self):
        log = os.path.join(self.desktop.runtime_dir, "keep_wine_up.log")
        for attempt in range(3):
            if attempt:
                print("wine did not come up in %s, trying again: %s" % (self.prefix, open(log).read().strip()),
                      file=sys.stderr)
                self.end()
            with open(log, "w") as errors:
                self.process = subprocess.Popen([RUN_UNDER_WINE, self.prefix, self.keeper], env=self.desktop.env(),
                                                stdout=subprocess.PIPE, stderr=errors, text=True)
            ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
            if ready and self.process.stdout.readline().strip() == "up":
                return self
        self.end()
        raise AssertionError("wine did not come up in %s: %s" % (self.prefix, open(log).read().strip()))

    def __exit__(self, *exc):
        self.end()

    def end(self):
        subprocess.run([WINESERVER, "-k"], env=self.desktop.env(WINEPREFIX=self.prefix), timeout=PATIENCE)
        if self.process is not None:
            self.process.wait(timeout=PATIENCE)
            self.process.stdout.close()
            self.process = None


class WineDesktop(Desktop):
    def __init__(self, window_manager=True, width=1024, height=768):
        super().__init__(built("win32/tovrel.exe"), width=width, height=height, window_manager=window_manager)
        self.wine = None

    def __enter__(self):
        require(WINE_TOOLS)
        super().__enter__()
        try:
            self.prefix = os.path.join(self.runtime_dir, "prefix")
            subprocess.run(["cp", "-a", built("wine-prefix"), self.prefix], check=True, timeout=120)
            self.wine = WineKeptUp(self, self.prefix, built("tests/win32/keep_wine_up.exe")).__enter__()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.wine is not None:
            self.wine.__exit__(*exc)
        super().__exit__(*exc)

    def start(self, wrapper=(), **env):
        process = subprocess.Popen([RUN_UNDER_WINE, self.prefix, self.binary], env=self.env(**env),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        game = WineGame(self, process)
        self.games.append(game)
        return game

    def start_to_the_end(self, wrapper=(), timeout=PATIENCE, **env):
        return subprocess.run([RUN_UNDER_WINE, self.prefix, self.binary], env=self.env(**env),
                              capture_output=True, text=True, timeout=timeout)

    def windows_of(self, pid):
        """The game's windows on the screen: wine names its X windows by their titles."""
        return self.run(["xdotool", "search", "--onlyvisible", "--name", "^Tovrel$"]).stdout.split()

    def probe(self, *args, check=True):
        answer = subprocess.run([RUN_UNDER_WINE, self.prefix, built("tests/win32/probe.exe")]
                                + [str(arg) for arg in args], env=self.env(), capture_output=True, text=True,
                                timeout=PATIENCE)
        if check and answer.returncode != 0:
            raise AssertionError("probe %s: %s" % (" ".join(map(str, args)), answer.stderr.strip()))
        return answer.stdout

    def record_annotations(self):
        """Puts the stand-in for the annotation services in their place in this desktop's prefix, for the
        programs started from now on; `annotations()` reads what it keeps."""
        key = r"HKLM\Software\Classes\CLSID\{B5F8350B-0548-48B1-A6EE-88BD00B4A5E7}\InprocServer32"
        for value in (["/ve", "/d", "Z:" + built("tests/win32/annotation_recorder.dll")],
                      ["/v", "ThreadingModel", "/d", "Both"]):
            subprocess.run([RUN_UNDER_WINE, self.prefix, "reg", "add", key, *value, "/f"], env=self.env(),
                           check=True, capture_output=True, timeout=PATIENCE)

    def annotations(self):
        """Each control's annotations by its identifier: state and live setting (None where not
        annotated), and description ("" where none)."""
        found = {}
        for line in self.probe("annotations").splitlines():
            head, _, description = line.partition(" description=")
            _, control, state, live = head.split()
            number = lambda field: None if field.endswith("=none") else int(field.split("=")[1])  # noqa: E731
            found[int(control)] = (number(state), number(live), description)
        return found

    def controls(self):
        """The window (identifier 0) and each control by identifier; the styles line under "styles"."""
        found = {}
        for line in self.probe("window").splitlines():
            if line.startswith("styles "):
                found["styles"] = dict(field.split("=") for field in line.split()[1:])
            elif line.startswith(("window ", "control ")):
                control = Control(line)
                found[control.id] = control
        return found

    def hit(self, x, y):
        """Which control a point of the screen falls on (0 for the window's surface), and its answer."""
        _, control, answer = self.probe("hit", x, y).split()
        return int(control), int(answer)


class WinEvents:
    """What a screen reader is told by events while a `with` block lasts, as the probe hears them: each as
    (event number, control's identifier, the control's text then), in the order they came. The probe ends
    when the game's window goes, or after a minute."""

    # The events a screen reader of Windows listens for.
    LIVE_REGION_CHANGED = 0x8019
    STATE_CHANGED = 0x800A
    DESCRIPTION_CHANGED = 0x800D

    def __init__(self, desktop):
        self.desktop = desktop
        self.heard = []

    def __enter__(self):
        self.process = subprocess.Popen([RUN_UNDER_WINE, self.desktop.prefix, built("tests/win32/probe.exe"),
                                         "events", "60000"], env=self.desktop.env(), stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        if not ready or self.process.stdout.readline().strip() != "ready":
            self.process.kill()
            raise AssertionError("the probe does not hear the game's events: " + self.process.stderr.read().strip())
        self.reading = threading.Thread(target=self.read, daemon=True)
        self.reading.start()
        return self

    def read(self):
        for line in self.process.stdout:
            head, _, text = line.rstrip("\n").partition(" text=")
            _, event, control = head.split()
            self.heard.append((int(event, 16), int(control), text))

    def __exit__(self, *exc):
        try:
            self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.reading.join(timeout=PATIENCE)
        self.process.stdout.close()
        self.process.stderr.close()

    def of(self, event, control=None):
        """The texts that came with each such event, from that control or any."""
        return [text for number, source, text in list(self.heard)
                if number == event and control in (None, source)]
