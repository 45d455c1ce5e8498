// The overall ranking of all classes and the ladies' ranking, rebuilt while
// the class standings show the total view.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingline.h"
#include "core/lists/rankinglines.h"
#include "core/lists/rankingreader.h"
#include "core/lists/startnumber.h"
#include "core/logs/logs.h"
#include "windows/mainwindow/listrows.h"
#include "windows/mainwindow/mainwindow.h"

#include <QScopeGuard>
#include <exception>

namespace {

const QList<int> overallTabStops{18, 35, 100, 160, 180};
const QList<int> ladiesTabStops{2, 12, 25, 96, 110, 170, 180};

// What the last refresh read and built, for the next one: one main window
// a program.
lists::RankingReader& rankingReader() {
    static lists::RankingReader reader;
    return reader;
}
lists::RankingLines& rankingLines() {
    static lists::RankingLines lines;
    return lines;
}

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
        QStringList overall{lists::overallHeading()};
        QStringList ladies;
        int selected = 0;
        {
            // The lines go into the lists at once, also those read before
            // reading stopped half-way.
            const auto show = qScopeGuard([&] {
                listrows::showLines(*ListBox3, overall);
                listrows::showLines(*ListBox4, ladies);
            });
            rankingReader().forEach(*Query1, [&](const lists::RankingRow& row, bool lady) {
                ++pub_platz;
                if (lady) ladies.append(rankingLines().ladies(int(ladies.size()) + 1, row));
                if (lists::sameStartNumber(row.startnr, current)) selected = int(overall.size());
                overall.append(rankingLines().overall(pub_platz, row));
            });
        }
        ListBox3->setItemIndex(selected);
    } catch (const std::exception&) {
        logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis"));
    }
}
