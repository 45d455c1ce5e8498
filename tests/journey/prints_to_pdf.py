"""Journey: certificates, their data file and the starter list, printed by
keys into PDF files and read back.

A class with a 30-character name, a long club, a lady of an "RG" club, one
participant taken out of the scoring and one excluded is read in from a day
file. The class's certificates are printed to PDF: one page each, in
ranking order, the withdrawn and excluded participants after the placed
ones. The certificate data file is written and read back column by column.
The starter list is printed to PDF, and no word of a row reaches into the
next column. Every page is also rendered as a picture beside the journey's
work folder, to be looked at."""

import glob
import os
import re
import subprocess
import sys

import dayfiles
import steps
from quirldriver import MAIN_TITLE, check, run_journey, wait_until

LONG_CLUB = "Motorsportclub Oberes Musterstadttal e.V."
CLUBS = ["RG Nordstadt", LONG_CLUB]
# surname, first name, sex, club, licence
DRIVERS = [
    ("Hohenzollern-Sigmaringen", "Maxim", "m", LONG_CLUB, "DMSB-Nr. 1234567"),
    ("Brandt", "Carla", "w", "RG Nordstadt", "L2"),
    ("Conrad", "Dora", "w", LONG_CLUB, "L3"),
    ("Dietz", "Eva", "w", "RG Nordstadt", "L4"),
    ("Ernst", "Finn", "m", LONG_CLUB, "L5"),
]
# driver index, start number, class, training, run 1, run 2[, total code]
DAY = [
    (0, 1, 1, (50.0, 0), (61.11, 0), (62.22, 2)),
    (1, 2, 1, (51.0, 0), (60.5, 1), (63.0, 0)),
    (2, 3, 1, (49.0, 0), (58.0, 0), (59.0, 0)),
    (3, 4, 1, (48.0, 0), (50.0, 0), (51.0, 0), 9998),
    (4, 5, 1, (52.0, 0), (55.0, 0), (56.0, 0), 9999.99),
]
# Ranking order: Conrad 117, Brandt 124,5, Hohenzollern 125,33, then Dietz
# (taken out of the scoring) and Ernst (excluded).
CERTIFICATES = [
    (1, "Conrad", "Dora", "vom", LONG_CLUB),
    (2, "Brandt", "Carla", "von der", "RG Nordstadt"),
    (3, "Hohenzollern-Sigmaringen", "Maxim", "vom", LONG_CLUB),
    (4, "Dietz", "Eva", "von der", "RG Nordstadt"),
    (5, "Ernst", "Finn", "vom", LONG_CLUB),
]


def print_folder(p):
    return os.path.join(p.data_dir, "Ausdrucke")


def print_to_pdf(p, menu_keys, document):
    """Chooses the print by keys, accepts the print dialog with Return (it
    offers a PDF file named after the document) and waits for the file."""
    before = set(glob.glob(os.path.join(print_folder(p), "*.pdf")))
    p.wait_active(MAIN_TITLE)
    p.open_popup(*menu_keys[:1])
    p.keys(*menu_keys[1:])
    wait_until("the print dialog", lambda: not re.search(MAIN_TITLE, p.active_title()), 10)
    p.keys("Return")
    p.wait_active(MAIN_TITLE, timeout=20)

    def written():
        new = [f for f in glob.glob(os.path.join(print_folder(p), "*.pdf")) if f not in before]
        done = [f for f in new if os.path.basename(f).startswith(document) and complete(f)]
        return done[0] if done else None

    return wait_until(f"the PDF file '{document} ...'", written, 20)


def complete(path):
    with open(path, "rb") as f:
        return f.read().rstrip().endswith(b"%%EOF")


def pdf_pages(path):
    text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True, check=True).stdout
    return [page for page in text.split("\f") if page.strip()]


def render(p, path, name):
    """The pages as pictures in the journey's work folder, to be looked at."""
    subprocess.run(["pdftoppm", "-r", "80", "-png", path, os.path.join(p.work_dir, name)], check=True)


