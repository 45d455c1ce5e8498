/*
 * Corrects club data with SQL on a query passed in. It renames a club by its number, lists every
 * club as a choice line, takes the name back out of a chosen line, and sets a driver's club
 * number. Each function sets its own SQL, so the query carries nothing from one call to the next.
 */
#include "entry/changes/clubchanges.h"

#include "platform/dbase/database.h"

namespace changes {

void correctClubName(dbase::TQuery& query, int clubnummer, const QString& name) {
    dbase::setSql(query, QStringLiteral("update clubs set clubname = :clname where clubnummer = :clnr"));
    query.ParamByName(QStringLiteral("clnr")).setAsInteger(clubnummer);
    // Blanks around the name are dropped, so "  Nord " is stored as "Nord".
    query.ParamByName(QStringLiteral("clname")).setAsString(name.trimmed());
    dbase::execute(query);
}

std::vector<ClubLine> clubLines(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select * from clubs order by clubname"));
    query.Open();
    std::vector<ClubLine> lines;
    // Reading starts on the row Open leaves current. Closing afterwards frees the query for its
    // next statement.
    for (; !query.Eof(); query.Next()) {
        const int clubnummer = int(query.FieldByName(QStringLiteral("clubnummer")).AsInteger());
        lines.push_back({query.FieldByName(QStringLiteral("clubname")).AsString() + QStringLiteral("; ") +
                             QString::number(clubnummer),
                         clubnummer});
    }
    query.Close();
    return lines;
}

// Section 0 before the first ";", so "Nord; 12" gives "Nord". A name that itself holds ";" is cut
// there.
QString chosenClubName(const QString& line) { return line.section(QLatin1Char(';'), 0, 0); }

void assignClub(dbase::TQuery& query, int pnmr, int clubnummer) {
    dbase::setSql(query, QStringLiteral("update fahrer.dbf set clnr = :clr where pnmr = :pnr"));
    query.ParamByName(QStringLiteral("clr")).setAsFloat(clubnummer);
    query.ParamByName(QStringLiteral("pnr")).setAsFloat(pnmr);
    dbase::execute(query);
}

}  // namespace changes
