// The overall ranking of all classes and the ladies' ranking, rebuilt while
// the class standings show the total view.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingline.h"
#include "core/lists/startnumber.h"
#include "core/logs/logs.h"
#include "core/mainwindow/mainwindow.h"

#include <exception>

namespace {

const QList<int> overallTabStops{18, 35, 100, 160, 180};
const QList<int> ladiesTabStops{2, 12, 25, 96, 110, 170, 180};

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
        lists::forEachRankingRow(*Query1, [&](const lists::RankingRow& row, bool lady) {
            ++pub_platz;
            if (lady) ladies.append(lists::ladiesLine(int(ladies.size()) + 1, row));
            if (lists::sameStartNumber(row.startnr, current)) selected = int(overall.size()) + 1;
            overall.append(lists::overallLine(pub_platz, row));
        });
        ListBox3->Items().addAll(overall);
        ListBox4->Items().addAll(ladies);
        ListBox3->setItemIndex(selected);
    } catch (const std::exception&) {
        logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    }
}
