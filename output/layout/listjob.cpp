#include "output/layout/listjob.h"

#include "core/data/mainstate.h"
#include "output/layout/pageparts.h"
#include "platform/dbase/database.h"
#include "platform/shell/printers.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace printlayout {

QString printFolder() {
    try {
        return dbase::aliasFolder(QStringLiteral("quirl15")) + QStringLiteral("/Ausdrucke");
    } catch (const dbase::EDatabaseError&) {
        // Without the event's folder the home folder takes the files.
        return QDir::homePath();
    }
}

QString pdfFileName(const QString& documentName, const QString& eventDate) {
    const QString day =
        eventDate.trimmed().isEmpty() ? QDate::currentDate().toString("dd.MM.yyyy") : eventDate.trimmed();
    QString name = documentName.trimmed() + " " + day;
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|]"));
    name.replace(unsafe, QStringLiteral("-"));
    return name + QStringLiteral(".pdf");
}

void offerPdfFile(print::Printer& printer, const QString& documentName) {
    printer.offerPdfFile(printFolder(), pdfFileName(documentName, pub_vadatum));
}

bool startListPrint(print::Printer& printer, const ColumnTable& columns, const QString& jobTitle,
                    const QString& titlePrefix) {
    pub_spalten = columns;
    pub_zeilen = 0;
    pub_seitenzeilen = 0;
    printer.setPortrait();
    pub_seitenbreite = printer.pageWidth();
    pub_kopfbreite = 0;
    if (!printer.showPrintDialog()) return false;
    printer.beginDoc(jobTitle);
    setUpPageGrid(printer);
    pub_drucktitel = titlePrefix;
    return true;
}

void beginListPage(print::Printer& printer) {
    setListFont(printer);
    pub_zeichenbreite = printer.textWidth("1");
    pub_ypos = 3 * pub_zeilenhoehe;
    pub_xrand = 8 * pub_zeichenbreite;
}

void startFirstPage(print::Printer& printer, const PageHead& pageHead) {
    beginListPage(printer);
    pageHead(printer);
    setListFont(printer);
}

void breakPage(print::Printer& printer, const PageHead& pageHead) {
    druckeSeitenfuss(printer);
    pub_seitenzeilen = 0;
    pub_ypos = 0;
    printer.newPage();
    startFirstPage(printer, pageHead);
}

void finishRow(bool groupInFives) {
    nextLines();
    ++pub_seitenzeilen;
    if (!groupInFives) return;
    ++pub_zeilen;
    if (pub_zeilen > 4) {
        pub_zeilen = 0;
        nextLines();
    }
}

bool pageFull(int limit) { return pub_seitenzeilen > limit; }

bool roomFor(int lines) { return pub_ypos + lines * pub_zeilenhoehe <= contentBottom(); }

void breakPageUnlessRoom(print::Printer& printer, const PageHead& pageHead, int lines) {
    if (!roomFor(lines)) breakPage(printer, pageHead);
}

void endListPrint(print::Printer& printer) {
    druckeSeitenfuss(printer);
    printer.endDoc();
}

PdfPrinterSwitch::PdfPrinterSwitch(bool pdfPrinterInstalled) {
    if (!pdfPrinterInstalled) return;
    previous_ = leseStandarddrucker();
    setzeStandarddrucker(shell::pdfPrinterName);
    switched_ = true;
}

PdfPrinterSwitch::~PdfPrinterSwitch() {
    if (switched_) setzeStandarddrucker(previous_);
}

}  // namespace printlayout
