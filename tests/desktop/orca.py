"""Orca, the screen reader most Linux desktops ship, reading the game with a
real voice. Everything Orca says comes back as a line of its debug output,
`SPEECH OUTPUT: '...'`, and what goes to braille as `BRAILLE LINE:`; what the
player actually heard comes from speech-dispatcher's own log: each utterance
sent to the voice, and whether its sound played to the end or was cut off (by
the next key, as Orca stops speech on every key). The voice is espeak-ng's
Mandarin read as pinyin, its sound played in real time into a null sink of a
PulseAudio server of the run's own. Orca runs in Chinese, in a home folder of
its own, on the desktop's accessibility bus. A missing tool fails the run,
naming it; another Orca of the same user skips it (fails it under CI), as
Orca will not start beside one and the user's own screen reader is never
replaced."""

import contextlib
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from dataclasses import dataclass

from desktop import PATIENCE, end_process, require, wait_until
from sockets import listening_names

ORCA_TOOLS = ["orca", "speech-dispatcher", "pulseaudio", "script", "localedef", "pgrep"]
VOICE_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
PINYIN_VOICE = "Chinese (Mandarin, latin as Pinyin)"
# Orca writes `SPEECH OUTPUT: 'text'` followed by the voice: a voice's name for
# some (` voice=system`), then its settings in braces, or None where it has
# none, as for the lines of flat review and its own messages.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?voice=\w+)? ?(?:\{.*|None)?$")
BRAILLE = re.compile(r"BRAILLE LINE:\s*'(.*)'$")
FLOOD = "EVENT MANAGER: FLOOD?"

# speech-dispatcher's log, one event a line, each stamped to the microsecond.
STAMP = re.compile(r"^\[\w+ \w+ +\d+ (\d+):(\d+):(\d+) \d+ : (\d+)\]")
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority")
SENT = re.compile(r"Command sent to output module: \|(<speak>.*</speak>)\|")
CANCEL = "DATA:|CANCEL self"
PLAYED = "playback thread got END from queue"
CUT_OFF = "playback thread detected stop"
# How long the voice stays quiet before it counts as done: far longer than
# its pause between two sounds.
QUIET_FOR = 0.5


@dataclass
class Utterance:
    text: str
    queued: float
    started: float = None
    ended: float = None
    outcome: str = "never started"  # or "played", "cut off"


def plain(marked_up):
    """An utterance's text without the marks Orca puts into it, nor its closing full stop."""
    return re.sub(r"<[^>]*>", "", marked_up).strip().rstrip(".")


def utterances(log_lines):
    """What went to the voice, in order, each with what became of its sound. The
    voice takes the utterances in the order they came; Orca's cancel on a key
    drops all that wait."""
    heard, waiting, speaking = [], [], None
    for line in log_lines:
        stamp = STAMP.match(line)
        if not stamp:
            continue
        hours, minutes, seconds, micro = (int(part) for part in stamp.groups())
        at = hours * 3600 + minutes * 60 + seconds + micro / 1e6
        if match := QUEUED.search(line):
            heard.append(Utterance(plain(match.group(1)), at))
            waiting.append(heard[-1])
        elif CANCEL in line:
            waiting.clear()
        elif SENT.search(line) and waiting:
            speaking = waiting.pop(0)
            speaking.started, speaking.outcome = at, "cut off"
        elif speaking and (PLAYED in line or CUT_OFF in line):
            speaking.ended, speaking.outcome = at, "played" if PLAYED in line else "cut off"
            speaking = None
    return heard


class Orca:
    def __init__(self, folder, output, voice_log):
        self.folder, self.output, self.voice_log = folder, output, voice_log

    def lines(self):
        with open(self.output, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()

    def said(self):
        """Everything Orca has said so far, in order."""
        return [match.group(1) for line in self.lines() for match in [SPOKEN.search(line)] if match]

    def brailled(self):
        return [match.group(1) for line in self.lines() for match in [BRAILLE.search(line)] if match]

    def floods(self):
        """How often Orca's queue passed its flood limit, where it throws events away."""
        return sum(FLOOD in line for line in self.lines())

    def heard(self):
        """What went to the voice, and whether it was played, cut off or never started."""
        with open(self.voice_log, encoding="utf-8", errors="replace") as log:
            return utterances(log.read().splitlines())

    def wait_to_say(self, condition, what, timeout=PATIENCE):
        return wait_until(lambda: condition(self.said()), timeout, what)

    def wait_until_quiet(self, what, after=None, timeout=PATIENCE, since=0):
        """Until the voice has finished or dropped everything it was given (and
        was given `after`, if said, from its utterance `since` on), and has
        stayed so for a moment: between the end of one sound and the start of
        the next, the next still waits and looks dropped, for a few
        milliseconds, longer on a busy machine."""
        def quiet():
            heard = self.heard()
            if after is not None and after not in [u.text for u in heard[since:]]:
                return False
            ends = [u.ended for u in heard if u.ended is not None]
            return heard and all(u.ended is not None for u in heard if u.started is not None) \
                and not [u for u in heard if u.started is None and u.queued > max(ends, default=0)]
        quiet_since = None

        def stayed_quiet():
            nonlocal quiet_since
            if not quiet():
                quiet_since = None
                return False
            quiet_since = quiet_since or time.monotonic()
            return time.monotonic() - quiet_since >= QUIET_FOR
        return wait_until(stayed_quiet, timeout, what)


def chinese_locale(folder):
    """A zh_CN.UTF-8 locale of our own: the machine may have none."""
    locales = os.path.join(folder, "locales")
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", os.path.join(locales, "zh_CN.UTF-8")],
                   check=True, capture_output=True, timeout=60)
    return {"LOCPATH": locales, "LANG": "zh_CN.UTF-8", "LANGUAGE": "zh_CN", "LC_ALL": "zh_CN.UTF-8"}


