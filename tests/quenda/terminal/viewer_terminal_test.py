"""The viewer in a text terminal: tmux runs it with no display, send-keys
types and clicks, capture-pane reads the screen (with -e, its colours), and
Debian's pyte rebuilds the screen cell by cell from the bytes the viewer
wrote, for the layout.

python3 viewer_terminal_test.py QUENDA [Test.case ...]. Each test runs a tmux
server of its own, on a socket named after the test and this process, so
tests run side by side, twice at once too.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import pyte

QUENDA = None  # the viewer's path, from the command line
LIMIT = 30     # seconds; generous, so that a sanitized viewer passes too
HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "..", "quenda", "samples", "showcase.txt")

# Where the viewer's seven columns and their grid lines fall, a cell being 8
# by 16 units: the lines at 82, 150, 225, 315, 405, 475 and 525 units.
GRID_COLUMNS = [10, 18, 28, 39, 50, 59, 65]

# Runs a command in the pane once told to, and notes how it ended, the
# terminal's modes before and after, and then waits to be killed.
WRAPPER = r"""
import json, os, signal, subprocess, sys, time
go, notes = sys.argv[1], sys.argv[2]
while not os.path.exists(go):
    time.sleep(0.01)
modes = lambda: subprocess.run(["stty", "-a"], capture_output=True, text=True).stdout
before = modes()
print("BEFORE THE VIEWER", flush=True)
for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(s, signal.SIG_IGN)
defaults = lambda: [signal.signal(s, signal.SIG_DFL) for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGHUP)]
viewer = subprocess.Popen(sys.argv[3:], preexec_fn=defaults)
with open(notes + ".pid", "w") as f:
    f.write(str(viewer.pid))
status = viewer.wait()
after = modes()
with open(notes + ".tmp", "w") as f:
    json.dump({"status": status, "modes_kept": before == after}, f)
