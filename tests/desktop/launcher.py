"""A desktop's launcher, as GNOME's and Plasma's start programs: a GTK 3 window
whose button, clicked, starts the game through the display's launch context,
which asks the compositor for an activation token and hands it to the game.

    launcher.py launch GAME REPORT
    launcher.py other WIDTHxHEIGHT

The launcher's window is maximised, so that it covers whatever is on the
screen; REPORT gets the token the start was given and, once it has ended, its
status, and REPORT.stderr its standard error. `other` is just another
program's window of that size, which starts nothing. Runs under Debian's own
python3, which has GTK's bindings."""

import shlex
import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gio, Gtk  # noqa: E402


def launcher(game, report):
    # A '%' would be a field code of a desktop entry's command line.
    script = ('echo "token=$XDG_ACTIVATION_TOKEN$DESKTOP_STARTUP_ID" >"$1"; "$0" 2>"$1.stderr"; '
              'echo "status=$?" >>"$1"')
    command = " ".join(shlex.quote(word) for word in ["/bin/sh", "-c", script, game, report])
    window = Gtk.Window(title="launcher")
    button = Gtk.Button(label="start the game")
    window.add(button)

    def launch(_button):
        info = Gio.AppInfo.create_from_commandline(command, "tovrel",
                                                   Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION)
        info.launch([], window.get_display().get_app_launch_context())
    button.connect("clicked", launch)
    window.maximize()
    return window


def other(size):
    window = Gtk.Window(title="another program")
    window.add(Gtk.Label(label="another program"))
    width, height = (int(n) for n in size.split("x"))
    window.set_default_size(width, height)
    return window


def main():
    window = launcher(*sys.argv[2:4]) if sys.argv[1] == "launch" else other(sys.argv[2])
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
