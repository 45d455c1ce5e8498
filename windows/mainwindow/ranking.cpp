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

#include <exception>
#include <optional>
#include <utility>
#include <vector>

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

// The overall list as ergebnis left it while an OverallListLater lives.
struct PendingOverall {
    bool deferring = false;
    bool pending = false;                                // the caption and tab stops wait to be shown
    std::optional<std::vector<lists::RankingRow>> rows;  // and these lines, in order
    std::optional<int> selected;                         // the current participant's line, when reading went to its end
};
PendingOverall& pendingOverall() {
    static PendingOverall pending;
    return pending;
}

void logRankingFailure() { logs::logError(QStringLiteral("Fehler 101 - procedure ergebnis")); }

void showOverallFrame(TForm1& form) {
    form.Label29->setCaption(QStringLiteral("Gesamtwertung (alle Klassen)"));
    listrows::useTabStops(*form.ListBox3, overallTabStops);
}

// The heading, then a line for each row numbered in order.
void showOverallLines(TForm1& form, const std::vector<lists::RankingRow>& rows, std::optional<int> selected) {
    QStringList lines{lists::overallHeading()};
    lines.reserve(qsizetype(rows.size()) + 1);
    int row = 0;
    for (const lists::RankingRow& r : rows) lines.append(rankingLines().overall(++row, r));
    listrows::showLines(*form.ListBox3, lines);
    if (selected) form.ListBox3->setItemIndex(*selected);
}

}  // namespace

void TForm1::ergebnis() {
    const std::optional<int> current = lists::startNumberValue(Edit1->Text());
    PendingOverall& later = pendingOverall();
    if (later.deferring)
        later.pending = true;
    else
        showOverallFrame(*this);
    listrows::useTabStops(*ListBox4, ladiesTabStops);
    if (pub_sortfeld != QLatin1String("gesamt")) return;
    pub_platz = pub_zeilen = pub_listindex = pub_wahlindex = 0;
    std::vector<lists::RankingRow> overall;
    QStringList ladies;
    std::optional<int> selected;
    try {
        int found = 0;
        rankingReader().forEach(*Query1, [&](const lists::RankingRow& row, bool lady) {
            ++pub_platz;
            if (lady) ladies.append(rankingLines().ladies(int(ladies.size()) + 1, row));
            if (current == row.startnr) found = int(overall.size()) + 1;
            overall.push_back(row);
        });
        selected = found;
    } catch (const std::exception&) {
        logRankingFailure();
    }
    // The lines read go into the lists, also when reading stopped half-way.
    listrows::showLines(*ListBox4, ladies);
    if (later.deferring) {
        later.rows = std::move(overall);
        later.selected = selected;
    } else {
        showOverallLines(*this, overall, selected);
    }
}

TForm1::OverallListLater::OverallListLater(TForm1& form)
    : form_(form), outermost_(!std::exchange(pendingOverall().deferring, true)) {}

TForm1::OverallListLater::~OverallListLater() {
    if (!outermost_) return;
    const PendingOverall later = std::exchange(pendingOverall(), PendingOverall{});
    if (!later.pending) return;
    try {
        showOverallFrame(form_);
        if (later.rows) showOverallLines(form_, *later.rows, later.selected);
    } catch (const std::exception&) {
        logRankingFailure();
    }
}

void TForm1::OverallListLater::takenByInterim() {
    PendingOverall& later = pendingOverall();
    later.pending = false;
    later.rows.reset();
}
