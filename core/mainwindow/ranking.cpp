// The overall ranking of all classes and the ladies' ranking, rebuilt while
// the class standings show the total view.
#include "core/data/mainstate.h"
#include "core/mainwindow/listrows.h"
#include "core/lists/rankingline.h"
#include "core/lists/startnumber.h"
#include "core/logs/logs.h"
#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"

#include <exception>

namespace {

const QList<int> overallTabStops{18, 35, 100, 160, 180};
const QList<int> ladiesTabStops{2, 12, 25, 96, 110, 170, 180};

// Only the columns the two lists show: the ranking sorts every scored
// participant of the day after each run 2.
const char* const rankingSql =
    "select t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse, f.sex, f.name, f.vorname, c.clubname "
    "from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
    "f.clnr  where t.gesamt > 0 order by t.gesamt, t.zeitgleich";

}  // namespace

void TForm1::ergebnis() {
    const QString current = Edit1->Text();
    Label29->setCaption(QStringLiteral("Gesamtwertung (alle Klassen)"));
    try {
        for (ui::ListBox* box : {ListBox3, ListBox4}) box->setTabWidth(1);
        ListBox3->setTabStops(overallTabStops);
        ListBox4->setTabStops(ladiesTabStops);
        if (pub_sortfeld != QLatin1String("gesamt")) return;
        pub_platz = pub_zeilen = pub_listindex = pub_wahlindex = 0;
        ListBox3->clear();
        ListBox4->clear();
        // The lines go into the lists at once: one list change instead of one per participant.
        ListBox3->Items().add(lists::overallHeading());
        QStringList overall;
        QStringList ladies;
        int selected = 0;
        listrows::open(*Query1, QString::fromLatin1(rankingSql));
        for (; !Query1->Eof(); Query1->Next()) {
            ++pub_platz;
            const lists::RankingRow row = listrows::readRankingRow(*Query1);
            if (Query1->FieldByName(QStringLiteral("sex")).AsString() == QLatin1String("w"))
                ladies.append(lists::ladiesLine(int(ladies.size()) + 1, row));
            if (lists::sameStartNumber(row.startnr, current)) selected = int(overall.size()) + 1;
            overall.append(lists::overallLine(pub_platz, row));
        }
        Query1->Close();
        ListBox3->Items().addAll(overall);
        ListBox4->Items().addAll(ladies);
        ListBox3->setItemIndex(selected);
    } catch (const std::exception&) {
        logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    }
}
