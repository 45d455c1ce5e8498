"""Journey: the export files other programs read, written for entries whose
texts hold the separator or control characters.

A club, a driver's surname, first name and licence are typed with ";"; a
driver and his participant row are added by another dBase program with a
line end, a tab and a control character in their texts. After the day is
timed by hand, the class data export, the certificate data file and the
team file are written through the menus and read back column by column:
every line keeps its columns, ";" is written as "," and the operator is
told which entries, control characters are written as blanks."""

import csv
import io
import os
import sys

import steps
from quirldriver import brief, check, run_journey

CLUBS = ["MSC;Nord", "AC Sued"]
# surname, first name, sex, club, licence
DRIVERS = [
    ("Berg;mann", "Anna", "w", "MSC;Nord", "L;5"),
    ("Kurz", "Tim;Ole", "m", "AC Sued", "L7"),
    ("Lang", "Max", "m", "MSC;Nord", "L8"),
]
# start number, (minutes, seconds typed, penalty) for training, run 1, run 2
TIMES = [(1, [(0, "4500", 0), (0, "4000", 0), (0, "4100", 0)]),
         (2, [(0, "4600", 0), (0, "4200", 0), (0, "4300", 0)]),
         (3, [(0, "4700", 0), (0, "4400", 0), (0, "4500", 0)])]
RUNS = ["trg", "lf1", "lf2"]
# Added by another program: texts with a line end, a tab and a 0x01.
OTHER = dict(name="Zeile\r\nUmbruch", vorname="Tab\tFrei", lizenz="X\x017")
OTHER_START = 4


def seconds(typed):
    return int(typed[:2]) + int(typed[2:]) / 100


