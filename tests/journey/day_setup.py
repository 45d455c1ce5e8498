"""Journey: a race day set up from an empty data folder by keys only.

Three clubs and six drivers are created, participants are entered in two
classes (a start number given twice is refused), a participant is picked
from the name search with the arrow keys and gets a hand-typed training
time, and the program is started again: every driver, club number and
participant is stored once and as typed."""

import sys

import steps
from quirldriver import brief, check, run_journey

CLUBS = ["MSC Nord", "AC Sued", "KC West"]
# surname, first name, sex, club, licence
DRIVERS = [
    ("Berger", "Anna", "w", "MSC Nord", "L11"),
    ("Berger", "Paul", "m", "AC Sued", "L12"),
    ("Krause", "Lena", "w", "KC West", "L13"),
    ("Lang", "Max", "m", "MSC Nord", "L14"),
    ("Meier", "Tom", "m", "AC Sued", "L15"),
    ("Zorn", "Ida", "w", "KC West", "L16"),
]
# driver index, class, start number
PARTICIPANTS = [(0, 1, 1), (1, 1, 2), (2, 1, 3), (3, 2, 11), (4, 2, 12), (5, 2, 13)]


def scenario(j):
    p = j.program
    with j.step("start on an empty data folder"):
        p.start()

    with j.step("three clubs in the club management"):
        steps.create_clubs(p, CLUBS)
        clubs = p.table("clubs")
        numbers = [c["clubnummer"] for c in clubs]
        check(sorted(c["clubname"] for c in clubs) == sorted(CLUBS), f"clubs.dbf holds {brief(clubs)}")
        check(len(set(numbers)) == 3 and 0 not in numbers, f"club numbers not distinct: {brief(clubs)}")

    with j.step("six drivers in the driver database"):
        steps.create_drivers(p, DRIVERS)
        check_drivers(p)

    with j.step("participants of two classes in the participant entry"):
        steps.open_participant_entry(p)
        for index, klasse, startnr in PARTICIPANTS[:4]:
            surname, first = DRIVERS[index][:2]
            steps.enter_participant(p, driver_number(p, index), surname, first, klasse, startnr)

    with j.step("a start number given twice is refused"):
        surname, first = DRIVERS[4][:2]
        steps.type_participant(p, surname, first, 2, 11)
        p.expect_message("Startnummer 11 ist bereits vergeben")
        p.clear_field(4)
        p.type("12")
        p.keys("Return")
        p.wait_rows("teilnehmer", "Meier entered under 12",
                    lambda rows: steps.row_of(rows, pnmr=driver_number(p, 4), startnr=12))
        index, klasse, startnr = PARTICIPANTS[5]
        steps.enter_participant(p, driver_number(p, index), *DRIVERS[index][:2], klasse, startnr)
        steps.close_to_main(p)
        check_participants(p)

    with j.step("name search: a name picked with the arrow keys gets the typed time"):
        # The device a fresh installation connects is switched off (F8), so
        # that times are typed. "B" opens the search on the first Berger
        # (Anna, 1); Down picks Paul (2).
        steps.toggle_transfer(p)
        p.keys("shift+b")
        p.wait_active(steps.SEARCH_WINDOW)
        p.keys("Down", "Return", "space")  # Enter moves to "OK"
        steps.store_typed_training(p, 2, 1, "0512", 2, "training of the picked Paul Berger")

    with j.step("program closed and started again"):
        steps.restart(p)
        check_drivers(p)
        check_participants(p)
        steps.wait_run(p, 2, "trg", 65.12, 2, "training after the restart")

    with j.step("a start number another program gave twice is refused for timing"):
        # While the program is closed another dBase program enters Ida Zorn
        # a second time, under Tom Meier's start number 12.
        p.quit()
        zorn = steps.row_of(p.table("fahrer"), name="Zorn", vorname="Ida")
        p.append_row_as_other_program("teilnehmer", dict(
            pnmr=zorn["pnmr"], startnr=12, klasse=2, mannum=zorn["clnr"],
            **{f: 0 for f in steps.RESULT_FIELDS}))
        p.start()
        steps.toggle_transfer(p)
        steps.show_participant(p, 12)
        if not p.message_boxes_within(3):
            p.type("1")  # the time is typed; storing it must be refused
            p.clear_field(6)
            p.type("0999")
            p.keys("Return")
            steps.type_penalty_and_store(p, 0)
        p.expect_message("12", "Meier", "Zorn")
        rows = [r for r in p.table("teilnehmer") if r["startnr"] == 12]
        check(len(rows) == 2 and not any(r[f] for r in rows for f in steps.RESULT_FIELDS),
              f"start number 12 rows after the refusal: {brief(rows)}")


def driver_number(p, index):
    surname, first = DRIVERS[index][:2]
    return steps.row_of(p.table("fahrer"), name=surname, vorname=first)["pnmr"]


def check_drivers(p):
    drivers = p.table("fahrer")
    clubs = {c["clubname"]: c["clubnummer"] for c in p.table("clubs")}
    check(len(drivers) == len(DRIVERS), f"fahrer.dbf holds {len(drivers)} drivers: {brief(drivers)}")
    check(len({d["pnmr"] for d in drivers}) == len(DRIVERS), f"driver numbers not distinct: {brief(drivers)}")
    for surname, first, sex, club, licence in DRIVERS:
        row = steps.row_of(drivers, name=surname, vorname=first)
        check(row, f"driver {first} {surname} missing from {brief(drivers)}")
        check((row["sex"], row["clnr"], row["club"], row["lizenz"]) == (sex, clubs[club], club, licence),
              f"driver {first} {surname} stored as {row}, expected club {club} = {clubs.get(club)}")


def check_participants(p):
    rows = p.table("teilnehmer")
    drivers = {(d["name"], d["vorname"]): d for d in p.table("fahrer")}
    check(len(rows) == len(PARTICIPANTS), f"teilnehmer.dbf holds {len(rows)} rows: {brief(rows)}")
    for index, klasse, startnr in PARTICIPANTS:
        driver = drivers[DRIVERS[index][:2]]
        row = steps.row_of(rows, pnmr=driver["pnmr"])
        check(row and (row["startnr"], row["klasse"], row["mannum"]) == (startnr, klasse, driver["clnr"]),
              f"participant {DRIVERS[index][:2]} stored as {row}, expected start number {startnr}, "
              f"class {klasse}, club {driver['clnr']}")


if __name__ == "__main__":
    sys.exit(run_journey("day_setup", scenario))
