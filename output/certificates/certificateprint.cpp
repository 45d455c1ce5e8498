/*
 * Picks the certificates to print and sends them as pages of one print job. For a class, every row
 * with a total is read in ranking order and numbered by position. For the single participant
 * shown, his class and total are looked up first. The codes 9998 and 9999 and a missing total
 * become a German reason. Otherwise his position among the placed rows of his class is counted.
 * The print dialog comes before the class rows are read, and the pages are printed under a job
 * guard.
 */
#include "output/certificates/certificateprint.h"

#include "core/logs/logs.h"
#include "output/layout/listjob.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

#include <exception>

namespace certificates {

namespace {

const QString certificateRowsSql =
    "select t.pnmr, t.startnr, t.zeit1, t.lauf_1, t.straf1, t.lauf_2, t.zeit2, t.straf2,t.geszeit, "
    "t.gesamt, t.zeitgleich, t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.sex, f.name, f.vorname, "
    "c.clubname, c.clubnummer from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT "
    "OUTER JOIN clubs.dbf c ON clubnummer = f.clnr where klasse = :drklasse and t.gesamt > 0 order by "
    "t.gesamt, t.zeitgleich";

// Codes that replace a total.
constexpr double outOfScoring = 9998;
// Tests use ">=" and check excluded first, so 9999.99 counts as excluded, and 9998 up to just
// below 9999 as out of the scoring.
constexpr double excluded = 9999;

struct Entry {
    int klasse = 0;
    double gesamt = 0;
};

// Empty when no teilnehmer row has that start number; with several, only the first row returned is
// read.
std::optional<Entry> entryOf(dbase::TQuery& query, int startnr) {
    dbase::setSql(query, "select klasse, gesamt from teilnehmer where startnr = :startnr");
    query.ParamByName("startnr").setAsInteger(startnr);
    query.Open();
    std::optional<Entry> entry;
    if (!query.Eof())
        entry = Entry{int(query.FieldByName("klasse").AsInteger()), query.FieldByName("gesamt").AsFloat()};
    query.Close();
    return entry;
}

QString noCertificate(const QString& zname, const QString& why) {
    return QStringLiteral("Keine Urkunde für %1: %2").arg(zname, why);
}

}  // namespace

std::vector<CertificateText> classCertificates(dbase::TQuery& query, int klasse) {
    dbase::setSql(query, certificateRowsSql);
    query.ParamByName("drklasse").setAsInteger(klasse);
    query.Open();
    std::vector<CertificateText> texts;
    for (; !query.Eof(); query.Next()) {
        CertificateText text;
        // The position in the result is the place. The query orders by total and then zeitgleich,
        // so code totals 9998 and above take the trailing places.
        text.platz = int(texts.size()) + 1;
        text.zname = query.FieldByName("vorname").AsString() + " " + query.FieldByName("name").AsString();
        text.zclub = query.FieldByName("clubname").AsString();
        text.zklasse = "Klasse " + QString::number(query.FieldByName("klasse").AsInteger());
        texts.push_back(text);
    }
    query.Close();
    return texts;
}

CertificatePlace certificatePlace(dbase::TQuery& query, int startnr, const QString& zname) {
    // A start number of 0 or below means no participant is shown, and the table is not queried.
    const std::optional<Entry> entry = startnr > 0 ? entryOf(query, startnr) : std::nullopt;
    if (!entry) return {std::nullopt, QStringLiteral("Keine Urkunde: Es ist kein Teilnehmer angezeigt.")};
    if (entry->gesamt >= excluded)
        return {std::nullopt, noCertificate(zname, QStringLiteral("von der Wertung ausgeschlossen."))};
    if (entry->gesamt >= outOfScoring)
        return {std::nullopt, noCertificate(zname, QStringLiteral("aus der Wertung genommen."))};
    // Reached only after both code tests, so just totals of zero or below land here.
    if (entry->gesamt <= 0) return {std::nullopt, noCertificate(zname, QStringLiteral("noch kein Gesamtergebnis."))};
    dbase::setSql(query,
                  "select startnr from teilnehmer where klasse = :drklasse and gesamt > 0 and gesamt < 9998 "
                  "order by gesamt, zeitgleich");
    query.ParamByName("drklasse").setAsInteger(entry->klasse);
    query.Open();
    int platz = 0;
    for (; !query.Eof(); query.Next()) {
        ++platz;
        // Stops at his own row, so platz is his 1-based position; without a matching row it is the
        // number of rows read.
        if (query.FieldByName("startnr").AsInteger() == startnr) break;
    }
    query.Close();
    // An empty reason goes with a set place.
    return {platz, QString()};
}

}  // namespace certificates

namespace {

void printPage(print::Printer& p, const certificates::CertificateText& text) {
    try {
        // The first page begins the document and each later one starts a new page, so every
        // certificate of the call lands in one job.
        if (p.printing())
            p.newPage();
        else
            p.beginDoc(QString());
        urausdruck(p, text);
    } catch (const std::exception&) {
        logs::logError("urausdruck");
    }
}

}  // namespace

std::optional<QString> druckeUrkunden(dbase::TQuery& query, int klasse, const certificates::CertificateText& shown) {
    std::vector<certificates::CertificateText> texts;
    // Classes 6 and above print only the shown participant. His place is checked before the
    // dialog, so a refused certificate returns its reason without opening the dialog.
    if (klasse >= 6) {
        // The place is the one the participant holds, whatever row the
        // class list last had selected.
        const certificates::CertificatePlace place = certificates::certificatePlace(query, shown.startnr, shown.zname);
        if (!place.platz) return place.reason;
        texts.push_back(shown);
        // The shown texts are kept; only the place is set from the lookup.
        texts.back().platz = *place.platz;
    }
    print::Printer& p = print::printer();
    printlayout::offerPdfFile(p, klasse < 6 ? "Urkunden Klasse " + QString::number(klasse) : "Urkunde " + shown.zname);
    p.setPortrait();
    if (!p.showPrintDialog()) return std::nullopt;
    // Class rows are read only once the dialog was confirmed.
    if (klasse < 6) texts = certificates::classCertificates(query, klasse);
    const print::JobGuard guard(p);
    for (const certificates::CertificateText& text : texts) printPage(p, text);
    // The document is ended only when a page began it, so an empty text list opens no document.
    if (p.printing()) p.endDoc();
    return std::nullopt;
}
