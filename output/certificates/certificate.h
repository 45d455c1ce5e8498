#pragma once
// One certificate: the texts of the page and how it is laid out. Every text
// line but the organiser's is centred on the page, measured in its own font.
#include <QString>

namespace print {
class Printer;
}

namespace certificates {

// The texts of the certificate being printed.
struct CertificateText {
    int platz = 0;    // place reached
    QString zname;    // first name, one blank, surname
    QString zclub;    // club name, empty for a driver without club
    QString zklasse;  // "Klasse " followed by the class number
    int startnr = 0;  // the participant's start number (single certificate)
};

// "von der" for a club name beginning with exactly "RG" or "VG", else "vom".
QString artikel(const QString& clubname);

// x at which a text of that width stands centred on a page of that width.
int centredX(int pageWidth, int textWidth);

}  // namespace certificates

// Draws one certificate page onto the job that is running on the printer:
// name, article and club, event date and title, class, place, the logo and
// the organiser's name.
void urausdruck(print::Printer& printer, const certificates::CertificateText& text);
