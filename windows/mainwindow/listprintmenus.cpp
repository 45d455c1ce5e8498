// Menu items of the main window for the starter and error lists, the
// overall and ladies' ranking and the certificates.
#include "core/data/mainstate.h"
#include "output/certificates/certificatefile.h"
#include "output/certificates/certificateprint.h"
#include "output/listprint/participantsheets.h"
#include "output/listprint/rankingprint.h"
#include "platform/ui/dialogs.h"
#include "windows/exportdialogs/exportquestions.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>

namespace {

// The participant the main window shows; his place follows from his total.
certificates::CertificateText shownParticipant(const TForm1& form) {
    // The start number comes from Label8's trimmed caption; text that is not a number gives 0.
    certificates::CertificateText text;
    text.startnr = form.Label8->Caption().trimmed().toInt();
    text.zname = form.Label1->Caption();
    text.zclub = form.Label4->Caption();
    text.zklasse = form.Label33->Caption();
    return text;
}

// A refused single certificate says why nothing is printed.
void printCertificates(TForm1& form, int klasse) {
    // druckeUrkunden returns a refusal text only when it prints nothing; no text means nothing to
    // show.
    if (const std::optional<QString> refusal = druckeUrkunden(*form.Query1, klasse, shownParticipant(form)))
        ui::dialogs().information(*refusal);
}

}  // namespace

// Each item passes its class number, 1 to 6, to the starter list print.
void TForm1::P11Click() { druckeStarterliste(*Query1, 1); }
void TForm1::P21Click() { druckeStarterliste(*Query1, 2); }
void TForm1::P31Click() { druckeStarterliste(*Query1, 3); }
void TForm1::P41Click() { druckeStarterliste(*Query1, 4); }
void TForm1::P51Click() { druckeStarterliste(*Query1, 5); }
void TForm1::Klasse63Click() { druckeStarterliste(*Query1, 6); }

// The item names do not follow the class numbers; the number passed in each call is the class that
// gets printed.
void TForm1::FehlerlisteP11Click() { druckeFehlerliste(*Query1, 1); }
void TForm1::FehlerlisteP21Click() { druckeFehlerliste(*Query1, 2); }
void TForm1::FehlerlisteP22Click() { druckeFehlerliste(*Query1, 3); }
void TForm1::FehlerlisteP41Click() { druckeFehlerliste(*Query1, 4); }
void TForm1::FehlerlisteP51Click() { druckeFehlerliste(*Query1, 5); }
void TForm1::FehlerlisteK61Click() { druckeFehlerliste(*Query1, 6); }

// The "with place of residence" menu check decides whether the ranking print includes it.
void TForm1::GesamtundDamenwertung1Click() { druckeGesamtUndDamenwertung(*Query1, AusdruckmitWohnort1->isChecked()); }

void TForm1::UrkundenKlasse11Click() { printCertificates(*this, 1); }
void TForm1::UrkundenKlasse21Click() { printCertificates(*this, 2); }
void TForm1::UrkundenKlasse31Click() { printCertificates(*this, 3); }
void TForm1::UrkundenKlasse41Click() { printCertificates(*this, 4); }
void TForm1::UrkundenKlasse51Click() { printCertificates(*this, 5); }
void TForm1::UrkundenKlasse61Click() { printCertificates(*this, 6); }
void TForm1::Ergebnisdruck1Click() { printCertificates(*this, 6); }
void TForm1::Einzelurkunde1Click() { printCertificates(*this, 6); }

// Each file item passes its class both as text and as a number.
void TForm1::Dateierzeugen1Click() { schreibeUrkundenDatei(*Query1, "1", 1); }
void TForm1::Datei2Click() { schreibeUrkundenDatei(*Query1, "2", 2); }
void TForm1::Dateierzeugen2Click() { schreibeUrkundenDatei(*Query1, "3", 3); }
void TForm1::Dateierzeugen3Click() { schreibeUrkundenDatei(*Query1, "4", 4); }
void TForm1::Dateierzeugen4Click() { schreibeUrkundenDatei(*Query1, "5", 5); }
void TForm1::Datei3Click() { schreibeUrkundenDatei(*Query1, "6", 6); }
