/*
 * Prints the overall ranking and then the ladies' ranking in one job. printRankings counts the
 * participants and the scored ones on the shared query, then reopens it with each list's
 * statement. RankingPage draws headings and rows at pub_ypos and is called back from the page-head
 * functions, so a break inside a list repeats that list's title and headings. Each count and each
 * list closes the query before it is set to the next statement.
 */
#include "output/listprint/rankingprint.h"

#include "core/logs/logs.h"
#include "core/timetext/timetext.h"
#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/listprint/rankingrows.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"

#include <exception>

using namespace printlayout;

namespace {

// Printed rows of the overall list; further rows are read but skipped.
constexpr int overallRows = 10;
// Printed rows of the ladies' list, matching the remark printed under it.
constexpr int ladiesRows = 30;

const QString participantsSql = "select count (*) as anzahl from teilnehmer ";
// Scored means a total above 0 and below 9998; participantsSql counts every row of teilnehmer, of
// all classes.
const QString scoredSql = "select count (*) as anzahl from teilnehmer where gesamt > 0 and gesamt < 9998";
const QString overallSql =
    "select a.startnr, a.training, a.straftr, a.traing,  a.zeit1, a.straf1, a.lauf_1, a.zeit2, a.straf2, "
    "a.lauf_2, a.gesamt, a.zeitgleich, a.klasse, a.pnmr, b.pnmr, b.name, b.vorname, b.lizenz, b.ort, "
    "c.clubnummer, c.clubname from teilnehmer a INNER JOIN fahrer.dbf b ON b.pnmr = a.pnmr LEFT OUTER "
    "JOIN clubs.dbf c ON clubnummer = b.clnr  where a.gesamt > 0  order by a.gesamt, a.zeitgleich";
const QString ladiesSql =
    "select a.startnr, a.training, a.straftr, a.traing,  a.zeit1, a.straf1, a.lauf_1, a.zeit2, a.straf2, "
    "a.lauf_2, a.gesamt, a.zeitgleich, a.klasse, a.pnmr, b.pnmr, b.sex, b.name, b.vorname,  b.lizenz, "
    "b.ort, c.clubname, c.clubnummer from teilnehmer a INNER JOIN fahrer.dbf b ON b.pnmr = a.pnmr LEFT "
    "OUTER JOIN clubs.dbf c ON clubnummer = b.clnr  where a.gesamt > 0 and b.sex = :sex order by "
    "a.gesamt, a.zeitgleich";

// Runs a count statement whose column is anzahl and closes the query again before the next setSql.
int count(dbase::TQuery& q, const QString& sql) {
    dbase::setSql(q, sql);
    q.Open();
    const int n = int(q.FieldByName("anzahl").AsInteger());
    q.Close();
    return n;
}

class RankingPage {
  public:
    RankingPage(print::Printer& printer, bool withTown) : p_(printer), withTown_(withTown) {}

    // withTotal adds the Gesamt heading, written with at and not limited to a column width; after
    // two lines down the list font is set again for the rows.
    void headings(bool withTotal) {
        p_.setFont(fontName, listFontSize, print::bold);
        cell(0, "Platz");
        cell(1, "StNr. ");
        cell(2, "Kl.");
        cell(3, "Fahrer");
        cell(4, "Club");
        cell(5, "Lizenz");
        cell(6, withTown_ ? "Wohnort" : "Training");
        cell(7, "Lauf 1");
        cell(8, "Lauf 2");
        if (withTotal) at(9, "Gesamt");
        nextLines(2);
        setListFont(p_);
    }

    // Every row of the open query counts; the first `printed` are printed,
    // with an empty line after every five; a row that would reach the
    // footer goes to a new page under `head`.
    void rows(dbase::TQuery& q, int printed, const PageHead& head) {
        int row = 0;
        int sinceBlank = 0;
        for (; !q.Eof(); q.Next()) {
            ++row;
            // Rows past the limit still advance the cursor, so the loop reaches Eof and the query
            // is closed.
            if (row > printed) continue;
            // A row needs one line; with less room a new page starts and head redraws the title
            // and headings.
            breakPageUnlessRoom(p_, head, 1);
            printRow(q, row);
            nextLines();
            // Example: after rows 5, 10 and 15 an extra empty line follows.
            if (++sinceBlank == 5) {
                sinceBlank = 0;
                nextLines();
            }
        }
        q.Close();
    }

    void listTitle(const QString& title) {
        p_.setFont(fontName, 12, print::boldUnderlined);
        at(0, title);
        nextLines(2);
    }

    void at(int column, const QString& text) { p_.textOut(columnX(column), pub_ypos, text); }
    // A row's text ends before the next column; the total, the last one,
    // before the right end of the grid.
    void cell(int column, const QString& text) { columnText(p_, column, column == 9 ? 11 : column + 1, text); }

