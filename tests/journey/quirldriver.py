"""Drives the real quirlbahn program on an X display the way an operator does.

One Program is one isolated installation: its own HOME and XDG folders, an
empty data folder made by quirl-setup, and a pseudo-terminal mapped as COM2
in ports.ini that stands in for the timing device. Keys go through XTest
(xdotool); message boxes are read through their copy shortcut; every result
is read back from the .dbf files.
"""

import configparser
import contextlib
import glob
import os
import re
import subprocess
import sys
import time
import traceback

from dbfread import DBF

# Message box titles and the patterns that find them (xdotool's patterns do
# not match an umlaut with "."; "[^t]" does).
MESSAGE_TITLES = {"Information": "^Information$", "Warnung": "^Warnung$", "Fehler": "^Fehler$",
                  "Bestätigen": "^Best[^t]*tigen$"}
MAIN_TITLE = r"Vers\. .*HEUER - ALGE$"
DEVICE_PORT = "COM2"


class JourneyFailure(AssertionError):
    pass


def slowdown():
    """Factor for every wait: CI may run many tests at once."""
    return float(os.environ.get("QB_JOURNEY_SLOWDOWN", "1"))


def wait_until(what, condition, timeout=10.0, interval=0.05):
    """Polls condition until it returns a true value; fails naming what."""
    deadline = time.monotonic() + timeout * slowdown()
    last = None
    while True:
        try:
            last = condition()
        except (OSError, ValueError) as error:  # a file being rewritten
            last = None
            reason = error
        else:
            reason = None
        if last:
            return last
        if time.monotonic() > deadline:
            raise JourneyFailure(f"timed out waiting for {what}" + (f" ({reason})" if reason else ""))
        time.sleep(interval)


def xdotool(*args, check=True):
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        raise JourneyFailure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout.strip()


