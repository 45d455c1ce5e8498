// The participants of the current class who have no total yet, from which
// the operator and the next-driver proposal pick the next start number.
#include "core/data/mainstate.h"
#include "core/mainwindow/listrows.h"
#include "core/lists/rankingline.h"
#include "core/lists/startnumber.h"
#include "core/logs/logs.h"
#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"

#include <exception>

namespace {

// Column positions for the still-to-drive lines, in units of the tab width of 1 set in lb2result.
const QList<int> stillToDriveTabStops{4, 15, 80, 90, 100};

// The left joins keep participants without a driver or club row, so they can trigger the no-driver
// notice. A total of 0 or null counts as still to drive, and the order is by start number.
const char* const stillToDriveSql =
    "select t.pnmr, t.startnr, t.lauf_1, t.gesamt, t.klasse, t.traing,  f.pnmr,f.name, f.vorname, c.clubname, "
    "c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON "
    "clubnummer = f.clnr  where (t.gesamt = 0 or t.gesamt is null) and klasse = :kl_filter order by t.startnr";

// One step of the fill; a failure is logged under the step's text and the
// list goes on.
template <class Step>
bool logFailure(const char* failure, Step step) {
    // Returns whether the step ran without a std::exception. Other exception types are not caught
    // here.
    try {
        step();
        return true;
    } catch (const std::exception&) {
        logs::logError(QString::fromUtf8(failure));
        return false;
    }
}

}  // namespace

// A failure to set the tab stops is only logged, and the list is still filled.
void TForm1::lb2result() {
    logFailure("Fehler 504 - lb1result lb2Tabulators nicht gesetzt", [this] {
        ListBox2->setTabWidth(1);
        ListBox2->setTabStops(stillToDriveTabStops);
    });
    Label3->setCaption(QStringLiteral("Klasse %1").arg(pub_klasse));
    Label26->setCaption(QStringLiteral("Klasse %1:").arg(pub_klasse));
    ListBox2->clear();

    listrows::openForClass(*Query1, QString::fromLatin1(stillToDriveSql));
    int selected = 0;
    // A row whose fields cannot be read is logged and gets no line. The loop then moves on to the
    // next row.
    for (int index = 0; !Query1->Eof(); Query1->Next(), ++index) {
        lists::StillToDriveRow row;
        if (!logFailure("Fehler 504 - lb2result Datenübernahme zstart",
                        [&] { row = listrows::readStillToDriveRow(*Query1); }))
            continue;
        if (lists::sameStartNumber(row.startnr, Edit1->Text())) selected = index;
        // The notice takes the focus for this start number, and the line is still added to the
        // list afterwards.
        if (!row.driverKnown) {
            listrows::showNoDriverNotice(*this, row.startnr);
            logs::logError(QStringLiteral("Fehler 504 - lb2result Datenübernahme zname"));
        }
        logFailure("Fehler 504 - lbaresult Itemsadd nicht in  Listbox eingefügt",
                   [&] { ListBox2->Items().add(lists::stillToDriveLine(row)); });
    }
    Query1->Close();
    // Label39 shows the number of lines in the list, not the number of rows read.
    Label39->setCaption(QString::number(ListBox2->count()));
    // When no line matches Edit1, the first line is selected.
    ListBox2->setItemIndex(selected);
}
