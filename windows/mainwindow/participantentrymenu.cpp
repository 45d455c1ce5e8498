// The main window's ways into the participant entry: the menu item, and
// the driver edit dialog for the participant it shows.
#include "core/data/mainstate.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <exception>

void TForm1::Teilnehmererfassen1Click() { Form12->Show(); }

void TForm1::Korrektur1Click() { Form12->bearbeiteFahrerZuStartnummer(Label8->Caption().trimmed().toInt()); }

// Without a participant behind the shown start number there is nothing to
// edit; whatever went wrong, the operator gets the one notice.
void TForm1::Label1DblClick() {
    try {
        bool shown = false;
        pub_pnmr = Label32->Caption().trimmed().toInt(&shown);
        if (!shown) throw std::invalid_argument("no driver shown");
        Form12->bearbeiteFahrerZuStartnummer(Edit1->Text().trimmed().toInt());
        unsetCursor();
    } catch (const std::exception&) {
        ui::dialogs().information(QStringLiteral("Dieser Startnummer ist noch kein Teilnehmer zugeordnet"));
    }
}

// A double click on a driver still to drive opens his data; lines that name
// no start number (the blank separators) open nothing.
void TForm1::ListBox2DblClick() {
    const QString line = ListBox2->Items().text(ListBox2->ItemIndex());
    bool ok = false;
    const int startnr = line.section(QLatin1Char('\t'), 0, 0).trimmed().toInt(&ok);
    if (ok) Form12->bearbeiteFahrerZuStartnummer(startnr);
    ui::setFocus(Edit1);
    Edit1->selectAll();
}
