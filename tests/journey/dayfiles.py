"""A day's results brought in the way an operator can: a day file written
beside the program and read in through "Datei > Wertung einlesen"."""

import os

import steps
from quirldriver import MAIN_TITLE, check

FIELD_ORDER = ["pnmr", "startnr", "klasse", "training", "straftr", "traing", "zeit1", "straf1", "lauf_1",
               "zeit2", "straf2", "lauf_2", "geszeit", "gesamt", "zeitgleich", "mannum"]


def number_text(value):
    """A number as the day file writes it: comma, only the decimals needed."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return text.replace(".", ",")


def day_file_line(pnmr, club, startnr, klasse, training, run1, run2, gesamt=None):
    """One participant; a run is (seconds, penalty) or None. gesamt, when
    given, replaces the total (9998, 9999.99)."""
    fields = {"pnmr": pnmr, "startnr": startnr, "klasse": klasse, "mannum": club}
    for (time_field, penalty_field, result_field), run in zip(steps.RUN_FIELDS.values(), (training, run1, run2)):
        seconds, penalty = run or (0, 0)
        fields.update({time_field: seconds, penalty_field: penalty,
                       result_field: round(seconds + penalty, 2) if run else 0})
    both = run1 and run2
    fields["gesamt"] = round(fields["lauf_1"] + fields["lauf_2"], 2) if both else 0
    fields["zeitgleich"] = min(fields["lauf_1"], fields["lauf_2"]) if both else 0
    fields["geszeit"] = round(fields["zeit1"] + fields["zeit2"], 2) if both else 0
    if gesamt is not None:
        fields["gesamt"] = gesamt
    return "".join(number_text(fields[f]) + "#" for f in FIELD_ORDER) + "0#"


def write_day_file(p, path, drivers, day):
    """day: (driver index, start number, class, training, run 1, run 2[, total code])."""
    stored = p.table("fahrer")
    lines = []
    for index, startnr, klasse, training, run1, run2, *code in day:
        driver = steps.row_of(stored, name=drivers[index][0], vorname=drivers[index][1])
        lines.append(day_file_line(driver["pnmr"], driver["clnr"], startnr, klasse, training, run1, run2,
                                   *code))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))


def read_day_file(p, path, participants, answer_yes):
    """Datei > Wertung einlesen, the file typed into the open dialog; the
    question before the day is replaced is answered."""
    p.wait_active(MAIN_TITLE)
    p.open_popup("alt+d")
    p.keys("Down", "Return")
    p.wait_active("^Tageswertung einlesen$")
    p.clear_field(5)
    p.type(path)
    p.keys("Return")
    now = len(p.table("teilnehmer"))
    answer(p, answer_yes, os.path.basename(path), f"Die Datei enthält {participants} Teilnehmer",
           f"die Tageswertung jetzt {now} Teilnehmer")


def answer(p, yes, *fragments):
    """A question must come up that holds every fragment. "Nein" is its
    default: Return answers no; Tab moves to "Ja", which Space presses."""
    title, text = p.message()
    missing = [f for f in fragments if f not in text]
    if missing:
        p.answer("Escape")
        check(False, f"question '{title}' reads {text!r}; it lacks {missing}")
    if yes:
        p.keys("Tab")
    p.answer("space" if yes else "Return")
    p.wait_active(MAIN_TITLE)
