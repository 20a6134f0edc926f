"""The viewer as a screen reader sees it over AT-SPI: the tree of its window,
the text of a row and of its cells, and the events of a key press.

Run inside a D-Bus session of its own (dbus-run-session) with Debian's
python3 and its pyatspi: python3 viewer_atspi_test.py QUENDA. Each test starts
an X server (Xvfb) and the viewer on a small table; keys are typed with
xdotool.
"""

import ctypes
import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

import pyatspi
from gi.repository import GLib

QUENDA = None  # the viewer's path, from the command line

# Seven columns; a field past the seventh is not shown, a doubled delimiter
# is one delimiter inside its field, blanks around a field are not shown.
TABLE = (";\n"
         "Ada Lovelace;1815;notes;London;analyst;first program;A;beyond\n"
         "  Alan Turing  ;1912;a;;b\n"
         "Grace Hopper;1906\n"
         "\n")
CELLS = [
    ["Ada Lovelace", "1815", "notes", "London", "analyst", "first program", "A"],
    ["Alan Turing", "1912", "a;b", "", "", "", ""],
    ["Grace Hopper", "1906", "", "", "", "", ""],
    ["", "", "", "", "", "", ""],
]
ROWS = ["Ada Lovelace, 1815, notes, London, analyst, first program, A", "Alan Turing, 1912, a;b", "Grace Hopper, 1906", ""]
COLUMNS = 7
LIMIT = 60  # seconds; generous, so that a sanitized viewer passes too


