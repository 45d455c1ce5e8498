#pragma once
// Printing the certificates of a class, or the single certificate of the
// participant shown in the main window.
#include "output/certificates/certificate.h"

#include <QString>
#include <optional>
#include <vector>

namespace dbase {
class TQuery;
}

namespace certificates {

// The certificates of a class: every participant with a total, places
// counted 1, 2, 3 in the order of the total and then the better run, as the
// class result print numbers them. Participants taken out of the scoring
// (9998) and excluded ones (9999.99) come last, after the placed ones.
std::vector<CertificateText> classCertificates(dbase::TQuery& query, int klasse);

// The place a participant holds on his class's certificates, or, when he
// holds none, the German reason why no certificate is printed.
struct CertificatePlace {
    std::optional<int> platz;
    QString reason;
};
CertificatePlace certificatePlace(dbase::TQuery& query, int startnr, const QString& zname);

}  // namespace certificates

// Classes 1..5: the certificates of the class; 6: the one certificate of
// the participant shown, with the place he holds; for one without a valid
// total nothing is printed and the text returned says why (nothing
// otherwise). Shows the print dialog first; a cancelled dialog prints
// nothing. All certificates of one call are pages
// of one job, so that a PDF printer keeps every one of them. A page that
// fails is written to the error log as "urausdruck" and the next
// certificate is printed on a page of its own.
std::optional<QString> druckeUrkunden(dbase::TQuery& query, int klasse, const certificates::CertificateText& shown);
