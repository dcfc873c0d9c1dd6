"""The running game over the accessibility bus, as a screen reader sees it.
Runs under Debian's own python3, which has pyatspi, one process per desktop
(pyatspi keeps the first bus it meets).

  at_spi.py tree APP          one node a line: depth, role, name, description,
                              states and actions (each comma-separated), tabs between
  at_spi.py press APP NAME    performs the Press action of the node named NAME
  at_spi.py listen APP SECS   prints "ready", then for SECS seconds one event a
                              line: type, the source's role and name, and the
                              text the event carries ("<object>" when it carries none)
"""

import sys

import pyatspi
from gi.repository import GLib

EVENTS = ["object:state-changed:showing", "object:text-changed:insert", "object:property-change:accessible-name"]


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    raise SystemExit("no application " + name)


def nodes(node, depth=0):
    yield depth, node
    for index in range(node.childCount):
        yield from nodes(node.getChildAtIndex(index), depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def tree(app):
    for depth, node in nodes(application(app)):
        states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
        print("\t".join([str(depth), node.getRoleName(), node.name, node.description, ",".join(sorted(states)),
                         ",".join(actions(node))]))


def press(app, name):
    for _, node in nodes(application(app)):
        if node.name == name:
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
            return
    raise SystemExit("no node " + name)


def listen(app, seconds):
    def heard(event):
        try:
            if event.host_application.name != app:
                return
            text = event.any_data if isinstance(event.any_data, str) else "<object>"
            print("\t".join([event.type, event.source.getRoleName(), event.source.name, text]), flush=True)
        except Exception as error:  # a node gone by the time it is read
            print("\t".join([event.type, "", "", "<gone: %s>" % error]), flush=True)

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    GLib.timeout_add(int(float(seconds) * 1000), pyatspi.Registry.stop)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    command, app, *rest = sys.argv[1:]
    {"tree": tree, "press": press, "listen": listen}[command](app, *rest)
