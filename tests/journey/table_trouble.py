"""Journey: tables that another program holds or that lack a field.

While another program holds the append lock of the participants' table,
entering a participant is refused within a moment with a message naming
the table; the entry stays in the window and Enter stores it once the lock
is gone. A participants table without an expected field stops the start
with one German message naming the table and the field."""

import contextlib
import os
import subprocess
import sys
import time

import steps
from dbfread import DBF
from quirldriver import brief, check, run_journey, slowdown, wait_until

# Another program that keeps to the tables' locking: it holds the append
# lock byte of a table (an open-file-description lock) until stdin closes.
LOCK_HOLDER = r"""
import fcntl, os, struct, sys
fd = os.open(sys.argv[1], os.O_RDWR)
fcntl.fcntl(fd, fcntl.F_OFD_SETLK, struct.pack("hhqqi4x", fcntl.F_WRLCK, os.SEEK_SET, 0x7FFFFFFD, 1, 0))
print("bereit", flush=True)
sys.stdin.read()
"""
HELD_TEXT = "Ein anderes Programm hält die Tabelle „{}.dbf“ gesperrt"


@contextlib.contextmanager
def append_lock_held(p, table):
    holder = subprocess.Popen(["/usr/bin/python3", "-c", LOCK_HOLDER, os.path.join(p.data_dir, table + ".dbf")],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        check(holder.stdout.readline().strip() == "bereit", "the lock holder did not take the lock")
        yield
    finally:
        holder.stdin.close()
        holder.wait(timeout=10)


def refused_within(p, seconds, *fragments):
    """The key just pressed must bring a message with the fragments within
    that time (the window does not freeze while it waits)."""
    began = time.monotonic()
    text = p.expect_message(*fragments)
    waited = time.monotonic() - began
    check(waited < seconds * slowdown(), f"the message came after {waited:.1f} s")
    check("SQL" not in text, f"the statement's text in the message: {text!r}")


def without_field(path, dropped):
    """Writes the table anew, as another dBase program would, without one field."""
    import dbf
    specs = []
    for field in DBF(path).fields:
        if field.name.lower() == dropped:
            continue
        size = f"({field.length},{field.decimal_count})" if field.type == "N" else f"({field.length})"
        specs.append(f"{field.name.lower()} {field.type}{size}")
    os.remove(path)
    table = dbf.Table(path, "; ".join(specs), dbf_type="db3", codepage="cp1252")
    table.open(dbf.READ_WRITE)
    table.close()


def start_refused(p):
    """Starts the program, which must show one message and end; returns its text."""
    log = open(os.path.join(p.work_dir, "program-output.txt"), "a")
    p.process = subprocess.Popen([p.binary], env=p.env, cwd=p.start_dir, stdout=log, stderr=subprocess.STDOUT)
    title, text = p.message(timeout=30)
    p.answer()
    try:
        code = p.process.wait(timeout=20 * slowdown())
    except subprocess.TimeoutExpired:
        raise AssertionError("the program did not end after its start-up message")
    check(code == 1, f"the program ended with exit code {code}")
    check(not p.message_boxes(), "a second message box is open")
    p.process = None
    return title, text


def scenario(j):
    p = j.program
    with j.step("start on an empty data folder"):
        p.start()

    with j.step("a club and a driver"):
        steps.create_clubs(p, ["MSC Nord"])
        steps.create_drivers(p, [("Berger", "Anna", "w", "MSC Nord", "L11")])
        driver = steps.row_of(p.table("fahrer"), name="Berger", vorname="Anna")

    with j.step("an entry while another program holds the append lock is refused in a moment and kept"):
        steps.open_participant_entry(p)
        with append_lock_held(p, "teilnehmer"):
            p.type("Berger")
            p.keys("Return")
            p.type("Anna")
            p.keys("Return")
            p.clear_field(3)
            p.type("1")
            p.keys("Return")
            p.clear_field(4)
            p.type("7")
            p.keys("Return")  # leaves the start-number field: the commit
            refused_within(p, 4, HELD_TEXT.format("teilnehmer"), "nichts gespeichert")
            # The other program keeps its lock a while longer: the window
            # must not try again by itself meanwhile.
            time.sleep(2)
            p.refuse_message_box()

    with j.step("Enter in the start-number field stores the kept entry once the lock is gone"):
        check(p.table("teilnehmer") == [], f"teilnehmer.dbf holds {brief(p.table('teilnehmer'))}")
        p.wait_active(steps.ENTRY_WINDOW)
        p.keys("Return")
        rows = p.wait_rows("teilnehmer", "Anna Berger entered under 7",
                           lambda rows: steps.row_of(rows, pnmr=driver["pnmr"], startnr=7, klasse=1))
        check(len(rows) == 1, f"teilnehmer.dbf holds {brief(rows)}")
        steps.close_to_main(p)

    with j.step("a participants table without the field training stops the start with one German message"):
        p.quit()
        without_field(os.path.join(p.data_dir, "teilnehmer.dbf"), "training")
        title, text = start_refused(p)
        check(title == "Fehler" and "„teilnehmer.dbf“" in text and "„training“" in text,
              f"start-up message '{title}': {text!r}")
        check("no such" not in text and "SQL" not in text, f"engine text in the message: {text!r}")


if __name__ == "__main__":
    sys.exit(run_journey("table_trouble", scenario))
