/*
 * Lays out one certificate page from top to bottom. Each text line is set bold at its own point
 * size and centred on the page. Lines are stacked in steps of one seventy-fifth of the page
 * height. The header logo and the organiser's name come last. The article before the club follows
 * from the club name's first two letters.
 */
#include "output/certificates/certificate.h"

#include "core/data/mainstate.h"
#include "output/layout/pagegrid.h"
#include "output/layout/pageparts.h"
#include "platform/print/printer.h"

namespace certificates {

QString artikel(const QString& clubname) {
    const QString start = clubname.left(2);
    // An empty club name has an empty start, so a driver without a club gets "vom".
    return start == "RG" || start == "VG" ? QStringLiteral("von der") : QStringLiteral("vom");
}

// Integer halves, so odd widths round down, e.g. page 2100 and text 301 give 1050 - 150 = 900.
int centredX(int pageWidth, int textWidth) { return pageWidth / 2 - textWidth / 2; }

}  // namespace certificates

namespace {

void centred(print::Printer& p, int points, int y, const QString& text) {
    p.setFont(printlayout::fontName, points, print::bold);
    p.textOut(certificates::centredX(p.pageWidth(), p.textWidth(text)), y, text);
}

}  // namespace

void urausdruck(print::Printer& p, const certificates::CertificateText& text) {
    // One line step is a seventy-fifth of the page height, and the name starts 37 steps down.
    const int line = p.pageHeight() / 75;
    // Measured in the list font, so that the organiser's place does not
    // depend on what the previous job left on the canvas.
    printlayout::setListFont(p);
    const int unit = p.textWidth("1");
    const int margin = 8 * unit;
    int y = 37 * line;
    centred(p, 24, y, text.zname);
    y += 4 * line;
    centred(p, 18, y, certificates::artikel(text.zclub) + " " + text.zclub);
    y += 5 * line;
    centred(p, 14, y, "hat am " + pub_vadatum + " beim ");
    y += 2 * line;
    centred(p, 14, y, pub_vatitel_druck);
    y += 3 * line;
    centred(p, 14, y, "in der " + text.zklasse);
    y += 3 * line;
    centred(p, 18, y, "den " + QString::number(text.platz) + ". Platz erreicht.");
    y += 5 * line;
    druckeBild(p, printlayout::headerLogo(), 12, p.pageWidth() / 3, y);
    y += 2 * line;
    p.setFont(printlayout::fontName, 10, print::bold);
    // The organiser's name is left-aligned at 78 widths of the digit 1 (70 plus the 8 of the
    // margin), not centred.
    p.textOut(70 * unit + margin, y, pub_veranstalter);
    // Leaves the canvas in the list font again after the bold 10-point name.
    printlayout::setListFont(p);
}
