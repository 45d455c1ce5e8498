/*
 * Reads the clubs and drivers tables into the lines and labels the club management window shows.
 * Each function sets its own SQL on the query it is given, opens it, walks the rows and closes it
 * again, so one query can serve every call in turn. clubListView, firstClubNumber and locateClub
 * share one statement that lists the clubs by name, so a club's position here matches its line in
 * the list.
 */
#include "entry/clubs/clublists.h"

#include "entry/store/store.h"
#include "platform/dbase/database.h"

namespace clubs {

namespace {

const char* const clubsByName = "select * from clubs order by clubname";

QString field(dbase::TQuery& query, const char* name) { return query.FieldByName(QString::fromUtf8(name)).AsString(); }

bool isNull(dbase::TQuery& query, const char* name) { return query.FieldByName(QString::fromUtf8(name)).IsNull(); }

qint64 number(dbase::TQuery& query, const char* name) { return query.FieldByName(QString::fromUtf8(name)).AsInteger(); }

}  // namespace

ClubListView clubListView(dbase::TQuery& query, int aktClubnr) {
    ClubListView view;
    dbase::setSql(query, QString::fromUtf8(clubsByName));
    query.Open();
    // line counts the rows read, so it is the index of that row's line in clubLines and can serve
    // as highlight.
    for (int line = 0; !query.Eof(); query.Next(), ++line) {
        const QString name = isNull(query, "clubname") ? QStringLiteral("-") : field(query, "clubname");
        view.clubLines << store::numberedListLine(number(query, "clubnummer"), name);
        // A club without a number sets both labels to "-". A later row matching aktClubnr still
        // overwrites them. When no row matches, label1 and label3 stay unset and highlight stays
        // 0.
        if (isNull(query, "clubnummer")) {
            view.label1 = view.label3 = QStringLiteral("-");
        } else if (number(query, "clubnummer") == aktClubnr) {
            view.label1 = field(query, "clubname");
            view.label3 = QStringLiteral("Fahrer des ") + field(query, "clubname");
            view.highlight = line;
        }
    }
    query.Close();
    return view;
}

QStringList driverLines(dbase::TQuery& query, int clubnummer) {
    dbase::setSql(query,
                  QStringLiteral("select  name, vorname,clnr,pnmr from fahrer where clnr = :npnmr order by name"));
    // The parameter named npnmr carries the club number that clnr is compared with.
    query.ParamByName(QStringLiteral("npnmr")).setAsInteger(clubnummer);
    query.Open();
    QStringList lines;
    for (; !query.Eof(); query.Next()) {
        const QString vorname = isNull(query, "vorname") ? QStringLiteral("-") : field(query, "vorname");
        lines << store::numberedListLine(number(query, "pnmr"), field(query, "name") + QLatin1Char(' ') + vorname);
    }
    query.Close();
    return lines;
}

QStringList clubNames(dbase::TQuery& query) {
    dbase::setSql(query, QStringLiteral("select clubname from clubs order by clubname"));
    query.Open();
    QStringList names;
    for (; !query.Eof(); query.Next()) names << field(query, "clubname");
    query.Close();
    return names;
}

std::optional<int> firstClubNumber(dbase::TQuery& query) {
    dbase::setSql(query, QString::fromUtf8(clubsByName));
    query.Open();
    std::optional<int> first;
    // Only the first row by name counts: a NULL number there gives nothing, even when later clubs
    // have numbers.
    if (!query.Eof() && !isNull(query, "clubnummer")) first = int(number(query, "clubnummer"));
    query.Close();
    return first;
}

std::optional<int> locateClub(dbase::TQuery& query, const QString& text) {
    dbase::setSql(query, QString::fromUtf8(clubsByName));
    query.Open();
    std::optional<int> found;
    // The !found test ends the walk at the first match, so the earliest club by name wins. For
    // "ab", "Abendrot" beats "Absam" when it sorts first.
    for (; !query.Eof() && !found; query.Next())
        if (field(query, "clubname").startsWith(text, Qt::CaseInsensitive)) found = int(number(query, "clubnummer"));
    query.Close();
    return found;
}

QString clubName(dbase::TQuery& query, int clubnummer) {
    dbase::setSql(query, QStringLiteral("select * from clubs where clubnummer =:clnummer"));
    query.ParamByName(QStringLiteral("clnummer")).setAsInteger(clubnummer);
    query.Open();
    // An empty result gives an empty string rather than a field read past the end.
    const QString name = query.Eof() ? QString() : field(query, "clubname");
    query.Close();
    return name;
}

QString displayName(const QString& clubLine) {
    QString letters;
    // mid(1) skips the first character, the leading tab. Digits, tabs, blanks and non-ASCII
    // letters are all dropped: "\t12\tABC Club" gives "ABCClub".
    for (const QChar c : clubLine.mid(1))
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            letters += c;
    return letters;
}

// The line is split at tabs and sections from index 2 on are kept. "\t7\tMeier Hans" splits into
// "", "7", "Meier Hans" and gives "Meier Hans". Any further tabs stay in the text.
QString lineText(const QString& line) { return line.section(QLatin1Char('\t'), 2); }

}  // namespace clubs
