"""What a window manager hears of startup notification on a desktop: the
messages on its root window, read by startup_info.py in a process of its own
under Debian's python3, which has python-xlib."""

import select
import subprocess
import threading

from desktop import PATIENCE, wait_until

READER = ["/usr/bin/python3", "startup_info.py"]


class StartupMessages:
    """The messages sent on the root window while a `with` block lasts, in the order they came."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.messages = []

    def __enter__(self):
        self.process = subprocess.Popen(READER, env=self.desktop.env(), stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        ready, _, _ = select.select([self.process.stdout], [], [], PATIENCE)
        if not ready or self.process.stdout.readline().strip() != "ready":
            self.process.kill()
            raise RuntimeError("the startup-notification reader did not start (python3-xlib for /usr/bin/python3; "
                               "scripts/install-deps test installs it): " + self.process.stderr.read().strip())
        self.reading = threading.Thread(target=self.read, daemon=True)
        self.reading.start()
        return self

    def read(self):
        for line in self.process.stdout:
            self.messages.append(line.rstrip("\n"))

    def __exit__(self, *exc):
        self.process.kill()
        self.process.wait()
        self.reading.join(timeout=PATIENCE)
        self.process.stdout.close()
        self.process.stderr.close()

    def wait_for(self, message, what):
        """Waits for a message that says what `message` says, its values quoted or not."""
        wanted = parsed(message)
        try:
            wait_until(lambda: wanted in [parsed(heard) for heard in self.messages], PATIENCE, what)
        except AssertionError as error:
            raise AssertionError("%s; heard: %s" % (error, self.messages)) from None


def parsed(message):
    """A message as a window manager reads it: its type, and each key's value with the quotes and the
    backslashes that escape a space, '"' or '\\' taken away."""
    kind, _, rest = message.partition(":")
    values, key, value, quoted, escaped, in_value = {}, "", "", False, False, False
    for character in rest.strip() + " ":
        if not in_value:
            if character == "=":
                in_value = True
            elif character != " ":
                key += character
        elif escaped:
            value, escaped = value + character, False
        elif character == "\\":
            escaped = True
        elif character == '"':
            quoted = not quoted
        elif character == " " and not quoted:
            values[key], key, value, in_value = value, "", "", False
        else:
            value += character
    return kind, values
