"""The running game over the accessibility bus, as a screen reader sees it.
Runs under Debian's own python3, which has pyatspi, one process per desktop
(pyatspi keeps the first bus it meets).

  at_spi.py tree APP          one node a line: depth, role, name, description,
                              states and actions (each comma-separated), the
                              row and column of a table's cell (or the rows and
                              columns of a table), tabs between
  at_spi.py press APP NAME    performs the Press action of the node named NAME
  at_spi.py table APP         the name of each cell of the application's table
                              as the table hands it out by its row and column,
                              one row a line, tabs between
  at_spi.py locale APP        the language the application says it runs in, as
                              its Application interface answers (pyatspi
                              leaves that call out)
  at_spi.py listen APP        prints "ready", then until it is ended one event a
                              line: type, the source's role and name, detail1,
                              and the text the event carries ("<object>" when it
                              carries none); for a notification, the text of
                              the labels inside it
"""

import sys

import pyatspi
from gi.repository import GLib

EVENTS = ["object:state-changed:showing", "object:state-changed:sensitive", "object:text-changed:insert",
          "object:property-change:accessible-name", "object:property-change:accessible-description"]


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


def place(node):
    """Where a cell stands, as its board's table interface says, or the board's size."""
    try:
        if node.getRole() == pyatspi.ROLE_TABLE_CELL:
            table = node.parent.queryTable()
            index = node.getIndexInParent()
            return "%d,%d" % (table.getRowAtIndex(index), table.getColumnAtIndex(index))
        if "Table" in pyatspi.listInterfaces(node):
            table = node.queryTable()
            return "%dx%d" % (table.nRows, table.nColumns)
    except NotImplementedError:
        return "no table"
    return ""


def tree(app):
    for depth, node in nodes(application(app)):
        states = [pyatspi.stateToString(s) for s in node.getState().getStates()]
        print("\t".join([str(depth), node.getRoleName(), node.name, node.description, ",".join(sorted(states)),
                         ",".join(actions(node)), place(node)]))


def table(app):
    # The board is a panel that offers the table interface: found by the interface, not the role.
    for _, node in nodes(application(app)):
        if node.getRole() != pyatspi.ROLE_TABLE_CELL and "Table" in pyatspi.listInterfaces(node):
            cells = node.queryTable()
            for row in range(cells.nRows):
                print("\t".join(cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)))
            return
    raise SystemExit("no table")


def press(app, name):
    for _, node in nodes(application(app)):
        if node.name == name:
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press"))
            return
    raise SystemExit("no node " + name)


def locale(app):
    from gi.repository import Gio, GLib
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None, 0,
                                5000).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def call(name, path, interface, method, args=None):
        return bus.call_sync(name, path, interface, method, args, None, 0, 5000).unpack()
    for name, path in call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                           "org.a11y.atspi.Accessible", "GetChildren")[0]:
        if call(name, path, "org.freedesktop.DBus.Properties", "Get",
                GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")))[0] == app:
            messages = 5  # LC_MESSAGES
            print(call(name, path, "org.a11y.atspi.Application", "GetLocale", GLib.Variant("(u)", (messages,)))[0])
            return
    raise SystemExit("no application " + app)


def said(node):
    return "".join(node.getChildAtIndex(i).name for i in range(node.childCount))


def listen(app):
    def heard(event):
        try:
            if event.host_application.name != app:
                return
            source = event.source
            if source.getRole() == pyatspi.ROLE_NOTIFICATION:
                text = said(source)
            else:
                text = event.any_data if isinstance(event.any_data, str) else "<object>"
            print("\t".join([event.type, source.getRoleName(), source.name, str(event.detail1), text]), flush=True)
        except Exception as error:  # a node gone by the time it is read
            print("\t".join([event.type, "", "", "", "<gone: %s>" % error]), flush=True)

    pyatspi.Registry.registerEventListener(heard, *EVENTS)
    GLib.idle_add(lambda: print("ready", flush=True) and False)
    pyatspi.Registry.start()


if __name__ == "__main__":
    command, app, *rest = sys.argv[1:]
    {"tree": tree, "table": table, "press": press, "locale": locale, "listen": listen}[command](app, *rest)
