"""Journey: files and folders that refuse the program, by keys only.

A hand-edited settings file names an organiser of 5,000 characters, and a
backup killed half-way left its new file beside the good one. The program
starts, removes that leftover, and writes every backup under a name cut to
what the file system takes; so is the day file saved from the menu under
the name offered. Started again on a data folder that is read-only (also
for root: a read-only bind mount in a namespace of its own), the program
says at once which tables of which folder cannot be written, and the
tables stay as they were."""

import glob
import os
import subprocess
import sys

import steps
from quirldriver import MAIN_TITLE, brief, check, run_journey, wait_until

ORGANISER = ("MSC Quirlbahn Ä " * 320)[:5000]
EVENT_DATE = "12.06.2027"
NAME_MAX = 255
LEFTOVER = ".neu~"
DRIVER = ("Adam", "Ben", "m", "MSC Nord", "R1")
STARTNR = 7
KILLED_DAY = "2026-12-11"


def write_settings(p):
    """The settings file as an operator edits it by hand before the start."""
    folder = os.path.join(p.env["XDG_CONFIG_HOME"], "quirlbahn")
    os.makedirs(folder, exist_ok=True)
    text = f"[Veranstalter]\r\nName={ORGANISER}\r\n[VA-Datum]\r\nDatum={EVENT_DATE}\r\n"
    with open(os.path.join(folder, "qbeinstellungen.ini"), "wb") as ini:
        ini.write(text.encode("cp1252"))


def backup_root(p):
    return os.path.join(p.env["XDG_DATA_HOME"], "quirlbahn", "QBsicherung")


def plant_killed_backup(p):
    """What a backup killed half-way leaves: the good file of the minute
    before and the new file beside it, half written; and a file of another
    program that must stay."""
    day = os.path.join(backup_root(p), KILLED_DAY)
    os.makedirs(day)
    good = os.path.join(day, "14-05-00_autosave_MSC.txt")
    with open(good, "wb") as f:
        f.write(b"1001#1#1#0#0#50#0#0#0#0#0#0#0#0#0#1#0#\r\n")
    with open(good + LEFTOVER, "wb") as f:
        f.write(b"1001#1#1#0#0#5")
    with open(os.path.join(day, "notiz.txt~"), "wb") as f:
        f.write(b"fremd")
    return good


def todays_backups(p):
    return [f for f in glob.glob(os.path.join(backup_root(p), "*", "*_autosave_*.txt"))
            if os.path.basename(os.path.dirname(f)) != KILLED_DAY]


def check_cut_name(name, prefix, suffix=".txt"):
    length = len(name.encode("utf-8"))
    check(name.startswith(prefix) and name.endswith(suffix), f"file name {name[:80]!r}... ({length} bytes)")
    check(NAME_MAX - 12 <= length + len(LEFTOVER) <= NAME_MAX, f"file name of {length} bytes is not cut to fit")


def participant_line(p):
    driver = steps.row_of(p.table("fahrer"), name=DRIVER[0], vorname=DRIVER[1])
    return f"{int(driver['pnmr'])}#{STARTNR}#1#".encode("ascii")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def start_on_read_only_data(p):
    """Starts the program with its data folder bind-mounted read-only in a
    user and mount namespace of its own, as a read-only share or disk
    would be; returns False when the system allows no such namespace."""
    probe = subprocess.run(["unshare", "-rm", "true"], capture_output=True, text=True)
    if probe.returncode != 0:
        print(f"[files_and_folders] read-only start skipped: no user namespace ({probe.stderr.strip()})")
        return False
    log = open(os.path.join(p.work_dir, "program-output.txt"), "a")
    wrapper = ["unshare", "-rm", "sh", "-c", 'mount --bind -o ro "$0" "$0" && exec "$@"', p.data_dir, p.binary]
    p.process = subprocess.Popen(wrapper, env=p.env, cwd=p.start_dir, stdout=log, stderr=subprocess.STDOUT)
    p.main = p.wait_window(MAIN_TITLE, timeout=30)
    return True


def scenario(j):
    p = j.program
    with j.step("a hand-edited settings file and a killed backup's leftover"):
        write_settings(p)
        good = plant_killed_backup(p)

    with j.step("start: the leftover is gone and the first backup written under a cut name"):
        p.start()  # waits until the first backup is logged as saved
        check(not os.path.exists(good + LEFTOVER), "the killed backup's leftover is still there")
        day = os.path.dirname(good)
        check(sorted(os.listdir(day)) == ["14-05-00_autosave_MSC.txt", "notiz.txt~"],
              f"the killed backup's folder holds {sorted(os.listdir(day))}")
        backups = todays_backups(p)
        check(len(backups) == 1, f"backups of today: {backups}")
        check_cut_name(os.path.basename(backups[0]), "", ".txt")
        check("_autosave_MSC Quirlbahn Ä MSC" in os.path.basename(backups[0]), f"backup named {backups[0]!r}")

    with j.step("a participant entered; the backup switched off and on again (Alt+S)"):
        steps.create_clubs(p, [DRIVER[3]])
        steps.create_drivers(p, [DRIVER])
        steps.open_participant_entry(p)
        number = steps.row_of(p.table("fahrer"), name=DRIVER[0], vorname=DRIVER[1])["pnmr"]
        steps.enter_participant(p, number, DRIVER[0], DRIVER[1], 1, STARTNR)
        steps.close_to_main(p)
        line = participant_line(p)
        p.keys("alt+s")
        p.keys("alt+s")
        wait_until("a backup holding the participant",
                   lambda: any(line in read(f) for f in todays_backups(p)))

    with j.step("the day file saved from the menu under the name offered"):
        p.open_popup("alt+d")
        p.keys("Return")  # "Tageswertung speichern"
        p.wait_active("^Tageswertung speichern$")
        p.keys("Return")  # the offered name, in the data folder
        saved = wait_until("the day file", lambda: glob.glob(os.path.join(p.data_dir, "QBWertung_*.txt")))
        check_cut_name(os.path.basename(saved[0]), "QBWertung_MSC Quirlbahn Ä MSC", "_12-06-2027.txt")
        wait_until("the day file holding the participant", lambda: line in read(saved[0]))
        p.refuse_message_box()
        os.remove(saved[0])

    with j.step("started again on a read-only data folder: the tables are named at once"):
        tables_before = {name: read(os.path.join(p.data_dir, name + ".dbf"))
                         for name in ("teilnehmer", "fahrer", "clubs", "manns")}
        p.quit()
        if start_on_read_only_data(p):
            text = p.expect_message(p.data_dir, "teilnehmer, fahrer, clubs, manns",
                                    "(Datenträger ist schreibgeschützt)", title="Warnung")
            check("nicht geschrieben werden" in text, f"the warning reads {text!r}")
            p.wait_active(MAIN_TITLE)
            p.quit()
            for name, before in tables_before.items():
                check(read(os.path.join(p.data_dir, name + ".dbf")) == before, f"{name}.dbf changed")
            rows = p.table("teilnehmer")
            check(len(rows) == 1 and rows[0]["startnr"] == STARTNR, f"teilnehmer.dbf holds {brief(rows)}")


if __name__ == "__main__":
    sys.exit(run_journey("files_and_folders", scenario))