def other_orcas():
    """Any Orca this user runs already, as Orca looks for one: it will not start beside it."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return found.stdout.split()


def refuse_beside_another_orca():
    others = other_orcas()
    if not others:
        return
    why = ("another Orca of this user runs already (pid %s): Orca will not start beside it, and the user's "
           "screen reader is not replaced" % ", ".join(others))
    if os.environ.get("CI") == "true":
        raise AssertionError(why)
    raise unittest.SkipTest(why)


def orca_settings(home, key_echo):
    """The player's choices: the Mandarin voice that reads pinyin, key echo on or off."""
    folder = os.path.join(home, ".local", "share", "orca")
    os.makedirs(folder)
    voice = {"family": {"name": PINYIN_VOICE, "lang": "zh", "dialect": "CN", "variant": None}}
    profile = {"profile": ["Default", "default"], "voices": {"default": voice}, "enableKeyEcho": key_echo}
    with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
        json.dump({"general": {}, "pronunciations": {}, "keybindings": {}, "profiles": {"default": profile}},
                  conf)


@contextlib.contextmanager
def sound_sink(folder, env):
    """A PulseAudio server of our own with a null sink: sound is played in real time, heard by nobody."""
    socket = os.path.join(folder, "pulse.sock")
    script = os.path.join(folder, "sink.pa")
    with open(script, "w") as pa:
        pa.write("load-module module-null-sink sink_name=voice\nset-default-sink voice\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=%s\n" % socket)
    server = subprocess.Popen(["pulseaudio", "-n", "-F", script, "--daemonize=no", "--exit-idle-time=-1",
                               "--use-pid-file=no", "--disable-shm=yes"],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_until(lambda: os.path.exists(socket), PATIENCE, "the sound server")
        yield "unix:" + socket
    finally:
        end_process(server, timeout=10)


@contextlib.contextmanager
def voice(folder, config, logs, socket, env):
    """speech-dispatcher with our settings, listening on `socket`, for the length of a `with` block.
    Orca started before it listens spawns a voice of its own, with the machine's settings and no log
    of ours: on a busy machine the voice takes a second or more to list its voices first."""
    speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-L", logs,
                                "-P", os.path.join(folder, "speechd.pid")],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def listens():
        if speechd.poll() is not None:
            raise AssertionError("speech-dispatcher ended before it listened, status %d" % speechd.returncode)
        return socket in listening_names(speechd.pid)

    try:
        wait_until(listens, PATIENCE, "speech-dispatcher to listen")
        yield
    finally:
        end_process(speechd, timeout=10)


@contextlib.contextmanager
def orca(desktop, env, key_echo=True):
    """Orca on the desktop's accessibility bus for the length of a `with` block; yields an Orca."""
    require(ORCA_TOOLS)
    if not os.path.exists(VOICE_MODULE):
        raise RuntimeError("missing the voice for the desktop tests: speech-dispatcher-espeak-ng "
                           "(scripts/install-deps test installs it)")
    refuse_beside_another_orca()
    folder = tempfile.mkdtemp(prefix="orca-", dir=desktop.runtime_dir)
    home = os.path.join(folder, "home")
    config = os.path.join(folder, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config)
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        # Level 5 logs each utterance sent to the voice and the end or stop of its sound.
        conf.write('\nDefaultModule espeak-ng\nAudioOutputMethod "pulse"\nLogLevel 5\n')
    os.makedirs(home)
    orca_settings(home, key_echo)
    base_env = desktop.env(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"), **env)
    with sound_sink(folder, base_env) as sink:
        run_env = dict(base_env, PULSE_SERVER=sink, **chinese_locale(folder))
        logs = os.path.join(folder, "logs")
        os.makedirs(logs)
        # Where the voice listens, and Orca looks for it, in the runtime folder.
        socket = os.path.join(desktop.runtime_dir, "speech-dispatcher", "speechd.sock")
        with voice(folder, config, logs, socket, run_env):
            output = os.path.join(folder, "orca.log")
            # `script` gives Orca a terminal, so its debug output is written line by line.
            reader = subprocess.Popen(["script", "-qfc", "orca --debug-file=/dev/stdout", output],
                                      env=run_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
            spoken = Orca(folder, output, os.path.join(logs, "speech-dispatcher.log"))
            ours = set()
            try:
                def started():
                    if os.path.exists(output) and any("Starting ATSPI registry" in line
                                                      for line in spoken.lines()):
                        return True
                    if reader.poll() is not None:
                        said = spoken.lines()[-3:] if os.path.exists(output) else []
                        raise AssertionError("Orca ended before it started: " + " / ".join(said))
                    return False

                wait_until(started, PATIENCE, "Orca to start")
                ours = set(other_orcas())
                yield spoken
            finally:
                # Orca ignores SIGTERM. Ended before `script`, which reaps it: a
                # left-over Orca, even one not yet reaped, keeps the next from
                # starting.
                for pid in ours:
                    with contextlib.suppress(ProcessLookupError):
                        os.kill(int(pid), signal.SIGKILL)
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(reader.pid, signal.SIGKILL)
                reader.wait(timeout=10)
                wait_until(lambda: not ours & set(other_orcas()), PATIENCE, "Orca to end")