os.rename(notes + ".tmp", notes)
print("AFTER THE VIEWER", flush=True)
time.sleep(600)
"""


def wait_for(condition, what, limit=LIMIT):
    deadline = time.monotonic() + limit
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.02)


class Pane:
    """The viewer in a pane of a tmux server of its own, columns by rows."""

    made = 0

    def __init__(self, name, columns, rows, arguments, environment=None):
        self.scratch = tempfile.mkdtemp(prefix="quenda-terminal-")
        Pane.made += 1
        self.socket = "quenda-%s-%d-%d" % (name, os.getpid(), Pane.made)
        self.bytes_path = os.path.join(self.scratch, "bytes")
        self.notes = os.path.join(self.scratch, "notes")
        go = os.path.join(self.scratch, "go")
        wrapper = os.path.join(self.scratch, "wrapper.py")
        with open(wrapper, "w") as f:
            f.write(WRAPPER)
        settings = {"TORVANEL_PLATFORM": "", "LANG": "C.UTF-8"}
        settings.update(environment or {})
        command = ["env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"] + ["%s=%s" % kv for kv in settings.items()]
        command += [QUENDA] + arguments
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", str(columns), "-y", str(rows),
                  " ".join(quote(word) for word in ["/usr/bin/python3", wrapper, go, self.notes] + command))
        self.tmux("set-option", "-g", "set-clipboard", "on")
        self.tmux("pipe-pane", "-o", "cat >> " + quote(self.bytes_path))
        open(go, "w").close()

    def tmux(self, *arguments):
        return subprocess.run(["tmux", "-u", "-L", self.socket] + list(arguments), check=True,
                              capture_output=True, text=True).stdout

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"], capture_output=True)
        shutil.rmtree(self.scratch, ignore_errors=True)

    def text(self, colours=False):
        return self.tmux("capture-pane", "-p", *(["-e"] if colours else []))

    def lines(self):
        """The lines shown, those the terminal wrapped joined again."""
        return self.tmux("capture-pane", "-p", "-J").split("\n")

    def keys(self, *keys):
        self.tmux("send-keys", *keys)

    def click(self, column, row, button=0):
        """A press and release at a cell as the terminal reports it (X10 encoding)."""
        press = [0x1B, ord("["), ord("M"), 32 + button, 33 + column, 33 + row]
        release = [0x1B, ord("["), ord("M"), 32 + 3, 33 + column, 33 + row]
        self.tmux("send-keys", "-H", *["%02x" % b for b in press + (release if button < 64 else [])])

    def pid(self):
        path = self.notes + ".pid"
        def written():
            with open(path) as f:
                return f.read()
        return int(wait_for(lambda: os.path.exists(path) and written(), "the viewer to start"))

    def ended(self):
        wait_for(lambda: os.path.exists(self.notes), "the viewer to end")
        with open(self.notes) as f:
            return json.load(f)

    def shows(self, text):
        return wait_for(lambda: text in self.text(), "the screen to show " + repr(text))

    def screen(self, columns, rows):
        """The screen as pyte rebuilds it from every byte the viewer wrote."""
        screen = pyte.Screen(columns, rows)
        with open(self.bytes_path, "rb") as f:
            pyte.ByteStream(screen).feed(f.read())
        return screen

    def flag(self, name):
        return self.tmux("display-message", "-p", "#{%s}" % name).strip()


def quote(word):
    return "'" + word.replace("'", "'\\''") + "'"


def row_of(screen, row):
    return "".join(screen.buffer[row][column].data for column in range(screen.columns))


class ViewerTestCase(unittest.TestCase):
    columns, rows = 80, 24

    def open(self, arguments, columns=None, rows=None, environment=None):
        pane = Pane(self.id().split(".")[-1], columns or self.columns, rows or self.rows, arguments, environment)
        self.addCleanup(pane.close)
        return pane

    def table(self, text):
        fd, path = tempfile.mkstemp(prefix="quenda-table-")
        with os.fdopen(fd, "wb") as f:
            f.write(text if isinstance(text, bytes) else text.encode())
        self.addCleanup(os.unlink, path)
        return path


class Layout(ViewerTestCase):
    """The bundled sample as it first shows, cell by cell."""

    def check_sample(self, columns, rows):
        pane = self.open([SAMPLE], columns, rows)
        pane.shows("Lovelace")
        screen = wait_for(lambda: (lambda s: "Lovelace" in row_of(s, 1) and s)(pane.screen(columns, rows)), "the bytes")
        # A wrapped first column, centred; the second column's field centred down its two lines, on the first.
        self.assertEqual(row_of(screen, 0)[:10], "   Ada    ")
        self.assertEqual(row_of(screen, 1)[:10], "Lovelace  ")
        self.assertEqual(row_of(screen, 0)[10:18], "\u2502 1815  ")
        # Each field in its column, never over a grid line.
        self.assertEqual(row_of(screen, 0)[28:39], "\u2502London    ")
        self.assertEqual(row_of(screen, 0)[59:66], "\u2502    A\u2502")
        # The grid lines down every row, the line under each row on its last cell row.
        for row in range(12):
            for column in GRID_COLUMNS:
                self.assertEqual(screen.buffer[row][column].data, "\u2502", "row %d, column %d" % (row, column))
            for column in (0, 12, 40, 64):
                self.assertEqual(screen.buffer[row][column].underscore, row % 2 == 1, "row %d, column %d" % (row, column))
        # The empty line of the file is a row of its own, still with its lines.
        self.assertEqual(row_of(screen, 6)[:11], "          \u2502")
        # Below the rows, nothing; the right edge is the bar of the rows, blank while all rows show.
        for row in range(12, rows):
            self.assertEqual(row_of(screen, row).strip(), "", "row %d" % row)
        self.assertEqual(screen.buffer[0][columns - 1].data, " ")
        pane.keys("q")
        self.assertEqual(pane.ended()["status"], 0)

    def test_at_80_by_24(self):
        self.check_sample(80, 24)

    def test_at_200_by_50(self):
        self.check_sample(200, 50)

    def test_wide_characters_take_two_cells_and_marks_none(self):
        path = self.table("|\n\u6771\u4eac|\U0001F600x|e\u0301t\u00e9\n")
        pane = self.open([path])
        pane.shows("\u6771")
        screen = pane.screen(80, 24)
        line = [screen.buffer[0][c].data for c in range(24)]
        # 東京 centred in column 1's eight cells, each taking two.
        self.assertEqual(line[2:6], ["\u6771", "", "\u4eac", ""])
        self.assertEqual(line[10], "\u2502")
        # The emoji takes two cells, the x the next; a combining accent rides on its letter.
        self.assertEqual(screen.buffer[0][12].data + screen.buffer[0][14].data, "\U0001F600x")


class Keys(ViewerTestCase):
    """Selection by the keys and the mouse, finding a row by typing, copying."""

    def highlighted_rows(self, pane):
        screen = pane.screen(self.columns, self.rows)
        return [row for row in range(self.rows) if screen.buffer[row][3].bg == "blue"]

    def test_down_selects_the_next_row_in_the_highlight_colours(self):
        pane = self.open([SAMPLE])
        pane.shows("Lovelace")
        # The keyboard starts on the first row, so the first Down selects the second.
        pane.keys("Down")
        wait_for(lambda: self.highlighted_rows(pane) == [2, 3], "the second row to be selected")
        pane.keys("Down")
        wait_for(lambda: self.highlighted_rows(pane) == [4, 5], "the third row to be selected")
        # The row the keyboard is on is marked in bold.
        self.assertTrue(pane.screen(self.columns, self.rows).buffer[4][2].bold)
        # As tmux has it: bold on a blue background, the line under the row an underline.
        coloured = pane.text(colours=True).split("\n")
        self.assertIn("\x1b[0;1m", coloured[4])
        self.assertIn("\x1b[44m", coloured[4])
        self.assertIn("\x1b[4m", coloured[5])
        self.assertNotIn("\x1b[44m", coloured[2])
        pane.keys("End")
        wait_for(lambda: self.highlighted_rows(pane) == [10, 11], "the last row to be selected")

    def test_a_click_selects_the_row_under_it(self):
        pane = self.open([SAMPLE])
        pane.shows("Lovelace")
        pane.click(20, 9)
        wait_for(lambda: self.highlighted_rows(pane) == [8, 9], "the clicked row to be selected")

    def test_typing_finds_a_row_by_the_start_of_its_first_field(self):
        pane = self.open([SAMPLE])
        pane.shows("Lovelace")
        pane.keys("-l", "Ba")
        wait_for(lambda: self.highlighted_rows(pane) == [10, 11], "Barbara Liskov to be selected")

    def test_the_copy_key_sends_the_row_to_the_terminals_clipboard(self):
        pane = self.open([SAMPLE])
        pane.shows("Lovelace")
        pane.keys("Down", "C-y")
        wait_for(lambda: pane.tmux("list-buffers"), "a buffer from the viewer's OSC 52")
        self.assertEqual(pane.tmux("show-buffer"),
                         "Alan Turing\t1912\ta universal machine\tMaida Vale\tlogician\ton computable numbers\tB")


class Screen(ViewerTestCase):
    """A resize, sideways scrolling, a long list and a row of 100 MB."""

    def test_a_resize_is_drawn_at_the_new_size(self):
        pane = self.open([SAMPLE])
        pane.shows("Lovelace")
        pane.tmux("resize-window", "-x", "40", "-y", "10")
        wait_for(lambda: pane.text().split("\n")[1].startswith("Lovelace"), "the table at the new size")
        lines = pane.text().split("\n")
        # The last column is the bar of the rows, which no longer all show.
        self.assertEqual(lines[0], "   Ada    \u2502 1815  \u2502   notes \u2502London    \u2588")
        self.assertTrue(lines[9].startswith("\u2588"), "the bar of the sideways scroll along the bottom")

    def test_right_scrolls_sideways_when_the_table_is_wider_than_the_terminal(self):
        pane = self.open([SAMPLE], columns=40, rows=10)
        pane.shows("Lovelace")
        sideways = lambda: pane.lines()[9][:39]
        self.assertTrue(sideways().startswith("\u2588"), sideways())
        pane.keys("Right", "Right", "Right", "Right", "Right")
        # Five steps of two cells each: the table's tenth cell is the first shown.
        wait_for(lambda: pane.lines()[1].startswith("\u2502       \u2502"), "the table scrolled ten cells")
        self.assertTrue(sideways().startswith("\u2591"), "the sideways thumb moved right: " + sideways())

    def test_the_bar_at_the_right_edge_shows_where_the_rows_are(self):
        path = self.table("|\n" + "".join("row %d|x\n" % n for n in range(1000)))
        pane = self.open([path], columns=40, rows=10)
        pane.shows("row 0")
        # The bottom row is the bar of the sideways scroll, as the table is wider than 40 cells.
        edge = lambda: "".join(line[39:40] for line in pane.lines()[:9])
        self.assertEqual(edge(), "\u2588" + "\u2591" * 8)
        pane.keys("End")
        wait_for(lambda: edge() == "\u2591" * 8 + "\u2588", "the thumb at the bottom")
        self.assertIn("row 999", pane.text())

    def test_a_row_of_100_mb_shows_its_start(self):
        path = self.table(b"|\nhuge" + b"x" * (100 << 20) + b"|second\nsmall|next\n")
        pane = self.open([path])
        pane.shows("next")
        self.assertTrue(pane.lines()[0].startswith("hugexxxx"), pane.lines()[0])
        # The next field, cut at the end of its column.
        self.assertEqual(pane.lines()[0][10:19], "\u2502 secon \u2502")


class WaysOut(ViewerTestCase):
    """Every way out leaves the terminal as it was: its modes, the screen
    before the viewer, the cursor; and messages come after the screen."""

    def check_restored(self, pane, status):
        ended = pane.ended()
        self.assertEqual(ended["status"], status)
        self.assertTrue(ended["modes_kept"], "stty -a differs after the viewer")
        pane.shows("AFTER THE VIEWER")
        self.assertEqual(pane.flag("alternate_on"), "0")
        self.assertEqual(pane.flag("cursor_flag"), "1")
        # With what scrolled off the top, as a sanitizer's report may make it.
        shown = pane.tmux("capture-pane", "-p", "-J", "-S", "-").split("\n")
        lines = [line for line in shown if line.strip()]
        self.assertEqual(lines[0], "BEFORE THE VIEWER")
        return lines

    def test_closing_keys(self):
        for key in ("q", "Escape"):
            with self.subTest(key=key):
                pane = self.open([SAMPLE])
                pane.shows("Lovelace")
                pane.keys(key)
                lines = self.check_restored(pane, 0)
                self.assertEqual(lines, ["BEFORE THE VIEWER", "AFTER THE VIEWER"])
                pane.close()

    def test_signals(self):
        for name, key in (("SIGINT", "C-c"), ("SIGTERM", None), ("SIGHUP", None), ("SIGQUIT", None), ("SIGSEGV", None)):
            with self.subTest(signal=name):
                pane = self.open([SAMPLE])
                pane.shows("Lovelace")
                number = getattr(signal, name)
                if key:
                    pane.keys(key)
                else:
                    os.kill(pane.pid(), number)
                # A sanitized viewer's runtime reports a fault itself, once the terminal is restored, and exits with 1.
                sanitized = number == signal.SIGSEGV and "ASAN_OPTIONS" in os.environ
                self.check_restored(pane, 1 if sanitized else -number)
                pane.close()

    def test_a_file_that_cannot_be_read_is_said_after_the_screen(self):
        pane = self.open(["/nonexistent/table"])
        wait_for(lambda: pane.flag("alternate_on") == "1", "the empty table")
        self.assertNotIn("cannot read", pane.text())
        pane.keys("q")
        lines = self.check_restored(pane, 1)
        self.assertIn("quenda: cannot read '/nonexistent/table': No such file or directory", lines)

    def test_a_terminal_that_cannot_place_its_cursor_is_refused(self):
        pane = self.open([SAMPLE], environment={"TERM": "dumb"})
        lines = self.check_restored(pane, 1)
        self.assertIn("cannot use the terminal: the terminal 'dumb' cannot place its cursor", " ".join(lines))

    def test_the_terminal_when_asked_though_a_display_is_named(self):
        # Qt is not started: the display named would not answer it.
        pane = self.open([SAMPLE], environment={"TORVANEL_PLATFORM": "terminal", "DISPLAY": ":9731"})
        pane.shows("Lovelace")
        pane.keys("q")
        self.assertEqual(self.check_restored(pane, 0), ["BEFORE THE VIEWER", "AFTER THE VIEWER"])

    def test_a_platform_that_is_not_there_is_named(self):
        pane = self.open([SAMPLE], environment={"TORVANEL_PLATFORM": "qt"})
        lines = self.check_restored(pane, 1)
        self.assertIn("cannot open a display", " ".join(lines))


if __name__ == "__main__":
    QUENDA = os.path.abspath(sys.argv.pop(1))
    unittest.main()
