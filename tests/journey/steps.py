"""What the operator does, key by key, in the program's windows."""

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
    wait_device_closed(p)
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
    """The device reports a finish; returns once Full Automatic has given it
    to the proposed driver (the journey calls watch_screen before start)."""
    before = len(p.log_lines("uhrproto.txt"))
    p.send_device_line(device_line(seconds))
    wait_until("the device line to be received",
               lambda: len(p.log_lines("uhrproto.txt")) > before)
    wait_time_assigned(p, seconds)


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


def menu_item(p, menu_key, *keys):
    """Opens a main-window menu by its Alt key and picks an item with the
    arrow keys (separators are skipped; Right opens a submenu)."""
    p.wait_active(MAIN_TITLE)
    p.open_popup(menu_key)
    p.keys(*keys, "Return")


def save_file_as(p, title, path):
    """Answers the save dialog of that title with a full path."""
    p.wait_active(title)
    p.clear_field(60)
    p.type(path)
    p.keys("Return")
    p.wait_window_gone(title)


DRAW_WINDOW = "^Startnummern auslosen$"
DAY_FILE_DIALOG = "^Tageswertung speichern$"


def window_place(p, title):
    """The top left corner of the shown window of that title on the screen."""
    from quirldriver import xdotool
    shell = xdotool("getwindowgeometry", "--shell", p.wait_window(title))
    values = dict(line.split("=", 1) for line in shell.splitlines())
    return int(values["X"]), int(values["Y"])


def click_in_window(window, x, y):
    """A left click at a point of the window, relative to its top left corner."""
    from quirldriver import xdotool
    xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")


# Points of the participant entry's controls at 1366x768 (window-relative).
def click_class_list(p, entry):
    click_in_window(entry, 166, 367)  # empty rows of the class list


def click_start_number(p, entry):
    click_in_window(entry, 786, 73)  # the "StartNr." field


def click_draw_button(p, entry):
    click_in_window(entry, 414, 205)  # "Startnummern vergeben"


def save_day_file(p):
    """Datei > Tageswertung speichern, and Enter on the offered name."""
    p.open_popup("alt+d")
    p.keys("Return")  # the menu's first item
    p.wait_active(DAY_FILE_DIALOG)
    p.keys("Return")
    p.wait_window_gone(DAY_FILE_DIALOG)
    p.wait_active(MAIN_TITLE)


def driver_number(p, surname, first):
    return row_of(p.table("fahrer"), name=surname, vorname=first)["pnmr"]


def set_up_day(p, clubs, drivers, participants):
    """Starts on an empty data folder and enters clubs, drivers and the
    participants (driver index, class, start number) by keys."""
    p.start()
    create_clubs(p, clubs)
    create_drivers(p, drivers)
    open_participant_entry(p)
    for index, klasse, startnr in participants:
        surname, first = drivers[index][:2]
        enter_participant(p, driver_number(p, surname, first), surname, first, klasse, startnr)
    close_to_main(p)


def store_typed_training(p, startnr, minutes, seconds_text, penalty, what):
    """The participant just loaded in the main window gets a typed time
    ("0512" is 5,12 seconds) as his training, and nobody else gets one."""
    from quirldriver import check
    p.wait_active(MAIN_TITLE)
    p.type(str(minutes))
    p.clear_field(6)
    p.type(seconds_text)
    p.keys("Return")
    type_penalty_and_store(p, penalty)
    wait_run(p, startnr, "trg", round(minutes * 60 + int(seconds_text) / 100, 2), penalty, what)
    trained = [r["startnr"] for r in p.table("teilnehmer") if r["traing"]]
    check(trained == [startnr], f"training stored for start numbers {trained}, expected only {startnr}")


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


def wait_device_closed(p):
    """Waits until the program has closed the device's terminal."""
    from quirldriver import holds_device_open
    wait_until(f"the timing device on {DEVICE_PORT} to be disconnected", lambda: not holds_device_open(p))


def watch_screen(p):
    """Lets the journey read the main window's fields through the
    accessibility bus; called before the program starts, in a journey that
    runs in a D-Bus session of its own."""
    import screentext
    p.screen = screentext.connect()
    p.env.update(screentext.PROGRAM_ENV)


def device_time_texts(seconds):
    """The minutes and seconds fields' texts of a device time."""
    minutes, rest = divmod(round(seconds * 100), 6000)
    return f"{minutes:02d}", f"{rest // 100:02d},{rest % 100:02d}"


def main_entry_fields(p):
    """The start number, minutes, seconds and penalty fields of the main
    window on the accessibility bus, found once per program start."""
    import screentext
    found = getattr(p, "entry_fields", None)
    if not found or found[0] != p.process.pid:
        frame = wait_until("the main window on the accessibility bus", lambda: screentext.window(p.screen, MAIN_TITLE))
        p.entry_fields = (p.process.pid, screentext.text_fields_after(frame, "StartNr.")[:4])
    return p.entry_fields[1]


def wait_time_assigned(p, seconds):
    """Waits until Full Automatic's Enter has given the device time to the
    proposed driver: the time stands in the minutes and seconds fields and
    the penalty field has the keys. The operator's next key needs that."""
    import screentext
    from quirldriver import JourneyFailure
    if getattr(p, "screen", None) is None:
        raise JourneyFailure("the device time is read off the screen: call steps.watch_screen before the start")
    expected = device_time_texts(seconds)
    seen = []

    def assigned():
        fields = main_entry_fields(p)
        seen[:] = [f.text() for f in fields]
        return tuple(seen[1:3]) == expected and screentext.focused(fields[3])

    try:
        wait_until(f"the device time {':'.join(expected)} in the main window with the keys in the penalty field",
                   assigned)
    except JourneyFailure as failure:
        raise JourneyFailure(f"{failure}; the fields show {seen}") from None
