"""Orca, the screen reader most Linux desktops ship, reading the game with its
speech written down: everything it says comes back as a line of its debug
output, `SPEECH OUTPUT: '...'`, and what goes to braille as `BRAILLE LINE:`.
Orca runs in Chinese, with speech-dispatcher and espeak-ng behind it, in a home
folder of its own, on the desktop's accessibility bus. A missing tool fails the
run, naming it."""

import contextlib
import os
import re
import shutil
import signal
import subprocess
import tempfile

from desktop import PATIENCE, end_process, require, wait_until

ORCA_TOOLS = ["orca", "speech-dispatcher", "espeak-ng", "script", "localedef"]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
BRAILLE = re.compile(r"BRAILLE LINE:\s*'(.*)'$")


class Orca:
    def __init__(self, folder, output):
        self.folder, self.output = folder, output

    def lines(self):
        with open(self.output, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()

    def said(self):
        """Everything Orca has said so far, in order."""
        return [match.group(1) for line in self.lines() for match in [SPOKEN.search(line)] if match]

    def brailled(self):
        return [match.group(1) for line in self.lines() for match in [BRAILLE.search(line)] if match]

    def wait_to_say(self, condition, what, timeout=PATIENCE):
        return wait_until(lambda: condition(self.said()), timeout, what)


def chinese_locale(folder):
    """A zh_CN.UTF-8 locale of our own: the machine may have none."""
    locales = os.path.join(folder, "locales")
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", "zh_CN", "-f", "UTF-8", os.path.join(locales, "zh_CN.UTF-8")],
                   check=True, capture_output=True, timeout=60)
    return {"LOCPATH": locales, "LANG": "zh_CN.UTF-8", "LANGUAGE": "zh_CN", "LC_ALL": "zh_CN.UTF-8"}


@contextlib.contextmanager
def orca(desktop, env):
    """Orca on the desktop's accessibility bus for the length of a `with` block; yields an Orca."""
    require(ORCA_TOOLS)
    folder = tempfile.mkdtemp(prefix="orca-", dir=desktop.runtime_dir)
    home = os.path.join(folder, "home")
    config = os.path.join(folder, "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", config)
    with open(os.path.join(config, "speechd.conf"), "a") as conf:
        conf.write('\nDefaultModule espeak-ng\nAudioOutputMethod "alsa"\n')
    os.makedirs(home)
    # No sound card here: the voice plays into a file.
    with open(os.path.join(home, ".asoundrc"), "w") as asound:
        asound.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n'
                     % os.path.join(folder, "voice.raw"))
    run_env = desktop.env(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                          XDG_DATA_HOME=os.path.join(home, ".local", "share"), **env, **chinese_locale(folder))
    logs = os.path.join(folder, "logs")
    os.makedirs(logs)
    speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-L", logs,
                                "-P", os.path.join(folder, "speechd.pid")],
                               env=run_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    output = os.path.join(folder, "orca.log")
    # `script` gives Orca a terminal, so its debug output is written line by line.
    reader = subprocess.Popen(["script", "-qfc", "orca --debug-file=/dev/stdout", output],
                              env=run_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True)
    spoken = Orca(folder, output)
    try:
        def started():
            if os.path.exists(output) and any("Starting ATSPI registry" in line for line in spoken.lines()):
                return True
            # Orca ends at once where it will not run, for one where another
            # Orca of this user runs already.
            if reader.poll() is not None:
                said = spoken.lines()[-3:] if os.path.exists(output) else []
                raise AssertionError("Orca ended before it started: " + " / ".join(said))
            return False

        wait_until(started, PATIENCE, "Orca to start")
        yield spoken
    finally:
        # Orca ignores SIGTERM.
        with contextlib.suppress(ProcessLookupError):
            os.killpg(reader.pid, signal.SIGKILL)
        reader.wait(timeout=10)
        end_process(speechd, timeout=10)
