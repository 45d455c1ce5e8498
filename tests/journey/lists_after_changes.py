"""Journey: every list shows what the tables hold, after every change.

The day's results, an excluded lady among them, are read in from a day file
(the question before it is answered "Nein" first, then "Ja"), a store fails
because another program damaged the table and succeeds with its penalty
once the table is mended, and the times of class 3 are deleted. After each change the
class standings, the list of those still to drive, the overall and ladies'
rankings and the fastest run of the day are read off the screen (through the
accessibility bus, as a screen reader reads them) and compared with what
teilnehmer.dbf, fahrer.dbf and clubs.dbf hold."""

import os
import re
import sys

import dayfiles
import screentext
import steps
from quirldriver import MAIN_TITLE, brief, check, run_journey, wait_until

CLUBS = ["MSC Nord", "AC Sued"]
# surname, first name, sex, club, licence
DRIVERS = [
    ("Adam", "Ben", "m", "MSC Nord", "L1"),
    ("Brandt", "Carla", "w", "AC Sued", "L2"),
    ("Conrad", "Dora", "w", "MSC Nord", "L3"),
    ("Dietz", "Eva", "w", "AC Sued", "L4"),
    ("Ernst", "Finn", "m", "MSC Nord", "L5"),
    ("Fuchs", "Gerd", "m", "AC Sued", "L6"),
]
# The day file: driver index, start number, class, (training, penalty),
# (run 1, penalty), (run 2, penalty)[, total code]. Conrad's run 1 is the
# fastest run of the day; Dietz is excluded; Fuchs waits for his run 2.
DAY = [
    (0, 1, 1, (50.0, 0), (61.11, 0), (62.22, 2)),
    (1, 2, 1, (51.0, 1), (60.5, 1), (63.0, 0)),
    (5, 6, 1, (55.0, 0), (66.0, 0), None),
    (2, 31, 3, (49.0, 0), (45.55, 0), (47.0, 0)),
    (3, 32, 3, (48.0, 0), (50.0, 0), (51.0, 3), 9999.99),
    (4, 33, 3, (52.0, 0), None, None),
]
EXCLUDED = 32
FAILING = (6, 1, "0444", 3)  # start number, minutes, seconds typed, penalty: run 2 of 64.44 + 3
STANDINGS_CAPTION = "  Pl.     Stnr.   Teilnehmer"


# -- what the tables hold, as the lists must show it ----------------------

def zeitstring(seconds):
    ms = seconds * 1000
    hours = int(ms / 3600000)
    minutes = int((ms - hours * 3600000) / 60000)
    minutes_text = str(minutes)
    if hours > 0 and len(minutes_text) == 1:
        minutes_text = "0" + minutes_text
    rest = round(ms - hours * 3600000 - minutes * 60000) / 1000
    text = f"{rest:.3f}".rstrip("0").rstrip(".").replace(".", ",")
    if "," not in text:
        text += ",00"
    if text.index(",") == 1:
        text = "0" + text
    text = text[:5]
    if len(text) == 4:
        text += "0"
    return f"{hours}:{minutes_text}:{text}" if hours > 0 else f"{minutes_text}:{text}"


def with_penalty(seconds, penalty):
    return zeitstring(seconds) + (f" +{round(penalty)}" if penalty else "")


def penalty_sum(row):
    total = round((row["straf1"] or 0) + (row["straf2"] or 0))
    return f" ({total})" if total > 0 else ""


def day_rows(p):
    """Participants joined with their driver and club, as the lists read them."""
    drivers = {d["pnmr"]: d for d in p.table("fahrer")}
    clubs = {c["clubnummer"]: c["clubname"] for c in p.table("clubs")}
    rows = []
    for r in p.table("teilnehmer"):
        d = drivers[r["pnmr"]]
        rows.append(dict(r, name=f"{d['name']} {d['vorname']}", sex=d["sex"], club=clubs.get(d["clnr"], "")))
    return rows


def by_total(rows):
    return sorted((r for r in rows if r["gesamt"] > 0), key=lambda r: (r["gesamt"], r["zeitgleich"]))


