// The shown participant on both screens, the interim standings after run 1
// in the overall list, and the choice of a line in the still-to-drive list.
#include "core/data/mainstate.h"
#include "core/lists/interimreader.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankinglines.h"
#include "core/lists/startnumber.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/listrows.h"
#include "windows/mainwindow/mainwindow.h"

#include <QScopeGuard>

namespace {

const QList<int> interimTabStops{3, 13, 26, 120, 125, 155, 170};

// The lines of the last refresh, for the next one: one main window a
// program, and a store of a run 2 leaves every line of the interim
// standings as it was.
lists::KeptLines<std::pair<int, lists::InterimRow>>& interimLines() {
    static lists::KeptLines<std::pair<int, lists::InterimRow>> lines;
    return lines;
}

// What the last read found, for the next one: loading one participant
// after another reads the interim standings each time.
lists::InterimReader& interimReader() {
    static lists::InterimReader reader;
    return reader;
}

}  // namespace

void TForm1::zeigeFahrer(const QString& name, const QString& club, const QString& startnr, const QString& klasse,
                         const QString& pnmr) {
    Label1->setCaption(name);
    Label4->setCaption(club);
    Label8->setCaption(startnr);
    Label33->setCaption(klasse);
    Label32->setCaption(pnmr);
    if (TForm6* info = Form6) {
        info->Label1->setCaption(club);
        info->Label2->setCaption(name);
        info->Label3->setCaption(QStringLiteral("StartNr. ") + startnr);
    }
}

void TForm1::zeigeZwischenstand() {
    OverallListLater::takenByInterim();
    listrows::useTabStops(*ListBox3, interimTabStops);
    Label29->setCaption(QStringLiteral("Zwischenstand nach Lauf 1"));
    int selected = 0;
    int row = 1;
    const std::optional<int> current = lists::startNumberValue(Edit1->Text());
    // The lines go into the list at once (only those that changed); when
    // reading stops half-way, the lines read so far are shown.
    QStringList lines;
    {
        const auto show = qScopeGuard([&] { listrows::showLines(*ListBox3, lines); });
        interimReader().forEach(*Query1, pub_klasse, [&](const lists::InterimRow& r) {
            lines.append(interimLines().line(
                r.startnr, {row, r}, [&] { return lists::interimLine(row, r.startnr, r.name, r.zeit1, r.straf1); }));
            if (current == r.startnr) selected = row - 1;
            ++row;
        });
    }
    ListBox3->setItemIndex(selected);
}

void TForm1::waehleListBox2Startnr(const QString& startnr) {
    ListBox2->setItemIndex(lists::lastLineWithStartNumber(ListBox2->Items().all(), startnr));
}
