"""A desktop's launcher, as GNOME's and Plasma's start programs: a GTK 3 window
whose button, clicked, starts the game through the display's launch context,
which asks the compositor for an activation token and hands it to the game.

    launcher.py launch GAME REPORT VARIABLE [CLASS]
    launcher.py other WIDTHxHEIGHT

The launcher's window is maximised, so that it covers whatever is on the
screen; REPORT gets the token the start was given and, once it has ended, its
status, and REPORT.stderr its standard error. The token comes in VARIABLE:
DESKTOP_STARTUP_ID, where Debian 12's GLib puts it, or XDG_ACTIVATION_TOKEN
alone, as KDE's launchers on Wayland hand it. CLASS is the window's class (its
app id on Wayland), by which a window manager knows a terminal, say. `other`
is just another program's window of that size, which starts nothing. Runs
under Debian's own python3, which has GTK's bindings."""

import shlex
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gio, GLib, Gtk  # noqa: E402

HANDED = {"DESKTOP_STARTUP_ID": "",
          "XDG_ACTIVATION_TOKEN": 'export XDG_ACTIVATION_TOKEN="$DESKTOP_STARTUP_ID"; unset DESKTOP_STARTUP_ID; '}


def launcher(game, report, variable):
    # A '%' would be a field code of a desktop entry's command line.
    script = (HANDED[variable] + 'echo "token=$XDG_ACTIVATION_TOKEN$DESKTOP_STARTUP_ID" >"$1"; '
              '"$0" 2>"$1.stderr"; echo "status=$?" >>"$1"')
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
    if sys.argv[1] == "launch":
        if len(sys.argv) > 6:
            raise SystemExit("usage: launcher.py launch GAME REPORT VARIABLE [CLASS]")
        if len(sys.argv) == 6:
            # GTK names its window on X11 by the program's class, on Wayland
            # by the program's name.
            GLib.set_prgname(sys.argv[5])
            Gdk.set_program_class(sys.argv[5])
        window = launcher(*sys.argv[2:5])
    else:
        window = other(sys.argv[2])
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
