/*
 * Builds the small event folder for the change-statement tests under the isolated home and opens
 * the fixture's own connection on it. Members are initialised in declaration order, home, folder,
 * db and then query, and folder uses home.home(), so home must stay declared first.
 */
#include "tests/entry/changes/changetables.h"

namespace changetest {

ChangeTables::ChangeTables(const std::vector<mainfixture::Participant>& participants)
    : folder(home.home() + "/event", participants) {
    db.OpenFolder(folder.path());
}

QStringList ChangeTables::rows(const QString& table, const QString& field, const QString& where) {
    return mainfixture::columnValues(db, table, field, where);
}

// Fills only the fields the tests vary; the name is derived from the start number, so 12 gives
// "Fahrer12".
mainfixture::Participant participant(int startnr, int klasse, int pnmr, int clubnummer) {
    mainfixture::Participant p;
    p.startnr = startnr;
    p.klasse = klasse;
    p.pnmr = pnmr;
    p.clubnummer = clubnummer;
    p.name = QString("Fahrer%1").arg(startnr);
    p.vorname = "Max";
    return p;
}

}  // namespace changetest
