"""Journey: device lines that reach the program together, in Full Automatic.

A start impulse shares a write with a finish, two finishes arrive in one
write while the operator is typing a penalty, and a start line shares a
write with a finish. The operator keeps the key flow of times that arrive
one after another: the first waiting time is already his driver's, he
types the penalty and Enter; each next proposed start number takes the
next waiting time with Enter. Every device time must be stored once, in
the row of the driver it was taken for."""

import sys

import steps
from quirldriver import brief, check, run_journey

DRIVERS = [
    ("Adam", "Ben", "m", "MSC Nord", "R1"),
    ("Brandt", "Carla", "w", "MSC Nord", "R2"),
    ("Conrad", "Dirk", "m", "MSC Nord", "R3"),
]
# driver index, class, start number
PARTICIPANTS = [(0, 1, 1), (1, 1, 2), (2, 1, 3)]
START_IMPULSE = "A0001 C0"
START_LINE = "S0001 C1         0:00.00"
# (start number, run, device seconds, typed penalty), in the order driven
RUNS = [(1, "trg", 41.11, 0), (2, "trg", 42.12, 2), (1, "lf1", 43.13, 0), (2, "lf1", 44.14, 4),
        (3, "trg", 45.15, 1)]


def scenario(j):
    p = j.program
    steps.watch_screen(p)
    with j.step("set-up: one club, three drivers in class 1"):
        p.start()
        steps.enter_day(p, ["MSC Nord"], DRIVERS, PARTICIPANTS)

    with j.step("timing device on COM2 in Full Automatic, first start number typed"):
        steps.connect_device(p)
        p.keys("F1")
        steps.set_start_number(p, 1)

    run = iter(RUNS)
    with j.step("a start impulse and a finish in one write"):
        finish_beside(p, START_IMPULSE, next(run))

    with j.step("two finishes in one write while the penalty is typed"):
        startnr, lauf, seconds, penalty = next(run)
        steps.feed_time(p, seconds)
        p.clear_field(4)
        p.type(str(penalty))  # the penalty is typed, not yet stored ...
        waiting = [next(run), next(run)]
        steps.feed_times_together(p, *(steps.device_line(s) for _, _, s, _ in waiting))
        p.keys("Return")  # ... and stored with Enter after the two have arrived
        steps.wait_run(p, startnr, lauf, seconds, penalty, "time assigned before the two arrived")
        for startnr, lauf, seconds, penalty in waiting:
            p.keys("Return")  # the proposed start number takes the next waiting time
            steps.type_penalty_and_store(p, penalty)
            steps.wait_run(p, startnr, lauf, seconds, penalty, "waiting time taken with Enter")

    with j.step("a start line and a finish in one write"):
        finish_beside(p, START_LINE, next(run))

    with j.step("every device time stored once, in its driver's row"):
        check_day(p)


def finish_beside(p, line, planned):
    """A device line and a finish in one write; Full Automatic gives the
    finish to the proposed driver, the operator types the penalty."""
    startnr, lauf, seconds, penalty = planned
    steps.feed_times_together(p, line, steps.device_line(seconds))
    steps.wait_time_assigned(p, seconds)
    steps.type_penalty_and_store(p, penalty)
    steps.wait_run(p, startnr, lauf, seconds, penalty, f"finish beside {line!r}")


def check_day(p):
    rows = p.table("teilnehmer")
    check(len(rows) == len(PARTICIPANTS), f"teilnehmer.dbf holds {len(rows)} rows: {brief(rows)}")
    for startnr, lauf, seconds, penalty in RUNS:
        got = steps.stored_run(rows, startnr, lauf)
        got = got and tuple(round(v or 0, 2) for v in got)
        expected = (seconds, penalty, round(seconds + penalty, 2))
        check(got == expected, f"start number {startnr} {lauf}: stored {got}, expected {expected}; rows {brief(rows)}")
    for _, _, seconds, _ in RUNS:
        holders = [(r["startnr"], f) for r in rows for f in ("training", "zeit1", "zeit2")
                   if round(r[f] or 0, 2) == seconds]
        check(len(holders) == 1, f"device time {seconds} stored {len(holders)} times: {holders}")


if __name__ == "__main__":
    sys.exit(run_journey("device_bursts", scenario))