def pdf_words(path):
    """(text, left, right, top) of every word of the first page."""
    xml = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", path, "-"],
                         capture_output=True, text=True, check=True).stdout
    pattern = r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>'
    return [(m[3], float(m[0]), float(m[2]), float(m[1])) for m in re.findall(pattern, xml)]


def scenario(j):
    p = j.program
    with j.step("set-up: clubs and drivers by keys, the class read in from a day file"):
        p.start()
        steps.create_clubs(p, CLUBS)
        steps.create_drivers(p, DRIVERS)
        day_file = os.path.join(p.work_dir, "Klasse 1.txt")
        dayfiles.write_day_file(p, day_file, DRIVERS, DAY)
        dayfiles.read_day_file(p, day_file, len(DAY), answer_yes=True)
        p.wait_rows("teilnehmer", "the class read in", lambda rows: len(rows) == len(DAY))

    with j.step("Ergebnis-Druck > Urkunden Klasse 1 > Ausdruck into a PDF file"):
        # Klasse 1..6 and "Gesamt- und Damenwertung" come before the certificates.
        pdf = print_to_pdf(p, ["alt+e", *["Down"] * 7, "Right", "Return"], "Urkunden Klasse 1")
        render(p, pdf, "urkunden")
        pages = pdf_pages(pdf)
        check(len(pages) == len(CERTIFICATES), f"{len(pages)} certificate pages: {pages}")
        for page, (place, surname, first, article, club) in zip(pages, CERTIFICATES):
            text = " ".join(page.split())
            for expected in (f"{first} {surname}", f"{article} {club}", f"den {place}. Platz erreicht.",
                             "in der Klasse 1"):
                check(expected in text, f"certificate {place} lacks {expected!r}: {text!r}")

    with j.step("Urkunden Klasse 1 > Datei erzeugen, read back column by column"):
        data_file = os.path.join(p.work_dir, "Urkunden Klasse 1.txt")
        p.open_popup("alt+e")
        p.keys(*["Down"] * 7, "Right", "Down", "Return")
        p.wait_active(r"^Urkunden-Datei Klasse 1 erzeugen\.\.$")
        p.clear_field(40)
        p.type(data_file)
        p.keys("Return")
        p.wait_active(MAIN_TITLE)
        wait_until("the certificate data file", lambda: os.path.exists(data_file), 10)
        with open(data_file, "rb") as f:
            content = f.read()
        check(content.endswith(b"\r\n") and b"\n" not in content.replace(b"\r\n", b""),
              f"lines of the data file are not ended by CR LF: {content!r}")
        rows = [line.split(";") for line in content.decode("cp1252").split("\r\n")[:-1]]
        expected = [[str(place), surname, first, article, club, ""]
                    for place, surname, first, article, club in CERTIFICATES]
        check(rows == expected, f"the data file holds {rows}, expected {expected}")

    with j.step("Starterliste > Starter K 1 into a PDF file: every text in its column"):
        pdf = print_to_pdf(p, ["alt+t", "Return"], "Starterliste Klasse 1")
        render(p, pdf, "starterliste")
        words = pdf_words(pdf)
        name = [w for w in words if w[0] == "Hohenzollern-Sigmaringen"]
        check(name, f"the long name is missing from the starter list: {[w[0] for w in words]}")
        top = name[0][3]
        row = sorted((w for w in words if abs(w[3] - top) < 1), key=lambda w: w[1])
        shown = " ".join(w[0] for w in row)
        for expected in ("Hohenzollern-Sigmaringen Maxim", "DMSB-Nr.", "Motorsportclub"):
            check(expected in shown, f"the starter list row reads {shown!r}, without {expected!r}")
        # The columns begin with the licence, the club and the first circle.
        starts = [next(w[1] for w in row if w[0] == first) for first in ("DMSB-Nr.", "Motorsportclub", "o")]
        for left, right in zip([row[0][1], *starts], starts):
            inside = [w for w in row if left <= w[1] < right]
            check(all(w[2] < right for w in inside), f"a word runs into the next column: {inside}, next at {right}")


if __name__ == "__main__":
    sys.exit(run_journey("prints_to_pdf", scenario))