def expected_standings(rows, klasse):
    """Total view: shared places, code totals shown whole, a blank line after every fifth row."""
    lines, place, same, previous = [], 0, 0, 90000.0
    for count, r in enumerate(by_total([r for r in rows if r["klasse"] == klasse]), 1):
        if r["gesamt"] != previous:
            place, same = place + 1 + same, 0
        else:
            same += 1
        previous = r["gesamt"]
        code = r["gesamt"] > 9980
        total = "Ausschluss" if r["gesamt"] > 9998 else "nicht gew" if code else zeitstring(r["gesamt"]) + penalty_sum(r)
        lines.append(["", "--." if code else f"{place}.", str(r["startnr"]), r["name"][:20],
                      with_penalty(r["training"], r["straftr"]), with_penalty(r["zeit1"], r["straf1"]),
                      with_penalty(r["zeit2"], r["straf2"]), total, ""])
        if count % 5 == 0:
            lines.append([" "])
    return lines


def overall_total(r):
    code = "Ausschl." if r["gesamt"] > 9998 else "n. gew" if r["gesamt"] > 9980 else zeitstring(r["gesamt"])
    return code + penalty_sum(r)


def expected_overall(rows):
    lines = ["Pl\tNr\tNAME\tCLUB\tKl.\tZEIT"]
    for number, r in enumerate(by_total(rows), 1):
        place = "--." if r["gesamt"] > 9980 else f"{number}."
        lines.append("\t".join([place, str(r["startnr"]), r["name"][:15], r["club"][:12], str(r["klasse"]),
                                overall_total(r)]))
    return lines


def expected_ladies(rows):
    lines = []
    for number, r in enumerate((r for r in by_total(rows) if r["sex"] == "w"), 1):
        place = "--." if r["gesamt"] > 9980 else str(number)
        lines.append("\t".join(["", place, str(r["startnr"]), r["name"][:15], r["club"][:12], overall_total(r)]))
    return lines


def expected_still_to_drive(rows, klasse):
    waiting = sorted((r for r in rows if r["klasse"] == klasse and r["gesamt"] == 0), key=lambda r: r["startnr"])
    return ["\t".join([str(r["startnr"]), r["name"][:15], "x" if r["traing"] > 0 else "--",
                       "x" if r["lauf_1"] > 0 else "--", "--"]) for r in waiting]


def expected_fastest(rows):
    """Holder (start number, three blanks, name) and time of the smallest run 1 or run 2."""
    runs = [(r[field], r) for r in rows for field in ("lauf_1", "lauf_2") if r[field] > 0]
    if not runs:
        return "", ""
    seconds, r = min(runs, key=lambda run: run[0])
    return f"{r['startnr']}   {r['name']}", zeitstring(seconds)


# -- what the screen shows ------------------------------------------------

def main_window(bus):
    frame = wait_until("the main window on the accessibility bus", lambda: screentext.window(bus, MAIN_TITLE), 10)
    return list(frame.walk())


def shown_lists(bus):
    nodes = main_window(bus)
    class_caption = next(n.name for n in nodes if n.role == "label" and re.fullmatch(r"Klasse \d:", n.name))
    fastest = [n for n in nodes if n.role == "label"]
    at = next(i for i, n in enumerate(fastest) if n.name == "Tagesbestzeit:")
    return {
        "class": int(class_caption[7]),
        "standings": screentext.after_label(nodes, lambda t: t == STANDINGS_CAPTION).lines(),
        "overall": screentext.after_label(nodes, lambda t: t.startswith("Gesamtwertung")).lines(),
        "ladies": screentext.after_label(nodes, lambda t: t == "Damen (alle Klassen):").lines(),
        "still to drive": screentext.after_label(nodes, lambda t: t == class_caption).lines(),
        "fastest": (fastest[at + 1].name, fastest[at + 2].name),
    }


def check_lists(p, bus, what, klasse):
    """Every list on the main window against the tables."""
    p.wait_active(MAIN_TITLE)
    rows = day_rows(p)
    shown = shown_lists(bus)
    check(shown["class"] == klasse, f"{what}: the lists show class {shown['class']}, expected {klasse}")
    standings = [line.split("\t") for line in shown["standings"]]
    standings = [[f.strip() if i == 3 else f for i, f in enumerate(line)] for line in standings]
    expectations = [
        ("class standings", standings, expected_standings(rows, klasse)),
        ("still to drive", shown["still to drive"], expected_still_to_drive(rows, klasse)),
        ("overall ranking", shown["overall"], expected_overall(rows)),
        ("ladies' ranking", shown["ladies"], expected_ladies(rows)),
    ]
    for name, got, expected in expectations:
        check(got == expected, f"{what}: the {name} shows {got}, the tables hold {expected}; rows {brief(rows)}")
    expected = expected_fastest(rows)
    check(shown["fastest"] == expected, f"{what}: the fastest run of the day shows {shown['fastest']}, "
                                        f"the tables hold {expected}")


