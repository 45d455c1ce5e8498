#pragma once
// The parts every printed page shares: header with the event texts and the
// logo, the class result's column headings, the footer with its banner, and
// pictures scaled to the page.
#include "platform/print/printer.h"

#include <QImage>
#include <QRect>
#include <QString>

// Page header at pub_ypos with pub_drucktitel followed by the class number;
// leaves pub_ypos below it.
void druckeSeitenkopf(print::Printer& printer, int klasse);
// Column headings of the class result list at the current line.
void druckeSpaltenkoepfe(print::Printer& printer, bool withLicence, bool withTown);
// Footer rule and banner of the current page; a failure is told to the
// operator (printnotice.h) and the print goes on.
void druckeSeitenfuss(print::Printer& printer);
// Header logo at its fixed place; moves pub_ypos down one line.
void druckeLogo(print::Printer& printer);
// Picture scaled to the page at percent, top right corner at (x, y).
void druckeBild(print::Printer& printer, const QImage& picture, int percent, int x, int y);
// Stretches the whole bitmap into the rectangle.
void druckeBitmap(print::Printer& printer, const QRect& target, const QImage& bitmap);

namespace printlayout {

// The page header with a list title of its own (the team and overall
// prints have no class number).
void printPageHeader(print::Printer& printer, const QString& listTitle);

// Where druckeBild puts a picture of the given size: fitted to the page's
// width when it is relatively wider than the page, else to its height,
// scaled by percent, its top right corner at (x, y). Empty for an empty
// picture.
QRect fittedPictureRect(QSize picture, QSize page, int percent, int x, int y);

// The logo printed in every page header.
const QImage& headerLogo();
// The banner line at the foot of every page.
QString bannerLine();

}  // namespace printlayout
