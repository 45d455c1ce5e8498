"""Journey: the operator's keys outside the main window.

The participant entry is opened, closed from its start-number field and
opened again: no message, nobody entered, the window at the same place. A
start number given twice is refused, and a click into the class list then
enters nobody under the number the program proposed; Enter on it does. A
class gets new start numbers from the draw by Enter on its buttons. A
participant is found in the name search by a letter and taken by Enter,
Enter, and his typed time stored. The day file's save dialog opens in the
data folder. Every result is read back from the .dbf files."""

import os
import sys

import steps
from quirldriver import brief, check, run_journey, wait_until

DRIVERS = [
    ("Adam", "Ben", "m", "MSC Nord", "K1"),
    ("Brandt", "Carla", "w", "MSC Nord", "K2"),
    ("Conrad", "Dirk", "m", "MSC Nord", "K3"),
    ("Dietz", "Eva", "w", "MSC Nord", "K4"),
    ("Ernst", "Finn", "m", "MSC Nord", "K5"),
]
# driver index, class, start number
PARTICIPANTS = [(0, 1, 1), (1, 1, 2), (2, 1, 3), (3, 2, 11)]


def scenario(j):
    p = j.program
    with j.step("set-up: one club, five drivers, four participants in two classes"):
        steps.set_up_day(p, ["MSC Nord"], DRIVERS, PARTICIPANTS)

    with j.step("the participant entry closed from the start number opens again without a message"):
        steps.open_participant_entry(p)
        first_place = steps.window_place(p, steps.ENTRY_WINDOW)
        p.type("Ernst")
        p.keys("Return", "Return")
        p.clear_field(3)
        p.type("2")
        p.keys("Return")  # the class's next number is proposed
        p.keys("Escape")
        p.wait_window_gone(steps.ENTRY_WINDOW)
        steps.open_participant_entry(p)
        check(not p.message_boxes_within(2), "a message box came up when the entry opened again")
        p.keys("shift+Tab", "shift+Tab")  # back through the start number to the class
        check(not p.message_boxes_within(1), "a message box came up on Shift+Tab")
        check(steps.window_place(p, steps.ENTRY_WINDOW) == first_place,
              f"the entry opened at {steps.window_place(p, steps.ENTRY_WINDOW)}, before at {first_place}")
        p.keys("Escape")
        p.wait_window_gone(steps.ENTRY_WINDOW)
        check_participants(p, PARTICIPANTS)

    with j.step("a proposed number is entered on Enter, not by a click elsewhere"):
        steps.open_participant_entry(p)
        steps.type_participant(p, "Ernst", "Finn", 2, 1)
        p.expect_message("Startnummer 1 ist bereits vergeben")
        entry = p.wait_window(steps.ENTRY_WINDOW)
        steps.click_class_list(p, entry)
        check(not p.message_boxes_within(1.5), "a message box came up on the click")
        check_participants(p, PARTICIPANTS)
        steps.click_start_number(p, entry)
        p.keys("Return")  # the proposed 12, taken
        p.wait_rows("teilnehmer", "Ernst entered under the proposed 12",
                    lambda rows: steps.row_of(rows, pnmr=driver_number(p, 4), startnr=12, klasse=2))

    with j.step("class 2 drawn by Enter on the draw's buttons"):
        p.keys("F2")  # "zeige Klasse 2"
        steps.click_draw_button(p, entry)
        p.wait_active(steps.DRAW_WINDOW)
        # The block begins after class 1's highest number: 4 and 5.
        p.keys("Return", "Return", "Return", "Return")  # to "OK", "OK", "Auslosung", "übernehmen"
        p.wait_window_gone(steps.DRAW_WINDOW)
        rows = p.wait_rows("teilnehmer", "class 2 to hold the drawn numbers 4 and 5",
                           lambda rows: sorted(r["startnr"] for r in rows if r["klasse"] == 2) == [4, 5])
        check(sorted(r["startnr"] for r in rows if r["klasse"] == 1) == [1, 2, 3],
              f"class 1 changed by the draw of class 2: {brief(rows)}")
        p.wait_active(steps.ENTRY_WINDOW)
        steps.close_to_main(p)

    with j.step("name search: a letter, Enter, Enter, and the typed time is the found one's"):
        steps.toggle_transfer(p)  # times are typed
        p.keys("shift+c")
        p.wait_active(steps.SEARCH_WINDOW)
        p.keys("Return", "Return")  # to "OK", and "OK"
        p.wait_window_gone(steps.SEARCH_WINDOW)
        steps.store_typed_training(p, 3, 1, "0234", 2, "training of Dirk Conrad, found by C")

    with j.step("the day file's save dialog opens in the data folder"):
        steps.save_day_file(p)
        saved = wait_until("the day file in the data folder",
                           lambda: [f for f in os.listdir(p.data_dir) if f.startswith("QBWertung_")])
        check(len(saved) == 1, f"day files in the data folder: {saved}")
        check(os.listdir(p.start_dir) == [], f"files left in the start folder: {os.listdir(p.start_dir)}")


def driver_number(p, index):
    return steps.driver_number(p, *DRIVERS[index][:2])


def check_participants(p, participants):
    rows = p.table("teilnehmer")
    check(len(rows) == len(participants), f"teilnehmer.dbf holds {len(rows)} rows: {brief(rows)}")
    for index, klasse, startnr in participants:
        row = steps.row_of(rows, pnmr=driver_number(p, index))
        check(row and (row["startnr"], row["klasse"]) == (startnr, klasse),
              f"participant {DRIVERS[index][:2]} stored as {row}, expected {startnr} in class {klasse}")


if __name__ == "__main__":
    sys.exit(run_journey("entry_keys", scenario))
