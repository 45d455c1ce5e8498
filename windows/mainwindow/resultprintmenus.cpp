// The main window's "Ergebnis-Druck" items for the class result print and
// its two options, the "Datenexport" items, and the cup points variants of
// the "Pokal-Runden" menu.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "output/cuppoints/pointstable.h"
#include "output/resultprint/classexport.h"
#include "output/resultprint/classresult.h"
#include "output/resultprint/points.h"
#include "platform/dbase/database.h"
#include "platform/print/printer.h"
#include "platform/ui/dialogs.h"
#include "windows/exportdialogs/exportquestions.h"
#include "windows/mainwindow/pointsgrid.h"

#include <QAction>

namespace {

// Qt flips a checkable item's mark before its handler runs; these handlers
// set the marks themselves, so a flip made by the menu is taken back first.
void undoMenuFlip(QAction* item, const QObject* trigger) {
    if (trigger == item) item->setChecked(!item->isChecked());
}

void toggle(QAction* item, const QObject* trigger) {
    undoMenuFlip(item, trigger);
    item->setChecked(!item->isChecked());
}

void printClass(TForm1& form, int klasse) {
    resultprint::ClassResultOptions options;
    options.withLicence = form.AusdruckmitLizenz1->isChecked();
    options.withTown = form.AusdruckmitWohnort1->isChecked();
    options.punktemodus = pub_punktemodus;
    options.table = cuppoints::tableFromGrid(*form.StringGrid1);
    options.tabstarter = pub_tabstarter;
    resultprint::druckeKlassenergebnis(print::printer(), *form.Query1, klasse, options, pub_pdfdrucker == 1);
}

void checkVariant(TForm1& form, QAction* chosen) {
    for (QAction* item : {form.ADACNiedersachsen1, form.niederbayerMeisterschaften1, form.MittelWeserPokal1})
        item->setChecked(item == chosen);
}

}  // namespace

void TForm1::Klasse11Click() { printClass(*this, 1); }
void TForm1::Klasse21Click() { printClass(*this, 2); }
void TForm1::Klasse31Click() { printClass(*this, 3); }
void TForm1::Klasse41Click() { printClass(*this, 4); }
void TForm1::Klasse51Click() { printClass(*this, 5); }
void TForm1::Klasse62Click() { printClass(*this, 6); }

void TForm1::AusdruckmitWohnort1Click() { toggle(AusdruckmitWohnort1, sender()); }
void TForm1::AusdruckmitLizenz1Click() { toggle(AusdruckmitLizenz1, sender()); }

void TForm1::Klasse14Click() { resultprint::datenexport(*Query1, 1); }
void TForm1::Klasse27Click() { resultprint::datenexport(*Query1, 2); }
void TForm1::Klasse37Click() { resultprint::datenexport(*Query1, 3); }
void TForm1::Klasse47Click() { resultprint::datenexport(*Query1, 4); }
void TForm1::Klasse57Click() { resultprint::datenexport(*Query1, 5); }

void TForm1::ADACNiedersachsen1Click() {
    undoMenuFlip(ADACNiedersachsen1, sender());
    pub_punktemodus = resultprint::thousandVariant;
    checkVariant(*this, ADACNiedersachsen1);
}

void TForm1::niederbayerMeisterschaften1Click() {
    undoMenuFlip(niederbayerMeisterschaften1, sender());
    pub_punktemodus = resultprint::defaultVariant;
    checkVariant(*this, niederbayerMeisterschaften1);
}

void TForm1::MittelWeserPokal1Click() {
    undoMenuFlip(MittelWeserPokal1, sender());
    // The variant changes only with a table read: a failed import would
    // leave every place of the next print without points.
    if (!cuppoints::ladePunktetabelle(*StringGrid1, cuppoints::workbookPath(Database1->folder()))) return;
    pub_punktemodus = resultprint::tableVariant;
    ui::dialogs().information(cuppoints::importMessage(pub_tabstarter));
    checkVariant(*this, MittelWeserPokal1);
}
