"""What the operator does, key by key, in the program's windows."""

import time

from quirldriver import MAIN_TITLE, DEVICE_PORT, wait_until

CLUB_WINDOW = "^Clubverwaltung$"
NEW_CLUB = "^Neuen Club aufnehmen:$"
DRIVER_WINDOW = "^Fahrer - Datenbank-Verwaltung$"
ENTRY_WINDOW = r"^Teilnehmer zur Tageswertung erfassen\.\.\.$"
SEARCH_WINDOW = r"^Teilnehmer nach Namen suchen\.\.\.\.$"
PORT_DIALOG = "^Comport eintragen:$"
RUN_FIELDS = {"trg": ("training", "straftr", "traing"),
              "lf1": ("zeit1", "straf1", "lauf_1"),
              "lf2": ("zeit2", "straf2", "lauf_2")}
RESULT_FIELDS = [f for fields in RUN_FIELDS.values() for f in fields] + ["gesamt", "zeitgleich"]
CORRECTION_KEYS = {"trg": ("F10", "Training"), "lf1": ("F11", "Lauf 1"), "lf2": ("F12", "Lauf 2")}


def close_to_main(p):
    p.keys("Escape")
    p.wait_active(MAIN_TITLE)


def row_of(rows, **fields):
    found = [r for r in rows if all(r.get(k) == v for k, v in fields.items())]
    return found[0] if len(found) == 1 else None


def create_clubs(p, names):
    """Creates each club in the club management window (Ctrl+F3, Ctrl+N)."""
    p.keys("ctrl+F3")
    p.wait_active(CLUB_WINDOW)
    for name in names:
        p.keys("ctrl+n")
        p.wait_active(NEW_CLUB)
        p.type(name)
        p.keys("Return")  # leaving the name field creates the club
        p.wait_rows("clubs", f"club '{name}' to be stored",
                    lambda rows: any(r["clubname"] == name for r in rows))
        p.wait_active("Clubverwaltung|neu angelegt!")
    close_to_main(p)


def create_drivers(p, drivers):
    """Creates drivers in the driver database window in quick-entry mode.

    drivers: (surname, first name, sex, club name, licence)."""
    p.keys("ctrl+F2")
    p.wait_active(DRIVER_WINDOW)
    p.keys("F5")  # quick entry: street, postcode and town are skipped
    for surname, first, sex, club, licence in drivers:
        p.keys("ctrl+n")
        p.type(surname)
        p.keys("Return")
        p.type(first)
        p.keys("Return")
        p.clear_field(3)
        p.type(sex)
        p.keys("Return")
        p.type(club)  # type-ahead over the club names
        p.keys("Return")
        p.type(licence)
        p.keys("ctrl+k")
        p.wait_rows("fahrer", f"driver {first} {surname} to be stored",
                    lambda rows: row_of(rows, name=surname, vorname=first))
        p.wait_active(DRIVER_WINDOW)
    close_to_main(p)


def open_participant_entry(p):
    p.keys("ctrl+F1")
    p.wait_active(ENTRY_WINDOW)


def type_participant(p, surname, first, klasse, startnr):
    """Surname, first name, class and start number; Enter after the start
    number leaves the field and commits."""
    p.type(surname)
    p.keys("Return")
    p.type(first)
    p.keys("Return")
    p.clear_field(3)
    p.type(str(klasse))
    p.keys("Return")
    p.clear_field(4)
    p.type(str(startnr))
    p.keys("Return")


def enter_participant(p, driver_number, surname, first, klasse, startnr):
    type_participant(p, surname, first, klasse, startnr)
    p.wait_rows("teilnehmer", f"{first} {surname} to be entered with start number {startnr}",
                lambda rows: row_of(rows, pnmr=driver_number, startnr=startnr, klasse=klasse))


def connect_device(p):
    """A fresh installation is connected to the CP 520 on COM2 one second
    after start. The operator checks the port: Ctrl+H disconnects, Ctrl+H
    again opens the port dialog, where COM2 is typed and taken."""
    p.keys("ctrl+h")
    time.sleep(0.3)
    p.keys("ctrl+h")
    p.wait_active(PORT_DIALOG)
    p.keys("Tab")  # from the list of ports to the port field
    p.clear_field(8)
    p.type(DEVICE_PORT)
    p.keys("Tab", "space")  # "übernehmen"
    p.wait_window_gone(PORT_DIALOG)
    p.wait_active(MAIN_TITLE)


def device_line(seconds):
    """A HEUER CP 520 finish line: 'T', the channel, and the time at 17..27."""
    minutes, rest = divmod(round(seconds * 100), 6000)
    text = f"{minutes:02d}:{rest // 100:02d}.{rest % 100:02d}"
    return ("T0001 C1").ljust(16) + text.rjust(11)


