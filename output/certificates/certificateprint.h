#pragma once
// Printing the certificates of a class, or the single certificate of the
// participant shown in the main window.
#include "output/certificates/certificate.h"

#include <vector>

namespace dbase {
class TQuery;
}

namespace certificates {

// The certificates of a class: every participant with a total above 0
// (the coded totals too, they come last), places counted 1, 2, 3 in the
// order of the total and then the better run.
std::vector<Urkundentext> classCertificates(dbase::TQuery& query, int klasse);

}  // namespace certificates

// Classes 1..5: the certificates of the class; 6: the one certificate of
// the participant shown (angezeigt). Shows the print dialog first; a
// cancelled dialog prints nothing. All certificates of one call are pages
// of one job, so that a PDF printer keeps every one of them. A page that
// fails is written to the error log as "urausdruck" and the next
// certificate is printed on a page of its own.
void druckeUrkunden(dbase::TQuery& query, int klasse, const certificates::Urkundentext& angezeigt);
