#include "output/layout/pageparts.h"

#include "core/data/mainstate.h"
#include "output/layout/columntext.h"
#include "output/layout/pagegrid.h"
#include "output/layout/printnotice.h"
#include "platform/print/qtprinter.h"

#include <cmath>
#include <exception>

using namespace printlayout;

namespace {

// Prints one header text at column 0 and widens the header rule to it.
void printMeasured(print::Printer& printer, const QString& text) {
    printer.textOut(columnX(0), pub_ypos, text);
    pub_kopfbreite = std::max(pub_kopfbreite, printer.textWidth(text));
}

void printEventTitles(print::Printer& printer) {
    printer.setFont(fontName, 18, print::normal);
    printer.textOut(columnX(0), pub_ypos, pub_veranstalter);
    pub_kopfbreite = printer.textWidth(pub_veranstalter);
    nextLines(2);
    printer.setFont(fontName, 10, print::bold);
    printMeasured(printer, pub_vatitel_druck);
    for (const QString& line : {pub_vatitel2, pub_vatitel3}) {
        if (line.isEmpty()) continue;
        nextLines();
        printMeasured(printer, line);
    }
    nextLines();
    printer.textOut(columnX(0), pub_ypos, "am " + pub_vadatum);
}

// a × b / c rounded half away from zero, without overflow for page sizes.
int mulDiv(int a, int b, int c) {
    const qint64 product = qint64(a) * b;
    const qint64 half = c / 2;
    return int(product >= 0 ? (product + half) / c : (product - half) / c);
}

int scaled(int size, int percent) { return int(std::nearbyint(double(size) * percent / 100.0)); }

}  // namespace

namespace printlayout {

void printPageHeader(print::Printer& printer, const QString& listTitle) {
    printEventTitles(printer);
    druckeLogo(printer);
    nextLines();
    printer.setPenWidth(10);
    printer.moveTo(columnX(0), pub_ypos);
    printer.lineTo(pub_xrand + pub_kopfbreite, pub_ypos);
    nextLines(2);
    printer.setFont(fontName, 12, print::boldUnderlined);
    printer.textOut(columnX(0), pub_ypos, listTitle);
    printer.setFontStyle(print::bold);
    nextLines(2);
}

QRect fittedPictureRect(QSize picture, QSize page, int percent, int x, int y) {
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0 || page.width() <= 0 || page.height() <= 0) return {};
    int width = page.width();
    int height = page.height();
    // Compared crosswise, so that a picture of exactly the page's shape
    // takes the height-fitted branch.
    if (qint64(w) * page.height() > qint64(page.width()) * h)
        height = mulDiv(h, page.width(), w);
    else
        width = mulDiv(w, page.height(), h);
    width = scaled(width, percent);
    height = scaled(height, percent);
    return QRect(x - width, y, width, height);
}

}  // namespace printlayout

void druckeSeitenkopf(print::Printer& printer, int klasse) {
    printPageHeader(printer, pub_drucktitel + QString::number(klasse));
}

void druckeSpaltenkoepfe(print::Printer& printer, bool withLicence, bool withTown) {
    printer.setFont(fontName, listFontSize, print::bold);
    const auto head = [&](int column, const QString& text) {
        columnText(printer, column, column == 4 && !withLicence ? 6 : column + 1, text);
    };
    head(0, "Platz");
    head(1, "StNr. ");
    head(2, "Pkt.");
    head(3, "Fahrer");
    head(4, "Club");
    if (withLicence) head(5, "Lizenz");
    head(6, withTown ? "Wohnort" : "Training");
    head(7, "Lauf 1");
    head(8, "Lauf 2");
    nextLines(2);
}

void druckeSeitenfuss(print::Printer& printer) {
    try {
        nextLines();
        printer.setFontStyle(print::normal);
        printer.setPenWidth(footerRulePen);
        printer.moveTo(columnX(0), footerRuleY());
        printer.lineTo(footerRuleEnd * pub_zeichenbreite, footerRuleY());
        printer.textOut(columnX(0), int(pub_seitenunten) - 60, bannerLine());
    } catch (const std::exception&) {
        printlayout::tellOperator(QStringLiteral("Fussdr nicht ausgef"));
    }
}

void druckeLogo(print::Printer& printer) {
    pub_seitenbreite = printer.pageWidth();
    druckeBild(printer, headerLogo(), 12, pub_seitenbreite - 25 * pub_zeichenbreite, 150);
    nextLines();
}

void druckeBild(print::Printer& printer, const QImage& picture, int percent, int x, int y) {
    const print::BusyCursor busy;
    const QRect target =
        fittedPictureRect(picture.size(), QSize(printer.pageWidth(), printer.pageHeight()), percent, x, y);
    if (!target.isEmpty()) druckeBitmap(printer, target, picture);
}

void druckeBitmap(print::Printer& printer, const QRect& target, const QImage& bitmap) {
    printer.drawImage(target, bitmap);
}
