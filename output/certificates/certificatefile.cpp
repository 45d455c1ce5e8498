/*
 * Builds the mail-merge lines of a class from the participant, driver and club tables. Places are
 * numbered in the order the query returns rows. A single line goes through the same value list and
 * line builder as the whole class.
 */
#include "output/certificates/certificatefile.h"

#include "output/certificates/certificate.h"
#include "platform/dbase/database.h"

#include <stdexcept>

namespace certificates {

namespace {

// Only rows with a total above zero are read. The left join keeps drivers without a club, whose
// club name reads empty.
const QString fileRowsSql =
    "select t.pnmr, t.startnr, t.geszeit, t.gesamt, t.zeitgleich, t.klasse, t.traing, t.straftr, "
    "t.training, f.pnmr,f.name, f.vorname, c.clubname, c.clubnummer from teilnehmer.dbf t INNER JOIN "
    "fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr where klasse = "
    ":drklasse and t.gesamt > 0 order by t.gesamt, t.zeitgleich";

QStringList certificateFileValues(int platz, const QString& name, const QString& vorname, const QString& clubname) {
    return {QString::number(platz), name, vorname, artikel(clubname), clubname};
}

}  // namespace

QString certificateFileLine(int platz, const QString& name, const QString& vorname, const QString& clubname) {
    exportfile::SemicolonLines line(exportfile::SemicolonLines::Ending::AfterEachValue);
    line.add(certificateFileValues(platz, name, vorname, clubname));
    // The builder was given one value list, and its first line is that list's line.
    return line.lines().first();
}

exportfile::SemicolonLines certificateFileLines(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, fileRowsSql);
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    exportfile::SemicolonLines lines(exportfile::SemicolonLines::Ending::AfterEachValue);
    for (; !query.Eof(); query.Next()) {
        // The place is the number of lines already added plus one, so rows with equal totals and
        // zeitgleich still get consecutive places 1, 2, 3.
        lines.add(certificateFileValues(int(lines.lines().size()) + 1, query.FieldByName("name").AsString(),
                                        query.FieldByName("vorname").AsString(),
                                        query.FieldByName("clubname").AsString()));
    }
    query.Close();
    return lines;
}

}  // namespace certificates
