"""Journey: a race day timed from the device, by keys only.

Two classes are timed in Full Automatic through training, run 1 and run 2,
with a class change in between; penalties are typed, one time is typed by
hand, one run is corrected after a refused seconds text, one participant is
taken out of the scoring and one excluded, and the program is started again.
Every device time must be stored exactly once, in the row of the driver it
was taken for, and nothing refused may be stored."""

import os
import sys

import steps
from quirldriver import brief, check, run_journey

DRIVERS = [
    ("Adam", "Ben", "m", "MSC Nord", "R1"),
    ("Brandt", "Carla", "w", "MSC Nord", "R2"),
    ("Conrad", "Dirk", "m", "MSC Nord", "R3"),
    ("Dietz", "Eva", "w", "MSC Nord", "R4"),
    ("Ernst", "Finn", "m", "MSC Nord", "R5"),
]
# driver index, class, start number
PARTICIPANTS = [(0, 1, 1), (1, 1, 2), (2, 1, 3), (3, 2, 4), (4, 2, 5)]

# The order the program proposes: training and run 1 in pairs, run 2 from
# the top. (start number, run, device seconds, typed penalty)
CLASS_1 = [(1, "trg", 41.11, 0), (2, "trg", 42.12, 2), (1, "lf1", 43.13, 0), (2, "lf1", 44.14, 4),
           (3, "trg", 45.15, 0), (3, "lf1", 46.16, 2),
           (1, "lf2", 47.17, 0), (2, "lf2", 48.18, 0), (3, "lf2", 49.19, 6)]
CLASS_2_TRAINING = [(4, "trg", 51.21, 0), (5, "trg", 52.22, 2)]
HAND_TIMED = (4, "lf1", 1, "0323", 2)  # start number, run, minutes, seconds typed, penalty
CLASS_2_REST = [(5, "lf1", 54.24, 0), (4, "lf2", 55.25, 0), (5, "lf2", 56.26, 4)]
# Correction of run 1 of the participant shown after start number 5's run 1
# (start number 4): "12345" is refused, then 0:57,27 + 1 is stored.
CORRECTION = (4, "lf1", 0, "12345", "5727", 1)
WITHDRAWN, EXCLUDED = 2, 3


def device_timed(j, p, plan, what):
    with j.step(what):
        for startnr, run, seconds, penalty in plan:
            steps.feed_time(p, seconds)
            steps.type_penalty_and_store(p, penalty)
            steps.wait_run(p, startnr, run, seconds, penalty, f"device time {seconds}")


def scenario(j):
    p = j.program
    steps.watch_screen(p)
    with j.step("set-up: one club, five drivers, two classes"):
        steps.set_up_day(p, ["MSC Nord"], DRIVERS, PARTICIPANTS)

    with j.step("timing device on COM2 (Ctrl+H, port dialog)"):
        steps.connect_device(p)

    with j.step("class 1 shown (F1), first start number typed"):
        p.keys("F1")
        steps.set_start_number(p, 1)
    device_timed(j, p, CLASS_1, "class 1 in Full Automatic: training, run 1, run 2")

    with j.step("class change to class 2 (F2), first start number typed"):
        p.keys("F2")
        steps.set_start_number(p, 4)
    device_timed(j, p, CLASS_2_TRAINING, "class 2 training in Full Automatic")

    with j.step("run 1 typed by hand with the transfer switched off (F8)"):
        steps.toggle_transfer(p)
        startnr, run, minutes, seconds_text, penalty = HAND_TIMED
        steps.hand_time(p, startnr, minutes, seconds_text, penalty)
        steps.wait_run(p, startnr, run, 63.23, penalty, "hand-typed time")
        steps.toggle_transfer(p)
        steps.set_start_number(p, 5)

    device_timed(j, p, CLASS_2_REST[:1], "class 2 run 1 in Full Automatic")

    with j.step("correction of run 1 with a refused seconds text"):
        startnr, run, minutes, refused, seconds_text, penalty = CORRECTION
        steps.show_participant(p, startnr)
        steps.correct_run(p, run, minutes, refused, seconds_text, penalty)
        steps.wait_run(p, startnr, run, 57.27, penalty, "corrected run 1")
        steps.set_start_number(p, 4)

    device_timed(j, p, CLASS_2_REST[1:], "class 2 run 2 in Full Automatic")

    with j.step("withdrawal and exclusion, the transfer switched off (F8)"):
        # Without the device a start number only loads its participant.
        steps.toggle_transfer(p)
        steps.withdraw(p, WITHDRAWN)
        p.wait_rows("teilnehmer", f"start number {WITHDRAWN} out of the scoring",
                    lambda rows: steps.row_of(rows, startnr=WITHDRAWN)["gesamt"] == 9998)
        steps.exclude(p, EXCLUDED)
        p.wait_rows("teilnehmer", f"start number {EXCLUDED} excluded",
                    lambda rows: round(steps.row_of(rows, startnr=EXCLUDED)["gesamt"], 2) == 9999.99)

    with j.step("event log (Ctrl+E) opens from the start-number field"):
        steps.set_start_number(p, 1)
        p.keys("ctrl+e")
        p.wait_active("^Ereignisprotokoll$")
        steps.close_to_main(p)

    with j.step("every device time stored once, in its driver's row"):
        check_day(p)

    with j.step("program closed and started again"):
        p.quit()
        check(not os.listdir(p.start_dir), f"files left in the start folder: {os.listdir(p.start_dir)}")
        kept = p.data_files("backlist.txt")
        check(kept, "no backlist.txt in the program's data folder after closing")
        p.start()
        check_day(p)


def expected_runs():
    """(start number, run) -> (time, penalty, result) as the day must hold them."""
    runs = {(s, r): (t, pen) for s, r, t, pen in CLASS_1 + CLASS_2_TRAINING + CLASS_2_REST}
    runs[(4, "lf1")] = (57.27, 1)  # typed by hand, then corrected
    return {k: (t, pen, round(t + pen, 2)) for k, (t, pen) in runs.items()}


def check_day(p):
    rows = p.table("teilnehmer")
    check(len(rows) == len(PARTICIPANTS), f"teilnehmer.dbf holds {len(rows)} rows: {brief(rows)}")
    for (startnr, run), expected in expected_runs().items():
        got = steps.stored_run(rows, startnr, run)
        got = got and tuple(round(v or 0, 2) for v in got)
        check(got == expected, f"start number {startnr} {run}: stored {got}, expected {expected}; rows {brief(rows)}")
    device_times = [t for s, r, t, pen in CLASS_1 + CLASS_2_TRAINING + CLASS_2_REST]
    for seconds in device_times:
        holders = [(r["startnr"], f) for r in rows for f in ("training", "zeit1", "zeit2")
                   if round(r[f] or 0, 2) == seconds]
        check(len(holders) == 1, f"device time {seconds} stored {len(holders)} times: {holders}")
    for r in rows:
        l1, l2 = round(r["lauf_1"], 2), round(r["lauf_2"], 2)
        total = {WITHDRAWN: 9998.0, EXCLUDED: 9999.99}.get(r["startnr"], round(l1 + l2, 2))
        check(round(r["gesamt"], 2) == total, f"start number {r['startnr']}: total {r['gesamt']}, expected {total}")


if __name__ == "__main__":
    sys.exit(run_journey("race_day", scenario))