def wait_for(condition, what, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


class VirtualDisplay:
    """Xvfb on a display number that it picks itself."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def ask_to_close(display, window):
    """What a window manager sends when the user closes a window."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x.XOpenDisplay(display.encode())
    event = XEvent()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.message_type = x.XInternAtom(connection, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x.XInternAtom(connection, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(connection, window, 0, 0, ctypes.byref(event))
    x.XCloseDisplay(connection)


def state_names(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def label(accessible):
    """The accessible as pyatspi prints it, with its place among its siblings."""
    return f"{accessible} @{accessible.getIndexInParent()}"


class ViewerOverAtSpi(unittest.TestCase):
    def setUp(self):
        self.display = VirtualDisplay()
        self.addCleanup(self.display.close)
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        table = os.path.join(folder.name, "table.txt")
        with open(table, "w") as out:
            out.write(TABLE)
        self.errors = open(os.path.join(folder.name, "stderr"), "w+")
        self.addCleanup(self.errors.close)
        environment = dict(os.environ, DISPLAY=self.display.name, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.viewer = subprocess.Popen([QUENDA, table], env=environment, stderr=self.errors)
        self.addCleanup(self.close_viewer)
        self.application = wait_for(self.find_application, "the viewer on the accessibility bus")
        self.table = wait_for(self.find_table, "the viewer's table with all its rows")
        # The window may be on the bus before the window system has given it the keyboard.
        wait_for(lambda: "focused" in state_names(self.table), "the table to have the keyboard")

    def close_viewer(self):
        """Closes the window as a person would; the viewer must end well (a sanitizer's finding fails it)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.viewer.pid)],
                               env=dict(os.environ, DISPLAY=self.display.name), capture_output=True, text=True)
        if found.stdout.split():
            ask_to_close(self.display.name, int(found.stdout.split()[0]))
        try:
            status = self.viewer.wait(LIMIT)
        except subprocess.TimeoutExpired:
            self.viewer.kill()
            self.viewer.wait()
            raise AssertionError("the viewer did not end when its window was closed")
        self.errors.seek(0)
        self.assertEqual(status, 0, "the viewer said: " + self.errors.read())

    def find_application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == self.viewer.pid:
                return application
        return None

    def find_table(self):
        if self.application.childCount != 1:
            return None
        frame = self.application.getChildAtIndex(0)
        if frame.childCount != 1:
            return None
        table = frame.getChildAtIndex(0)
        return table if table.childCount == len(CELLS) * COLUMNS else None

    def press(self, key):
        subprocess.run(["xdotool", "key", key], env=dict(os.environ, DISPLAY=self.display.name), check=True)

    def events_of(self, action, until, kinds):
        """The events of those kinds that follow action, up to the one that until accepts."""
        seen = []

        def listen(event):
            seen.append(event)
            if until(event):
                pyatspi.Registry.stop()

        def give_up():
            pyatspi.Registry.stop()
            return False

        pyatspi.Registry.registerEventListener(listen, *kinds)
        # Qt sends focus events only to listeners it knows of, and it learns of
        # them from a signal of the registry, which reaches it before any later
        # call of ours: a call answered means the viewer knows.
        self.assertEqual(self.table.queryTable().nRows, len(CELLS))
        GLib.idle_add(lambda: action() and False)
        GLib.timeout_add_seconds(LIMIT, give_up)
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(listen, *kinds)
        return [f"{e.type} {e.detail1} {label(e.source)}" for e in seen]

    def test_tree_is_a_frame_holding_a_table_of_named_cells(self):
        frame = self.application.getChildAtIndex(0)
        self.assertEqual(str(self.application), "[application | quenda]")
        self.assertEqual(str(frame), "[frame | quenda]")
        self.assertEqual(str(self.table), "[table | quenda]")
        self.assertEqual(frame.getRole(), pyatspi.ROLE_FRAME)
        self.assertIn("focused", state_names(self.table))
        names = [self.table.getChildAtIndex(i).name for i in range(self.table.childCount)]
        self.assertEqual(names, [cell for row in CELLS for cell in row])
        for index in range(self.table.childCount):
            cell = self.table.getChildAtIndex(index)
            self.assertEqual(cell.getRole(), pyatspi.ROLE_TABLE_CELL)
            self.assertEqual(cell.getIndexInParent(), index)
            self.assertIn("selectable", state_names(cell))

    def test_rows_read_as_their_fields_and_cells_as_each_field(self):
        table = self.table.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (len(CELLS), COLUMNS))
        for row, fields in enumerate(CELLS):
            self.assertEqual(table.getRowDescription(row), ROWS[row])
            self.assertEqual([table.getAccessibleAt(row, column).name for column in range(COLUMNS)], fields)
        index = table.getAccessibleAt(1, 2).getIndexInParent()
        self.assertEqual(index, COLUMNS + 2)
        self.assertEqual((table.getRowAtIndex(index), table.getColumnAtIndex(index)), (1, 2))

    def test_down_moves_the_selection_and_the_focus_and_says_so(self):
        kinds = ["object:state-changed:selected", "object:state-changed:focused", "focus:"]
        ends_at_focus = lambda event: event.type == "focus:"
        first = self.events_of(lambda: self.press("Down"), ends_at_focus, kinds)
        # The first key selects the second row: the first had the keyboard, unselected.
        self.assertEqual([e for e in first if "selected" in e],
                         [f"object:state-changed:selected 1 [table cell | {name}] @{COLUMNS + i}"
                          for i, name in enumerate(CELLS[1])])
        self.assertEqual(first[-2:], [f"object:state-changed:focused 1 [table cell | Alan Turing] @{COLUMNS}",
                                      f"focus: 0 [table cell | Alan Turing] @{COLUMNS}"])

        second = self.events_of(lambda: self.press("Down"), ends_at_focus, kinds)
        self.assertEqual(second,
                         [f"object:state-changed:selected 0 [table cell | {name}] @{COLUMNS + i}"
                          for i, name in enumerate(CELLS[1])] +
                         [f"object:state-changed:selected 1 [table cell | {name}] @{2 * COLUMNS + i}"
                          for i, name in enumerate(CELLS[2])] +
                         [f"object:state-changed:focused 0 [table cell | Alan Turing] @{COLUMNS}",
                          f"object:state-changed:focused 1 [table cell | Grace Hopper] @{2 * COLUMNS}",
                          f"focus: 0 [table cell | Grace Hopper] @{2 * COLUMNS}"])

        table = self.table.queryTable()
        self.assertEqual(list(table.getSelectedRows()), [2])
        self.assertTrue({"selected", "focused"} <= state_names(table.getAccessibleAt(2, 0)))
        self.assertNotIn("selected", state_names(table.getAccessibleAt(1, 0)))


if __name__ == "__main__":
    warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own calls
    QUENDA = sys.argv.pop(1)
    unittest.main()