class Program:
    """The program in an isolated home, with the device line behind COM2."""

    def __init__(self, build_dir, work_dir):
        self.build_dir = build_dir
        self.work_dir = work_dir
        self.binary = os.path.join(build_dir, "app", "quirlbahn")
        home = os.path.join(work_dir, "home")
        self.env = dict(os.environ)
        self.env.update(
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, ".config"),
            XDG_DATA_HOME=os.path.join(home, ".local", "share"),
            QT_QPA_PLATFORM="xcb",
            LANG="de_DE.UTF-8",
        )
        self.env.pop("WAYLAND_DISPLAY", None)
        self.message_log = os.path.join(work_dir, "messages.txt")
        self.env["QUIRLBAHN_MESSAGE_LOG"] = self.message_log
        self.messages_read = 0
        self.data_dir = os.path.join(self.env["XDG_DATA_HOME"], "quirlbahn", "daten")
        self.process = None
        # The program is started from an empty folder, as from a launcher:
        # it must leave nothing there.
        self.start_dir = os.path.join(work_dir, "start")
        os.makedirs(self.start_dir)
        self.device, device_tty = os.openpty()
        # Keep our end of the terminal open so the line survives restarts.
        self.device_tty = device_tty
        os.set_blocking(self.device, False)
        self._make_installation(os.ttyname(device_tty))

    def _make_installation(self, tty_path):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "quirlbahn")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "ports.ini"), "w") as ports:
            ports.write(f"[ports]\n{DEVICE_PORT}={tty_path}\n")
        setup = os.path.join(self.build_dir, "tools", "quirl-setup")
        subprocess.run([setup, self.data_dir], env=self.env, check=True, capture_output=True)

    # -- program life ------------------------------------------------------

    def start(self):
        """Starts the program and waits until its start-up timers have run."""
        backups_before = self.backups_logged()
        log = open(os.path.join(self.work_dir, "program-output.txt"), "a")
        self.process = subprocess.Popen([self.binary], env=self.env, cwd=self.start_dir,
                                        stdout=log, stderr=subprocess.STDOUT)
        self.main = self.wait_window(MAIN_TITLE, timeout=30)
        self.wait_active(MAIN_TITLE)
        # Half a second after start the backup is switched on and written and
        # the next driver proposed; after one second the device is reconnected
        # when it was in use. Both take the focus to the main window, so the
        # first key waits for both.
        wait_until("the first backup after start", lambda: self.backups_logged() > backups_before, 15)
        wait_device_reconnected(self)

    def backups_logged(self):
        return sum(1 for line in self.log_lines("proto.txt") if line.endswith(" gesichert"))

    def quit(self):
        """Closes the program through its menu Datei > beenden."""
        self.wait_active(MAIN_TITLE)
        self.open_popup("alt+d")
        self.keys("Up", "Return")
        try:
            self.process.wait(timeout=20 * slowdown())
        except subprocess.TimeoutExpired:
            raise JourneyFailure("the program did not end after Datei > beenden")
        if self.process.returncode != 0:
            raise JourneyFailure(f"the program ended with exit code {self.process.returncode}")
        self.process = None

    def shown_windows(self):
        return xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), check=False).split()

    def open_popup(self, *keys_or_click):
        """Opens a menu (by keys, or by a click given as xdotool arguments)
        and waits until it is on the screen, so that the arrow keys reach it."""
        before = len(self.shown_windows())
        if keys_or_click[0] == "mousemove":
            xdotool(*keys_or_click)
        else:
            self.keys(*keys_or_click)
        wait_until("the menu to open", lambda: len(self.shown_windows()) > before, 5)

    def kill(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def assert_running(self):
        if self.process.poll() is not None:
            raise JourneyFailure(f"the program ended by itself (exit code {self.process.returncode})")

    # -- windows -------------------------------------------------------------

    def visible_windows(self, title):
        out = xdotool("search", "--onlyvisible", "--name", title, check=False)
        if self.process is not None:
            pid = str(self.process.pid)
            return [w for w in out.split() if xdotool("getwindowpid", w, check=False) == pid]
        return out.split()

    def wait_window(self, title, timeout=10):
        self.assert_running()
        windows = wait_until(f"window '{title}' to be shown", lambda: self.visible_windows(title), timeout)
        return windows[0]

    def wait_window_gone(self, title, timeout=10):
        wait_until(f"window '{title}' to close", lambda: not self.visible_windows(title), timeout)

    def active_title(self):
        return xdotool("getactivewindow", "getwindowname", check=False)

    def wait_active(self, title, timeout=10):
        self.assert_running()
        self.refuse_message_box()
        wait_until(f"window '{title}' to be active (active: '{self.active_title()}')",
                   lambda: re.search(title, self.active_title()), timeout)

    # -- keys ----------------------------------------------------------------

    def keys(self, *names):
        """Presses keys by X keysym names, e.g. keys('ctrl+h', 'Return')."""
        self.assert_running()
        xdotool("key", "--delay", "40", *names)

    def type(self, text):
        self.assert_running()
        xdotool("type", "--delay", "40", text)

    def clear_field(self, length=12):
        """Empties the focused line edit (Ctrl+A would be typed as a character)."""
        self.keys("End", *(["BackSpace"] * length))

    # -- message boxes -------------------------------------------------------

    def message_boxes(self):
        found = []
        for title, pattern in MESSAGE_TITLES.items():
            found += [(title, w) for w in self.visible_windows(pattern)]
        return found

    def message(self, timeout=10):
        """Waits for a message box and returns (title, text); it stays open."""
        wait_until("a message box", self.message_boxes, timeout)
        records = wait_until("the message box in the message log",
                             lambda: self.logged_messages()[self.messages_read:], timeout)
        self.messages_read += 1
        title, text = records[0]
        wait_until(f"message box '{title}' to be active", lambda: self.active_title() == title, timeout)
        return title, text

    def message_boxes_within(self, seconds):
        """True when a message box comes up within that time."""
        try:
            wait_until("a message box", self.message_boxes, seconds)
        except JourneyFailure:
            return False
        return True

    def logged_messages(self):
        if not os.path.exists(self.message_log):
            return []
        with open(self.message_log, encoding="utf-8") as log:
            records = log.read().split("\n\x1e\n")[:-1]
        return [tuple(r.split("\n", 1)) for r in records]

    def answer(self, key="Return"):
        """Answers the open message box with a key (Return = its default button)."""
        before = len(self.message_boxes())
        self.keys(key)
        wait_until("the message box to close", lambda: len(self.message_boxes()) < before)

    def expect_message(self, *fragments, answer="Return", title=None):
        """A message box must come up that holds every fragment; it is answered."""
        shown_title, text = self.message()
        missing = [f for f in fragments if f not in text]
        if missing or (title and shown_title != title):
            self.answer("Escape")
            raise JourneyFailure(f"message box '{shown_title}' reads {text!r}; expected "
                                 f"{title or 'any title'} with {missing or list(fragments)}")
        self.answer(answer)
        return text

    def refuse_message_box(self):
        boxes = self.message_boxes()
        if boxes:
            title, text = self.message()
            raise JourneyFailure(f"unexpected message box '{title}': {text!r}")

    # -- timing device -------------------------------------------------------

    def send_device_line(self, line):
        os.write(self.device, (line + "\r").encode("ascii"))
        self._drain()

    def _drain(self):
        # The terminal echoes nothing once the program set it raw; read any
        # echo from before that so the buffer never fills.
        with contextlib.suppress(BlockingIOError, OSError):
            while os.read(self.device, 4096):
                pass

    # -- files ---------------------------------------------------------------

    def table(self, name):
        path = os.path.join(self.data_dir, name + ".dbf")
        return [dict(r) for r in DBF(path, encoding="cp1252", lowernames=True, char_decode_errors="replace")]

    def append_row_as_other_program(self, name, values):
        """Appends a record the way another dBase program does: fixed-width
        fields after the header, the record count raised, the end mark kept.
        Fields not given are left blank."""
        path = os.path.join(self.data_dir, name + ".dbf")
        fields = DBF(path, lowernames=True).fields
        record = b" "
        for field in fields:
            value = values.get(field.name.lower())
            if value is None:
                text = " " * field.length
            elif field.type == "N":
                text = f"{value:>{field.length}.{field.decimal_count}f}"
            else:
                text = f"{value:<{field.length}}"
            record += text.encode("cp1252")
        with open(path, "r+b") as table:
            header = bytearray(table.read(12))
            count = int.from_bytes(header[4:8], "little")
            header_length = int.from_bytes(header[8:10], "little")
            record_length = int.from_bytes(header[10:12], "little")
            check(len(record) == record_length, f"record of {len(record)} bytes for {name}.dbf")
            table.seek(header_length + count * record_length)
            table.write(record + b"\x1a")
            table.truncate()
            table.seek(4)
            table.write((count + 1).to_bytes(4, "little"))

    def wait_rows(self, name, what, predicate, timeout=10):
        """Waits until predicate(rows of table name) holds; fails showing the rows read."""
        seen = []

        def holds():
            seen[:] = self.table(name)
            return predicate(seen)

        try:
            wait_until(what, holds, timeout)
        except JourneyFailure as failure:
            raise JourneyFailure(f"{failure}; {name}.dbf holds {brief(seen)}") from None
        return seen

    def data_files(self, file_name):
        """Files of that name anywhere in the program's data folders."""
        pattern = os.path.join(self.env["XDG_DATA_HOME"], "quirlbahn", "**", file_name)
        return glob.glob(pattern, recursive=True)

    def log_lines(self, file_name):
        lines = []
        for path in self.data_files(file_name):
            with open(path, encoding="cp1252", errors="replace") as f:
                lines += f.read().splitlines()
        return lines

    def screenshot(self, name):
        path = os.path.join(self.work_dir, name + ".png")
        subprocess.run(["import", "-window", "root", path], capture_output=True)
        return path


def brief(rows):
    """Rows without their empty fields, for failure messages."""
    return [{k: v for k, v in r.items() if v not in (None, 0, "")} for r in rows]


class Journey:
    """Named steps: a failure says which step and what was read."""

    def __init__(self, name, program):
        self.name = name
        self.program = program
        self.current = None
        self.started = time.monotonic()

    @contextlib.contextmanager
    def step(self, title):
        self.current = title
        begin = time.monotonic()
        print(f"[{self.name}] {title} ...", flush=True)
        try:
            yield
        except Exception as error:
            shot = self.program.screenshot(re.sub(r"\W+", "-", f"{self.name}-{title}").strip("-"))
            print(f"[{self.name}] FAILED in step '{title}': {error}\n  screen: {shot}", flush=True)
            raise
        print(f"[{self.name}] {title}: ok ({time.monotonic() - begin:.1f} s)", flush=True)


def check(condition, what):
    if not condition:
        raise JourneyFailure(what)


def run_journey(name, scenario):
    """Runs scenario(journey) on a fresh installation; exit code for ctest."""
    build_dir = os.path.abspath(sys.argv[1])
    work_dir = os.path.join(build_dir, "journey", name)
    subprocess.run(["rm", "-rf", work_dir], check=True)
    os.makedirs(work_dir)
    program = Program(build_dir, work_dir)
    journey = Journey(name, program)
    try:
        scenario(journey)
    except JourneyFailure:
        return 1
    except Exception:
        traceback.print_exc()
        return 1
    finally:
        program.kill()
    print(f"[{name}] passed in {time.monotonic() - journey.started:.0f} s", flush=True)
    return 0


def send_device_lines_together(program, lines, line_end="\r\n"):
    """Writes several device lines in one write, as they reach the program
    when the device sends them close together or while the program is busy."""
    os.write(program.device, "".join(line + line_end for line in lines).encode("ascii"))
    program._drain()


def holds_device_open(program):
    """True while the program has the device's terminal open."""
    tty = os.ttyname(program.device_tty)
    fds = f"/proc/{program.process.pid}/fd"
    for fd in os.listdir(fds):
        with contextlib.suppress(OSError):  # closed meanwhile
            if os.readlink(os.path.join(fds, fd)) == tty:
                return True
    return False


def reconnects_device_at_start(program):
    """Whether the settings have the CP 520 switched on (the default), so
    that the program reconnects it a second after start."""
    path = os.path.join(program.env["XDG_CONFIG_HOME"], "quirlbahn", "qbeinstellungen.ini")
    settings = configparser.ConfigParser(interpolation=None, strict=False)
    with contextlib.suppress(FileNotFoundError):
        with open(path, encoding="cp1252") as ini:
            settings.read_file(ini)
    value = settings.get("TAGH520", "TAGH-CP520-aktiv", fallback="1")
    try:
        return int(value) != 0
    except ValueError:
        return True


def wait_device_reconnected(program):
    """Waits until the start-up reconnect of the device has run (it opens
    the device's terminal, then moves the focus to the main window); a
    message box instead fails the journey with its text."""
    if not reconnects_device_at_start(program):
        return

    def reconnected():
        program.assert_running()
        program.refuse_message_box()
        return holds_device_open(program)

    wait_until(f"the program to reconnect the timing device on {DEVICE_PORT} a second after start", reconnected, 15)
