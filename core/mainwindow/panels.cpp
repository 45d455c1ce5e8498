// The shown participant on both screens, the interim standings after run 1
// in the overall list, and the choice of a line in the still-to-drive list.
#include "core/data/mainstate.h"
#include "core/forms/forms.h"
#include "core/mainwindow/listrows.h"
#include "core/lists/rankingline.h"
#include "core/lists/startnumber.h"
#include "core/mainwindow/mainwindow.h"
#include "core/infoscreen/infoscreen.h"
#include "platform/dbase/database.h"

namespace {

// Tab positions for the interim list's columns. The tab width is set to 1 first, so these values
// count in those units.
const QList<int> interimTabStops{3, 13, 26, 120, 125, 155, 170};

// The inner join leaves out participants without a driver row. Only rows with a run 1 result are
// read, and ordering by lauf_1 makes the row count the place.
const char* const interimSql =
    "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, "
    "t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = "
    "t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1";

}  // namespace

// Sets the participant labels on the main window, and on the info screen only while Form6 exists.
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

// The list comes from the class in pub_klasse through openForClass.
void TForm1::zeigeZwischenstand() {
    ListBox3->setTabWidth(1);
    ListBox3->setTabStops(interimTabStops);
    Label29->setCaption(QStringLiteral("Zwischenstand nach Lauf 1"));
    ListBox3->clear();
    listrows::openForClass(*Query1, QString::fromLatin1(interimSql));
    int selected = 0;
    // row starts at 1 because it is the shown place. The list has no heading line, so the list
    // index is row - 1.
    for (int row = 1; !Query1->Eof(); Query1->Next(), ++row) {
        const int startnr = int(Query1->FieldByName(QStringLiteral("startnr")).AsInteger());
        ListBox3->Items().add(lists::interimLine(row, startnr, listrows::driverName(*Query1),
                                                 Query1->FieldByName(QStringLiteral("zeit1")).AsFloat(),
                                                 Query1->FieldByName(QStringLiteral("straf1")).AsFloat()));
        // If several rows match Edit1, the last one is selected. With no match, the first line is
        // selected.
        if (lists::sameStartNumber(startnr, Edit1->Text())) selected = row - 1;
    }
    // Closed so that the next user of the shared query starts from a closed query.
    Query1->Close();
    ListBox3->setItemIndex(selected);
}

void TForm1::waehleListBox2Startnr(const QString& startnr) {
    // Picks the last line carrying the start number, using the index that lastLineWithStartNumber
    // returns.
    ListBox2->setItemIndex(lists::lastLineWithStartNumber(ListBox2->Items().all(), startnr));
}
