"""Reads what the program's windows show the way a screen reader does:
through the accessibility bus (AT-SPI over D-Bus), never from inside the
program.

The journey runs in a D-Bus session of its own (dbus-run-session); connect()
starts the accessibility bus before the program, and the program is started
with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 so that it offers its windows there.
"""

import re

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
PROGRAM_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


class Node:
    """One object on the accessibility bus: a window, label, list, list item."""

    def __init__(self, bus, name, path):
        self._bus = bus
        self._name = name
        self._path = path
        self._object = bus.get_object(name, path, introspect=False)

    def _property(self, prop):
        return self._object.Get(ACCESSIBLE, prop, dbus_interface=PROPERTIES)

    @property
    def name(self):
        return str(self._property("Name"))

    @property
    def role(self):
        return str(self._object.GetRoleName(dbus_interface=ACCESSIBLE))

    def children(self):
        return [Node(self._bus, str(n), p) for n, p in self._object.GetChildren(dbus_interface=ACCESSIBLE)]

    def walk(self):
        """This node and every node below it, depth first in screen order."""
        yield self
        for child in self.children():
            yield from child.walk()

    def text(self):
        """The text of an entry field."""
        return str(self._object.GetText(0, -1, dbus_interface="org.a11y.atspi.Text"))

    def lines(self):
        """The texts of a list's items, in order."""
        return [item.name for item in self.children() if item.role == "list item"]


def connect():
    """Starts the accessibility bus of this session; call before the program starts."""
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


def application(bus, name="quirlbahn"):
    root = Node(bus, *REGISTRY)
    for app in root.children():
        if app.name == name:
            return app
    return None


def window(bus, title):
    """The program's window whose title matches the pattern, or None."""
    app = application(bus)
    if app is None:
        return None
    for frame in app.children():
        if re.search(title, frame.name):
            return frame
    return None


def after_label(nodes, caption_test, role="list"):
    """The first node of the role that follows a label whose text passes
    caption_test, in screen order: a list under its caption."""
    seen = False
    for node in nodes:
        if node.role == "label" and caption_test(node.name):
            seen = True
        elif seen and node.role == role:
            return node
    return None


FOCUSED_STATE = 12  # bit of the AT-SPI state set
CONTAINERS_OF_ITEMS = ("list", "table", "tree", "tree table")


def focused(node):
    """True when the node has the keyboard focus."""
    states = node._object.GetState(dbus_interface=ACCESSIBLE)
    return bool(states[0] & (1 << FOCUSED_STATE))


def controls(node):
    """This node and the nodes below it in screen order, without the items
    of lists and tables (a walk through them costs a call per item)."""
    yield node
    if node.role in CONTAINERS_OF_ITEMS:
        return
    for child in node.children():
        yield from controls(child)


def text_fields_after(frame, caption):
    """The text fields that follow the label of that caption, in screen order."""
    seen = False
    fields = []
    for node in controls(frame):
        if node.role == "label" and node.name == caption:
            seen = True
        elif seen and node.role == "text":
            fields.append(node)
    return fields
