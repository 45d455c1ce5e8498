/*
 * Gives each club test a fresh event folder named daten inside an isolated home, with no
 * participants, opened as a database with one query shared by all helpers. The insert helpers and
 * count all reuse that query, so SetUp must run before any of them and each helper finishes its
 * statement before it returns.
 */
#include "tests/entry/clubs/clubtables.h"

namespace clubtest {

void ClubTables::SetUp() {
    folder =
        std::make_unique<mainfixture::EventFolder>(home.home() + "/daten", std::vector<mainfixture::Participant>{});
    db = std::make_unique<dbase::TDatabase>();
    db->OpenFolder(folder->path());
    query = std::make_unique<dbase::TQuery>(*db);
}

void ClubTables::addClub(const QVariant& number, const QVariant& name) {
    dbase::setSql(*query, "insert into clubs (clubnummer, clubname) values (:nr, :name)");
    query->ParamByName("nr").setValue(number);
    query->ParamByName("name").setValue(name);
    dbase::execute(*query);
}

// The sex column is always 'm' and clnr is always set as an integer, while pnmr and vorname take
// whatever QVariant is passed.
void ClubTables::addDriver(const QVariant& pnmr, const QString& name, const QVariant& vorname, int clnr) {
    dbase::setSql(*query,
                  "insert into fahrer (pnmr, clnr, sex, name, vorname) values (:pnmr, :clnr, 'm', :name, :vorname)");
    query->ParamByName("pnmr").setValue(pnmr);
    query->ParamByName("clnr").setAsInteger(clnr);
    query->ParamByName("name").setAsString(name);
    query->ParamByName("vorname").setValue(vorname);
    dbase::execute(*query);
}

// Closes the query after reading the row count, so the shared query is free for the next
// statement.
int ClubTables::count(const QString& sql) {
    dbase::setSql(*query, sql);
    query->Open();
    const int n = query->RecordCount();
    query->Close();
    return n;
}

}  // namespace clubtest