  private:
    QString field(dbase::TQuery& q, const char* name) { return q.FieldByName(name).AsString(); }
    double value(dbase::TQuery& q, const char* name) { return q.FieldByName(name).AsFloat(); }

    // The place is the row number, so equal totals get different places; the total column adds the
    // penalty sum of both runs.
    void printRow(dbase::TQuery& q, int row) {
        const double gesamt = value(q, "gesamt");
        p_.setFontStyle(print::bold);
        cell(0, listprint::rankingPlaceText(row, gesamt));
        p_.setFontStyle(print::normal);
        cell(1, QString::number(q.FieldByName("startnr").AsInteger()));
        cell(2, QString::number(q.FieldByName("klasse").AsInteger()));
        p_.setFontStyle(print::bold);
        cell(3, field(q, "name") + " " + field(q, "vorname"));
        cell(4, field(q, "clubname"));
        p_.setFontStyle(print::normal);
        cell(5, field(q, "lizenz"));
        // Column 6 holds the home town or the training time with its penalty, matching the heading
        // chosen in headings.
        cell(6, withTown_ ? field(q, "ort") : timetext::timeWithPenalty(value(q, "training"), value(q, "straftr")));
        cell(7, timetext::timeWithPenalty(value(q, "zeit1"), value(q, "straf1")));
        cell(8, timetext::timeWithPenalty(value(q, "zeit2"), value(q, "straf2")));
        p_.setFontStyle(print::bold);
        cell(9, listprint::rankingTotalText(gesamt, value(q, "straf1"), value(q, "straf2")));
    }

    print::Printer& p_;
    bool withTown_;
};

void printRankings(print::Printer& p, dbase::TQuery& query, bool withTown) {
    RankingPage page(p, withTown);
    const PageHead header = [](print::Printer& printer) { printPageHeader(printer, "Gesamtwertung "); };
    // Pages after the first of the overall list repeat its title and headings, without the total
    // heading.
    const PageHead overallHead = [&](print::Printer& printer) {
        header(printer);
        page.headings(false);
    };
    // Used only by the ladies' rows, so their continuation pages carry the ladies' title.
    const PageHead ladiesHead = [&](print::Printer& printer) {
        printPageHeader(printer, "Damenwertung ");
        page.headings(true);
    };
    startFirstPage(p, overallHead);
    // Both counts run before the list statement, since each one replaces the query's SQL.
    const int participants = count(query, participantsSql);
    const int scored = count(query, scoredSql);
    dbase::setSql(query, overallSql);
    query.Open();
    page.rows(query, overallRows, overallHead);

    // One line down, then the closing line.
    breakPageUnlessRoom(p, header, 2);
    nextLines();
    p.setFontStyle(print::bold);
    page.at(0, listprint::startedAndScoredLine(participants, scored));
    nextLines();
    p.setFontStyle(print::normal);
    // Two more lines separate the closing line from the ladies' title.
    nextLines(2);

    // The ladies' title and headings stay with their first row.
    breakPageUnlessRoom(p, header, 5);
    // The title takes two lines, the headings two and the first row one, which makes the five
    // lines checked above.
    page.listTitle("Damenwertung ");
    page.headings(true);
    dbase::setSql(query, ladiesSql);
    // Only rows with sex w are selected.
    query.ParamByName("sex").setAsString("w");
    query.Open();
    page.rows(query, ladiesRows, ladiesHead);

    // Two lines down, then the remark.
    breakPageUnlessRoom(p, header, 3);
    nextLines(2);
    page.at(3, "es werden maximal die ersten 30 Teilnehmerinnen gedruckt...");
    endListPrint(p);
}

}  // namespace

void druckeGesamtUndDamenwertung(dbase::TQuery& query, bool withTown) {
    print::Printer& p = print::printer();
    // The try covers the PDF offer, the dialog and the whole print; the job guard is destroyed
    // while the exception unwinds, before either handler runs.
    try {
        offerPdfFile(p, "Gesamt- und Damenwertung");
        if (!startListPrint(p, rankingColumns, "Gesamtwertung", QString())) return;
        const print::JobGuard guard(p);
        printRankings(p, query, withTown);
    } catch (const print::FileError&) {
        // A PDF file that could not be written is the operator's to know:
        // he would look for a file that is not there.
        logs::logError("Fehler 606 - Damenwertung oder Gesamtwertung Fehler im Ausdruck");
        throw;
    } catch (const std::exception&) {
        // The operator sees nothing; the log keeps the failure.
        logs::logError("Fehler 606 - Damenwertung oder Gesamtwertung Fehler im Ausdruck");
    }
}
