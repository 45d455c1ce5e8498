/*
 * Reads one class's participants with their driver and club and turns them into the tab-separated
 * marking lines of the entry window. It also writes single changes back to table teilnehmer.
 * classListRows feeds buildClassListing, which marks repeated start numbers and builds the lines.
 * The FromLine helpers take a marking line apart again, so their tab positions must stay in step
 * with markingLine. Each writer binds its parameters and executes one statement on the given
 * query.
 */
#include "entry/participant/classlist.h"

#include "platform/dbase/database.h"

#include <stdexcept>

namespace participant {

namespace {

// The sort field is appended after "order by", which is why classListRows checks it first. The
// joins are inner joins, so a participant whose driver or club row is missing is not listed.
const char* const classListSql =
    "select t.pnmr, t.startnr, t.klasse,  f.pnmr,f.name, f.vorname, c.clubnummer, c.clubname from teilnehmer.dbf t, "
    "fahrer.dbf f, clubs.dbf c where t.pnmr = f.pnmr and   f.clnr = c.clubnummer and klasse = :kl_filter order by ";

const QChar tab(QLatin1Char('\t'));

}  // namespace

bool isSortField(const QString& sortfeld) {
    return sortfeld == QLatin1String("startnr") || sortfeld == QLatin1String("name") ||
           sortfeld == QLatin1String("club");
}

std::vector<ClassListRow> classListRows(dbase::TQuery& query, int klasse, const QString& sortfeld) {
    if (!isSortField(sortfeld))
        throw std::invalid_argument(
            QStringLiteral("Die Teilnehmerliste kann nicht nach „%1“ sortiert werden.").arg(sortfeld).toStdString());
    dbase::setSql(query, QString::fromLatin1(classListSql) + sortfeld);
    query.ParamByName(QStringLiteral("kl_filter")).setAsInteger(klasse);
    query.Open();
    std::vector<ClassListRow> rows;
    for (; !query.Eof(); query.Next()) {
        ClassListRow row;
        // The start number stays trimmed text, so buildClassListing compares it as text.
        row.startnr = query.FieldByName(QStringLiteral("startnr")).AsString().trimmed();
        row.driver = query.FieldByName(QStringLiteral("name")).AsString() + QLatin1Char(' ') +
                     query.FieldByName(QStringLiteral("vorname")).AsString();
        row.club = query.FieldByName(QStringLiteral("clubname")).AsString();
        row.pnmr = int(query.FieldByName(QStringLiteral("pnmr")).AsInteger());
        rows.push_back(row);
    }
    query.Close();
    return rows;
}

ClassListing buildClassListing(const std::vector<ClassListRow>& rows) {
    ClassListing listing;
    // Example: numbers 5, 7, 7, 7 give marks "   ", "   ", "   !!", "   !!" and repeats "7, 7, ".
    QString previous = QStringLiteral("0");
    for (const ClassListRow& row : rows) {
        // Only neighbours are compared, so in name or club order a start number given twice is
        // marked only when its rows happen to be adjacent.
        const bool repeat = row.startnr == previous;
        listing.marks << (repeat ? QStringLiteral("   !!") : QStringLiteral("   "));
        if (repeat) listing.repeats += row.startnr + QStringLiteral(", ");
        listing.markingLines << markingLine(row);
        previous = row.startnr;
    }
    return listing;
}

QString markingLine(const ClassListRow& row) {
    return row.startnr + tab + row.driver + tab + row.club + tab + QString::number(row.pnmr);
}

QString repeatedNumbersText(const QString& repeats) {
    return QStringLiteral("Startnr. ") + repeats + QStringLiteral(" doppelt erfasst!");
}

QString startNumberFromLine(const QString& line) { return line.section(tab, 0, 0).trimmed(); }

QString driverFromLine(const QString& line) {
    const int firstTab = int(line.indexOf(tab));
    if (firstTab < 0) return {};
    // The driver text is searched in at most 60 characters after the first tab and ends at the
    // next tab; a line without a tab has none.
    return line.mid(firstTab + 1, 60).section(tab, 0, 0).trimmed();
}

// The field after the final tab; toInt gives 0 for text that is no number.
int driverNumberFromLine(const QString& line) { return line.section(tab, -1).trimmed().toInt(); }

StartNumberRefusal setStartNumber(dbase::TQuery& query, int klasse, int startnr, int pnmr) {
    if (startnr < 1) return StartNumberRefusal::NotPositive;
    dbase::setSql(query, QStringLiteral("select startnr, pnmr, klasse from teilnehmer where startnr = :stnr"));
    query.ParamByName(QStringLiteral("stnr")).setAsInteger(startnr);
    query.Open();
    bool hisOwn = false, taken = false;
    // Every row of the day with this number is checked, over all classes. A row of this driver in
    // this class counts as his own, and any other row counts as taken.
    for (; !query.Eof(); query.Next()) {
        const bool him = query.FieldByName(QStringLiteral("pnmr")).AsInteger() == pnmr &&
                         query.FieldByName(QStringLiteral("klasse")).AsInteger() == klasse;
        (him ? hisOwn : taken) = true;
    }
    query.Close();
    // His own row is checked first, so an unchanged number is accepted even if another participant
    // also holds it.
    if (hisOwn) return StartNumberRefusal::None;  // Enter on an unchanged number
    if (taken) return StartNumberRefusal::Taken;
    dbase::setSql(query,
                  QStringLiteral("update teilnehmer set startnr = :stnr where pnmr = :pnmr and klasse = :klasse"));
    query.ParamByName(QStringLiteral("stnr")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    dbase::execute(query);
    return StartNumberRefusal::None;
}

void loescheTeilnehmer(dbase::TQuery& query, int startnr, int pnmr) {
    dbase::setSql(query, QStringLiteral("delete from teilnehmer where startnr =:startnr and pnmr = :pnmr"));
    query.ParamByName(QStringLiteral("startnr")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("pnmr")).setAsInteger(pnmr);
    dbase::execute(query);
}

void moveToClass(dbase::TQuery& query, int klasse, int startnr, int pnmr) {
    dbase::setSql(query,
                  QStringLiteral("update teilnehmer set klasse = :klasse where startnr = :stnr and pnmr = :pnmr"));
    query.ParamByName(QStringLiteral("klasse")).setAsFloat(klasse);
    query.ParamByName(QStringLiteral("stnr")).setAsFloat(startnr);
    query.ParamByName(QStringLiteral("pnmr")).setAsFloat(pnmr);
    dbase::execute(query);
}

void loescheStartnummernDerKlasse(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, QStringLiteral("update teilnehmer set startnr = :stnr where klasse = :klasse"));
    // setStartNumber refuses numbers below 1, so this is the path that writes 0.
    query.ParamByName(QStringLiteral("stnr")).setAsInteger(0);
    query.ParamByName(QStringLiteral("klasse")).setAsInteger(klasse);
    dbase::execute(query);
}

QString deleteQuestionText(const QString& startnr, const QString& fahrer) {
    return QStringLiteral("Sie löschen Startnr ") + startnr + QStringLiteral(" - ") + fahrer +
           QStringLiteral("\n\r aus der Tageswertung!! ");
}

QString markingText() {
    return QStringLiteral("Markieren Sie ALLE Teilnehmer, welche \n\rin eine andere Klasse verschoben werden sollen..");
}

}  // namespace participant
