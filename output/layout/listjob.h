#pragma once
// The order in which every list print begins its job, breaks to a new page
// and ends, and the PDF printer offered by the class result print's dialog.
//
// A list print runs:
//   print::Printer& p = print::printer();
//   const PdfPrinterSwitch pdf(pub_pdfdrucker == 1);  // class result only
//   if (!startListPrint(p, classResultColumns, "Klasse_3", "Ergebnis Klasse "))
//       return;
//   const print::JobGuard guard(p);
//   startFirstPage(p, head);            // head: druckeSeitenkopf (+ headings)
//   for each row: print it; finishRow(true); if (pageFull(47)) breakPage(p, head);
//   closing line; endListPrint(p);
#include "output/layout/pagegrid.h"
#include "platform/print/printer.h"

#include <QString>
#include <functional>

namespace printlayout {

// The event's print folder: "Ausdrucke" beside the event's tables.
QString printFolder();
// Before the print dialog: offers "<document> <event day>.pdf" in the
// event's print folder (the folder "Ausdrucke" beside the event's tables),
// for when the operator prints to a PDF file.
void offerPdfFile(print::Printer& printer, const QString& documentName);
// The offered file name: the document, the event date (today when none is
// set) and ".pdf"; characters a file name cannot carry become "-".
QString pdfFileName(const QString& documentName, const QString& eventDate);

// Column table, counters, portrait page, the print dialog, the document
// and the grid of the first page, up to (not including) its header. False
// when the operator cancelled the dialog; then nothing was begun.
bool startListPrint(print::Printer& printer, const ColumnTable& columns, const QString& jobTitle,
                    const QString& titlePrefix);
// The start of every page: the character unit (measured in the list font,
// so that every page of a list has the same columns), the first line and
// the margin.
void beginListPage(print::Printer& printer);
// What a list prints at the top of each page after beginListPage: the
// header and, for the class result, the column headings.
using PageHead = std::function<void(print::Printer&)>;
// Starts the first page: beginListPage, the page head, the list font.
void startFirstPage(print::Printer& printer, const PageHead& pageHead);
// Footer, new page, page head and list font.
void breakPage(print::Printer& printer, const PageHead& pageHead);
// Moves on after a row; the lists that group rows in fives leave an empty
// line after every fifth row, counted across page breaks.
void finishRow(bool groupInFives);
// True when the rows on the page exceed the list's limit (rows per page − 1).
bool pageFull(int limit);
// True when the next `lines` lines from the current one end above the
// footer rule. Row limits alone do not keep a page clear of its footer:
// long titles, the blank line after every fifth row and closing lines all
// take room.
bool roomFor(int lines);
// Breaks the page first when the next `lines` lines would reach the
// footer, so that no printed item ever crosses the footer rule or the
// banner.
void breakPageUnlessRoom(print::Printer& printer, const PageHead& pageHead, int lines);
// Footer and end of the document.
void endListPrint(print::Printer& printer);

// While it lives, and only when the PDF printer is installed, the PDF
// printer is the program's default printer, so that the print dialog
// offers it; the previous default comes back however the print ends.
class PdfPrinterSwitch {
  public:
    explicit PdfPrinterSwitch(bool pdfPrinterInstalled);
    ~PdfPrinterSwitch();
    PdfPrinterSwitch(const PdfPrinterSwitch&) = delete;
    PdfPrinterSwitch& operator=(const PdfPrinterSwitch&) = delete;

  private:
    bool switched_ = false;
    QString previous_;
};

}  // namespace printlayout