def scenario(j):
    p = j.program
    with j.step("clubs and drivers with ';' in their texts"):
        p.start()
        steps.create_clubs(p, CLUBS)
        steps.create_drivers(p, DRIVERS)
        drivers = p.table("fahrer")
        for surname, first, sex, club, licence in DRIVERS:
            row = steps.row_of(drivers, name=surname, vorname=first)
            check(row and row["club"] == club and row["lizenz"] == licence, f"driver stored as {brief(drivers)}")

    with j.step("three participants of class 1, timed by hand"):
        steps.open_participant_entry(p)
        for index, (surname, first, *_rest) in enumerate(DRIVERS):
            number = steps.row_of(p.table("fahrer"), name=surname, vorname=first)["pnmr"]
            steps.enter_participant(p, number, surname, first, 1, index + 1)
        steps.close_to_main(p)
        steps.toggle_transfer(p)
        for run_index, run in enumerate(RUNS):
            for startnr, runs in TIMES:
                minutes, typed, penalty = runs[run_index]
                steps.hand_time(p, startnr, minutes, typed, penalty)
                steps.wait_run(p, startnr, run, seconds(typed), penalty, f"hand time of {startnr}")

    with j.step("another program adds a driver and his result with control characters"):
        p.quit()
        club = steps.row_of(p.table("clubs"), clubname="AC Sued")["clubnummer"]
        number = max(d["pnmr"] for d in p.table("fahrer")) + 1
        p.append_row_as_other_program("fahrer", dict(pnmr=number, clnr=club, sex="m", club="AC Sued",
                                                     nat="D", region=0, **OTHER))
        results = {f: 0 for f in steps.RESULT_FIELDS}
        results.update(zeit1=50, lauf_1=50, zeit2=50, lauf_2=50, gesamt=100, zeitgleich=50)
        p.append_row_as_other_program("teilnehmer", dict(pnmr=number, startnr=OTHER_START, klasse=1,
                                                          mannum=club, **results))
        p.start()

    out = os.path.join(p.work_dir, "dateien")
    os.makedirs(out)

    with j.step("class data export (Datei > Datenexport > Klasse 1)"):
        path = os.path.join(out, "klasse1.txt")
        steps.menu_item(p, "alt+d", "Up", "Up", "Right")
        steps.save_file_as(p, "^Datenexport zur Punkte", path)
        warning = p.expect_message("Das Zeichen ; trennt in dieser Datei die Spalten", title="Warnung")
        for entry in ["„Berg;mann Anna“ → „Berg,mann Anna“", "„L;5“ → „L,5“", "„MSC;Nord“ → „MSC,Nord“",
                      "„Kurz Tim;Ole“ → „Kurz Tim,Ole“"]:
            check(entry in warning, f"the warning does not name {entry}: {warning!r}")
        check_columns(path, [
            ["Berg,mann Anna", "L,5", "MSC,Nord", "8,50"],
            ["Kurz Tim,Ole", "L7", "AC Sued", "6,00"],
            ["Lang Max", "L8", "MSC,Nord", "3,50"],
            ["Zeile  Umbruch Tab Frei", "X 7", "AC Sued", "1,00"],
        ])

    with j.step("certificate data file (Ergebnis-Druck > Urkunden Klasse 1 > Datei erzeugen)"):
        path = os.path.join(out, "urkunden1.txt")
        steps.menu_item(p, "alt+e", *(["Down"] * 7), "Right", "Down")  # the first item is marked on opening
        steps.save_file_as(p, "^Urkunden-Datei Klasse 1 erzeugen", path)
        p.expect_message("Das Zeichen ; trennt", "„Berg;mann“ → „Berg,mann“", title="Warnung")
        check_columns(path, [
            ["1", "Berg,mann", "Anna", "vom", "MSC,Nord", ""],
            ["2", "Kurz", "Tim,Ole", "vom", "AC Sued", ""],
            ["3", "Lang", "Max", "vom", "MSC,Nord", ""],
            ["4", "Zeile  Umbruch", "Tab Frei", "vom", "AC Sued", ""],
        ])

    with j.step("team file (Mannschaft > Mannschaftswertung erstellen, Ausdruck)"):
        path = os.path.join(out, "mannschaft.txt")
        steps.menu_item(p, "alt+m")
        p.wait_active("^Mannschafts-Wertung$")
        p.keys("space")  # "Wertung erstellen"
        p.wait_rows("manns", "the teams to be scored", lambda rows: len(rows) == 2)
        p.keys("Tab", "space")  # "Ausdruck": the print dialog first
        p.wait_active("Drucken")
        p.keys("Escape")
        p.expect_message("csv-Datei")  # Return answers Yes
        steps.save_file_as(p, "^Daten Mannschaftswertung speichern", path)
        p.expect_message("Das Zeichen ; trennt", "„MSC;Nord“ → „MSC,Nord“", "„Berg;mann Anna“ → „Berg,mann Anna“",
                         title="Warnung")
        rows = read_columns(path)
        check([len(r) for r in rows] == [10, 10], f"team file lines {rows}")
        check(rows[0][:2] == ["1", "MSC,Nord"] and rows[0][3] == "Berg,mann Anna" and rows[0][5] == "Lang Max",
              f"first team line {rows[0]}")
        check(rows[1][:2] == ["2", "AC Sued"] and rows[1][3] == "Kurz Tim,Ole"
              and rows[1][5] == "Zeile  Umbruch Tab Frei", f"second team line {rows[1]}")

    with j.step("the tables keep the texts as they were typed and stored"):
        drivers = p.table("fahrer")
        check(steps.row_of(drivers, name="Berg;mann", lizenz="L;5"), f"fahrer.dbf holds {brief(drivers)}")
        check(steps.row_of(drivers, name=OTHER["name"], vorname=OTHER["vorname"]), f"fahrer.dbf holds {brief(drivers)}")


def read_columns(path):
    """The file as a spreadsheet program reads a ';'-separated text: any line
    end ends a line, every ';' starts a column."""
    with open(path, "rb") as f:
        data = f.read()
    check(data.endswith(b"\r\n"), f"{path} does not end with CR LF")
    text = data.decode("cp1252")
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=";", quoting=csv.QUOTE_NONE))


def check_columns(path, expected):
    rows = read_columns(path)
    check(rows == expected, f"{os.path.basename(path)} reads {rows}, expected {expected}")


if __name__ == "__main__":
    sys.exit(run_journey("export_files", scenario))
