#include "tests/entry/changes/changetables.h"

namespace changetest {

ChangeTables::ChangeTables(const std::vector<mainfixture::Participant>& participants)
    : folder(home.home() + "/event", participants) {
    db.OpenFolder(folder.path());
}

QStringList ChangeTables::rows(const QString& table, const QString& field, const QString& where) {
    dbase::TQuery read(db);
    dbase::setSql(read, QString("select %1 from %2 where %3").arg(field, table, where));
    read.Open();
    QStringList values;
    for (; !read.Eof(); read.Next()) values << read.FieldByName(field).AsString();
    return values;
}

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
