/*
 * Builds each test's event folder inside an isolated home, opens a database on it and keeps one
 * query that all tests share. SetUp must run first, because fill, addDriver and the tests use the
 * folder and the query it creates. numbered only builds participant rows, and fill writes them
 * through the folder.
 */
#include "tests/entry/participant/entrytables.h"

namespace entrytest {

void EntryTables::SetUp() {
    // The folder starts without participants; fill adds them later.
    folder =
        std::make_unique<mainfixture::EventFolder>(home.home() + "/daten", std::vector<mainfixture::Participant>{});
    db = std::make_unique<dbase::TDatabase>();
    db->OpenFolder(folder->path());
    query = std::make_unique<dbase::TQuery>(*db);
}

void EntryTables::fill(const std::vector<mainfixture::Participant>& participants) { folder->add(participants); }

void EntryTables::addDriver(int pnmr, const QString& name, const QString& vorname, int clnr) {
    // Only the driver table gets a row, with fixed sex, street, place and licence, so the driver
    // has no participant row.
    dbase::setSql(*query,
                  "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, ort, lizenz) "
                  "values (:pnmr, :clnr, 'm', :name, :vorname, 'Weg 1', 'Ort', 'L1')");
    query->ParamByName("pnmr").setAsInteger(pnmr);
    query->ParamByName("clnr").setAsInteger(clnr);
    query->ParamByName("name").setAsString(name);
    query->ParamByName("vorname").setAsString(vorname);
    dbase::execute(*query);
}

// For example, numbered(1, 5, 6) gives start numbers 5 and 6, named "Fahrer5" and "Fahrer6". A
// first above last gives an empty vector.
std::vector<mainfixture::Participant> EntryTables::numbered(int klasse, int first, int last) {
    std::vector<mainfixture::Participant> rows;
    for (int n = first; n <= last; ++n) {
        mainfixture::Participant p;
        p.startnr = n;
        p.klasse = klasse;
        p.name = QString("Fahrer%1").arg(n);
        p.vorname = "Max";
        rows.push_back(p);
    }
    return rows;
}

}  // namespace entrytest