def feed_time(p, seconds):
    """The device reports a finish; returns once the program has logged it."""
    before = len(p.log_lines("uhrproto.txt"))
    p.send_device_line(device_line(seconds))
    wait_until("the device line to be received",
               lambda: len(p.log_lines("uhrproto.txt")) > before)
    time.sleep(0.3)  # the automatic Enter is queued behind the line


def type_penalty_and_store(p, penalty):
    p.clear_field(4)
    p.type(str(penalty))
    p.keys("Return")


def stored_run(rows, startnr, run):
    row = row_of(rows, startnr=startnr)
    if not row:
        return None
    time_field, penalty_field, result_field = RUN_FIELDS[run]
    return row[time_field], row[penalty_field], row[result_field]


def wait_run(p, startnr, run, seconds, penalty, what):
    expected = (seconds, penalty, round(seconds + penalty, 2))

    def stored(rows):
        got = stored_run(rows, startnr, run)
        return got and tuple(round(v or 0, 2) for v in got) == expected

    p.wait_rows("teilnehmer", f"{what}: start number {startnr} {run} = {expected}", stored)


def set_start_number(p, startnr):
    p.wait_active(MAIN_TITLE)
    p.clear_field(4)
    p.type(str(startnr))


def show_participant(p, startnr):
    """Loads a participant into the main window by his start number."""
    set_start_number(p, startnr)
    p.keys("Return")


def toggle_transfer(p):
    p.keys("F8")


def hand_time(p, startnr, minutes, seconds_text, penalty):
    """Start number, Enter, then minutes, seconds, penalty typed by hand."""
    show_participant(p, startnr)
    p.type(str(minutes))  # one minute digit moves on to the seconds
    p.clear_field(6)
    p.type(seconds_text)
    p.keys("Return")
    type_penalty_and_store(p, penalty)


def correct_run(p, run, minutes, refused_seconds, seconds_text, penalty):
    """Opens the correction of the shown participant's run; the refused
    seconds text is typed first and must be typed again before storing."""
    key, caption = CORRECTION_KEYS[run]
    p.keys(key)
    p.wait_active(f"^Korrektur {caption}$")
    p.clear_field(3)
    p.type(str(minutes))
    p.keys("Return")
    p.clear_field(8)
    p.type(refused_seconds)
    p.keys("Return")  # refused: the focus stays in the seconds field
    p.clear_field(8)
    p.type(seconds_text)
    p.keys("Return")
    p.clear_field(4)
    p.type(str(penalty))
    p.keys("Return", "space")  # to "Ausführen" and press it
    p.wait_window_gone(f"^Korrektur {caption}$")
    p.wait_active(MAIN_TITLE)


def scoring_popup(p, item_index):
    """Right-click on the shown participant's name opens the scoring popup;
    the item is chosen with the arrow keys (separators are skipped)."""
    # The popup menus of the result lists and the name have no key of their
    # own: the operator reaches them with the mouse.
    p.open_popup("mousemove", "--window", p.main, "700", "40", "click", "3")
    p.keys(*(["Down"] * item_index), "Return")


def withdraw(p, startnr):
    show_participant(p, startnr)
    scoring_popup(p, 3)  # "Wertungsverlust"


def exclude(p, startnr):
    show_participant(p, startnr)
    scoring_popup(p, 4)  # "Wertungs-Ausschluss"


def restart(p):
    p.quit()
    p.start()


def feed_times_together(p, *lines):
    """Device lines in one write (finishes as device_line(seconds), other
    lines as they are); returns once the program has logged every finish."""
    from quirldriver import send_device_lines_together

    before = len(p.log_lines("uhrproto.txt"))
    finishes = sum(1 for line in lines if line.startswith("T"))
    send_device_lines_together(p, lines)
    # The automatic Enter is queued by the call that logs the lines; the
    # operator's next key reaches the program after it.
    wait_until(f"{finishes} device lines to be received",
               lambda: len(p.log_lines("uhrproto.txt")) >= before + finishes)


def enter_day(p, clubs, drivers, participants):
    """Creates the clubs and the drivers, enters the participants (driver
    index, class, start number) and returns to the main window."""
    create_clubs(p, clubs)
    create_drivers(p, drivers)
    open_participant_entry(p)
    stored = p.table("fahrer")
    for index, klasse, startnr in participants:
        surname, first = drivers[index][:2]
        number = row_of(stored, name=surname, vorname=first)["pnmr"]
        enter_participant(p, number, surname, first, klasse, startnr)
    close_to_main(p)