# -- the table damaged by another program ---------------------------------

def header_count(p):
    with open(os.path.join(p.data_dir, "teilnehmer.dbf"), "rb") as table:
        return int.from_bytes(table.read(8)[4:8], "little")


def set_header_count(p, count):
    """Another program writes the table's record count (and fails before its record)."""
    with open(os.path.join(p.data_dir, "teilnehmer.dbf"), "r+b") as table:
        table.seek(4)
        table.write(count.to_bytes(4, "little"))


def entry_fields(bus):
    """The texts of the start number, minutes, seconds and penalty fields."""
    nodes = main_window(bus)
    start = next(i for i, n in enumerate(nodes) if n.role == "label" and n.name == "StartNr.")
    return [n.text() for n in nodes[start:] if n.role == "text"][:4]


def scenario(j):
    p = j.program
    bus = screentext.connect()
    p.env.update(screentext.PROGRAM_ENV)
    with j.step("set-up: two clubs and six drivers by keys, the device switched off (F8)"):
        p.start()
        steps.create_clubs(p, CLUBS)
        steps.create_drivers(p, DRIVERS)
        steps.toggle_transfer(p)
        check_lists(p, bus, "an empty day", 1)

    day_file = os.path.join(p.work_dir, "Wertung Klassen 1 und 3.txt")
    dayfiles.write_day_file(p, day_file, DRIVERS, DAY)
    with j.step("Wertung einlesen: the question answered with its default Nein"):
        dayfiles.read_day_file(p, day_file, len(DAY), answer_yes=False)
        check(p.table("teilnehmer") == [], f"the day file was read in: {brief(p.table('teilnehmer'))}")

    with j.step("Wertung einlesen: answered Ja, every list shows the day read in"):
        dayfiles.read_day_file(p, day_file, len(DAY), answer_yes=True)
        p.wait_rows("teilnehmer", "the day file's participants", lambda rows: len(rows) == len(DAY))
        check_lists(p, bus, "after the day file", 1)
        # The excluded lady holds no place in either ranking.
        shown = shown_lists(bus)
        check(any(line.startswith(f"--.\t{EXCLUDED}\t") for line in shown["overall"]) and
              any(line.startswith(f"\t--.\t{EXCLUDED}\t") for line in shown["ladies"]),
              f"the excluded lady is numbered: {shown['overall']} {shown['ladies']}")

    with j.step("a store that fails on a damaged table keeps time and penalty"):
        startnr, minutes, seconds_text, penalty = FAILING
        steps.show_participant(p, startnr)
        p.type(str(minutes))
        p.clear_field(6)
        p.type(seconds_text)
        p.keys("Return")
        p.clear_field(4)
        p.type(str(penalty))
        count = header_count(p)
        set_header_count(p, count + 1)
        p.keys("Return")
        p.expect_message("konnte nicht in der Tabelle teilnehmer gespeichert werden", "beschädigt")
        p.wait_active(MAIN_TITLE)
        fields = entry_fields(bus)
        check(fields == [str(startnr), str(minutes), "04,44", str(penalty)],
              f"after the failed store the entry fields hold {fields}")

    with j.step("the table mended: Return stores the run with its penalty"):
        set_header_count(p, count)
        # From the start number, Return moves through minutes and seconds to
        # the penalty, and Return there stores.
        p.keys("Return", "Return", "Return")
        fields = entry_fields(bus)
        check(fields[1:] == [str(minutes), "04,44", str(penalty)], f"before storing the entry fields hold {fields}")
        p.keys("Return")
        steps.wait_run(p, startnr, "lf2", 64.44, penalty, "the store after the table was mended")
        check_lists(p, bus, "after the store", 1)

    with j.step("Zeiten löschen > Klasse 3: every list shows what the tables hold"):
        p.wait_active(MAIN_TITLE)
        p.open_popup("alt+z")
        p.keys("Down", "Down", "Return")
        dayfiles.answer(p, True, "Achtung! Sie löschen die Zeiten der Klasse 3")
        p.wait_rows("teilnehmer", "the times of class 3 deleted",
                    lambda rows: all(r["gesamt"] == 0 and r["lauf_1"] == 0 for r in rows if r["klasse"] == 3))
        check_lists(p, bus, "after deleting the times of class 3", 3)
        rows = p.table("teilnehmer")
        check(all(r["lauf_1"] > 0 for r in rows if r["klasse"] == 1),
              f"class 1 lost times: {brief(rows)}")


if __name__ == "__main__":
    sys.exit(run_journey("lists_after_changes", scenario))
