"""Prints what plasmashell's panel lists after its application menu, as it
hands it to a screen reader: the name of each button, one a line, the task
manager's entries first (pinned launchers, running and starting programs),
then the system tray's. Runs under Debian's own python3, which has
pyatspi."""

import sys

import pyatspi


def buttons(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        yield from buttons(child)


def main():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "plasmashell":
            for frame in application:
                names = [button.name for button in buttons(frame)]
                # The panel is the frame that holds the application menu's button.
                if "Application Launcher" in names:
                    print("\n".join(names[names.index("Application Launcher") + 1:]))
                    return
    sys.exit("plasmashell shows no panel with its application menu")


if __name__ == "__main__":
    main()
