/*
 * Builds the port dialog at fixed positions and puts the port of the chosen list line into the
 * port field. Applying the port is left to the main window. A single click only fills the field. A
 * double click also applies the port. Enter in the list and the button both apply the port and
 * then start the main window's run timer. Key preview starts on so Enter moves focus, Enter in the
 * list turns it off, and each activation turns it back on.
 */
#include "windows/portdialog/portdialog.h"

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"
#include "platform/ui/objectnames.h"
#include "platform/ui/panel.h"
#include "platform/ui/place.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/devicesetup.h"
#include "windows/mainwindow/mainwindow.h"

Tform45::Tform45(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    // Runs after buildLayout, because the members it names stay null until the layout has created
    // them.
    QB_NAME_OBJECTS(Panel2, Label1, Label2, ListBox1, Edit1, Button1);
    runFormCreate();
}

void Tform45::buildLayout() {
    setCaption(QStringLiteral("Comport eintragen:"));
    // Wide enough for the Linux device beside each COM name.
    resize(313, 443);
    setKeyPreview(true);
    // While key preview is on, Enter moves focus to the next control in the tab order set below.
    setPreviewKeys(ui::EnterMovesFocus);
    QWidget* c = client();
    Panel2 = ui::place(new ui::Panel(c), 0, 0, 313, 41);
    Label1 = ui::place(new ui::Label(QStringLiteral("verfügbare "), c), 16, 50, 200, 18);
    Label2 = ui::place(new ui::Label(QStringLiteral("COM-Schnittstellen"), c), 16, 68, 200, 18);
    ListBox1 = ui::place(new ui::ListBox(c), 16, 90, 273, 240);
    Edit1 = ui::place(new ui::Edit(c), 16, 340, 193, 26);
    // The field shows this placeholder until a list line is clicked.
    Edit1->setText(QStringLiteral("-----"));
    Button1 = ui::place(new ui::Button(QStringLiteral("übernehmen"), c), 16, 374, 193, 30);
    setTabOrder(ListBox1, Edit1);
    setTabOrder(Edit1, Button1);

    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
    ListBox1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ListBox1KeyDown(key, shift); };
    Button1->OnClick = [this] { Button1Click(); };
}

// Enter is the window's "next control" key until the list takes it.
void Tform45::FormActivate() { setKeyPreview(true); }

void Tform45::takeSelectedPort() {
    // The whole text of the selected line goes through portOfListLine, so the field gets only the
    // port and not the device listed beside it.
    Edit1->setText(devicesetup::portOfListLine(ListBox1->Items().text(ListBox1->ItemIndex())));
}

void Tform45::ListBox1Click() { takeSelectedPort(); }

void Tform45::ListBox1DblClick() {
    takeSelectedPort();
    // A double click applies the port but, unlike Enter and the button, does not start the run
    // timer.
    Form1->comportUebernehmen();
}

void Tform45::ListBox1KeyDown(int& Key, Qt::KeyboardModifiers) {
    // Every other key passes through to the list unchanged.
    if (Key != Qt::Key_Return) return;
    // Enter in the list applies the port instead of moving on.
    setKeyPreview(false);
    Form1->comportUebernehmen();
    // The timer starts only after the port has been applied.
    Form1->starteLaufTimer();
}

void Tform45::Button1Click() {
    Form1->comportUebernehmen();
    Form1->starteLaufTimer();
}
