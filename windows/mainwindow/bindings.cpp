// Which handler each menu item, control and timer of the main window runs.
// The kit runs control handlers guarded; menu items, timers and plain Qt
// widgets go through ui::on, which guards them too.
#include "windows/mainwindow/mainwindow.h"

#include "platform/ui/connect.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTimer>
#include <utility>

namespace {

using Handler = void (TForm1::*)();

}  // namespace

// Needs every widget, action and timer pointer to exist already, because each table stores the
// pointer it holds at this moment. A control that is created later stays unbound.
void TForm1::bindHandlers() {
    bindMenuHandlers();
    bindPopupHandlers();
    bindControlHandlers();
    bindMouseHandlers();
    // One table pairs the nine timers with their handlers so a single loop connects all of them
    // through ui::on.
    const std::pair<QTimer*, Handler> timers[] = {
        {Timer1, &TForm1::Timer1Timer}, {Timer2, &TForm1::Timer2Timer}, {Timer3, &TForm1::Timer3Timer},
        {Timer4, &TForm1::Timer4Timer}, {Timer5, &TForm1::Timer5Timer}, {Timer6, &TForm1::Timer6Timer},
        {Timer7, &TForm1::Timer7Timer}, {Timer8, &TForm1::Timer8Timer}, {Timer9, &TForm1::Timer9Timer},
    };
    for (const auto& [t, handler] : timers)
        ui::on(t, &QTimer::timeout, this, [this, h = handler](auto&&...) { (this->*h)(); });
    // The port's line end follows the chosen device, from the start on.
    ui::on(TAGHEUERCP5201, &QAction::toggled, this, [this](bool cp520) { useLineEndOf(cp520); });
    // toggled reports only later changes, so this call applies the state the item already has. The
    // line end therefore matches the checked device before the operator touches the item.
    useLineEndOf(TAGHEUERCP5201->isChecked());
}

void TForm1::bindMenuHandlers() {
    // Each main-menu action runs its own Click handler on triggered.
    const std::pair<QAction*, Handler> items[] = {
        {Dateispeichern1, &TForm1::Dateispeichern1Click},
        {Dateiffnen1, &TForm1::Dateiffnen1Click},
        {WertungausAutosicherungeinlesen1, &TForm1::WertungausAutosicherungeinlesen1Click},
        {FahrerDatenbankspeichern1, &TForm1::FahrerDatenbankspeichern1Click},
        {FahrerDatenbankeinlesen1, &TForm1::FahrerDatenbankeinlesen1Click},
        {Klasse14, &TForm1::Klasse14Click},
        {Klasse27, &TForm1::Klasse27Click},
        {Klasse37, &TForm1::Klasse37Click},
        {Klasse47, &TForm1::Klasse47Click},
        {Klasse57, &TForm1::Klasse57Click},
        {beenden1, &TForm1::beenden1Click},
        {Teilnehmererfassen1, &TForm1::Teilnehmererfassen1Click},
        {FahrerVerwaltung1, &TForm1::FahrerVerwaltung1Click},
        {ClubVerwaltung1, &TForm1::ClubVerwaltung1Click},
        {Grundeinstellungen1, &TForm1::Grundeinstellungen1Click},
        {TAGHEUERCP5201, &TForm1::TAGHEUERCP5201Click},
        {TAGHEUERCP5021, &TForm1::TAGHEUERCP5021Click},
        {ALGES42, &TForm1::ALGES42Click},
        {COMporteintragen1, &TForm1::COMporteintragen1Click},
        {Startzeitwirdeingetragen1, &TForm1::Startzeitwirdeingetragen1Click},
        {Zeitwiederverwenden1, &TForm1::Zeitwiederverwenden1Click},
        {AutomatischeSicherung1, &TForm1::AutomatischeSicherung1Click},
        {Klasse1, &TForm1::Klasse1Click},
        {Klasse22, &TForm1::Klasse22Click},
        {Klasse32, &TForm1::Klasse32Click},
        {Klasse42, &TForm1::Klasse42Click},
        {Klasse52, &TForm1::Klasse52Click},
        {Klasse61, &TForm1::Klasse61Click},
        {Ereignisprotokoll1, &TForm1::Ereignisprotokoll1Click},
        {N21, &TForm1::N21Click},
        {Sicherungsordner1, &TForm1::Sicherungsordner1Click},
        {Anzeigeverbinden1, &TForm1::Anzeigeverbinden1Click},
        {Klasse13, &TForm1::Klasse13Click},
        {Klasse26, &TForm1::Klasse26Click},
        {Klasse36, &TForm1::Klasse36Click},
        {Klasse46, &TForm1::Klasse46Click},
        {Klasse56, &TForm1::Klasse56Click},
        {Klasse64, &TForm1::Klasse64Click},
        {Tageswertunglschen1, &TForm1::Tageswertunglschen1Click},
        {Klasse11, &TForm1::Klasse11Click},
        {Klasse21, &TForm1::Klasse21Click},
        {Klasse31, &TForm1::Klasse31Click},
        {Klasse41, &TForm1::Klasse41Click},
        {Klasse51, &TForm1::Klasse51Click},
        {Klasse62, &TForm1::Klasse62Click},
        {GesamtundDamenwertung1, &TForm1::GesamtundDamenwertung1Click},
        {UrkundenKlasse11, &TForm1::UrkundenKlasse11Click},
        {UrkundenKlasse21, &TForm1::UrkundenKlasse21Click},
        {UrkundenKlasse31, &TForm1::UrkundenKlasse31Click},
        {UrkundenKlasse41, &TForm1::UrkundenKlasse41Click},
        {UrkundenKlasse51, &TForm1::UrkundenKlasse51Click},
        {Ergebnisdruck1, &TForm1::Ergebnisdruck1Click},
        {Dateierzeugen1, &TForm1::Dateierzeugen1Click},
        {Datei2, &TForm1::Datei2Click},
        {Dateierzeugen2, &TForm1::Dateierzeugen2Click},
        {Dateierzeugen3, &TForm1::Dateierzeugen3Click},
        {Dateierzeugen4, &TForm1::Dateierzeugen4Click},
        {Datei3, &TForm1::Datei3Click},
        {Einzelurkunde1, &TForm1::Einzelurkunde1Click},
        {AusdruckmitWohnort1, &TForm1::AusdruckmitWohnort1Click},
        {AusdruckmitLizenz1, &TForm1::AusdruckmitLizenz1Click},
        {P11, &TForm1::P11Click},
        {P21, &TForm1::P21Click},
        {P31, &TForm1::P31Click},
        {P41, &TForm1::P41Click},
        {P51, &TForm1::P51Click},
        {Klasse63, &TForm1::Klasse63Click},
        {FehlerlisteP11, &TForm1::FehlerlisteP11Click},
        {FehlerlisteP21, &TForm1::FehlerlisteP21Click},
        {FehlerlisteP22, &TForm1::FehlerlisteP22Click},
        {FehlerlisteP41, &TForm1::FehlerlisteP41Click},
        {FehlerlisteP51, &TForm1::FehlerlisteP51Click},
        {FehlerlisteK61, &TForm1::FehlerlisteK61Click},
        {Mannschaftswertungerstellen1, &TForm1::Mannschaftswertungerstellen1Click},
        {ADACNiedersachsen1, &TForm1::ADACNiedersachsen1Click},
        {niederbayerMeisterschaften1, &TForm1::niederbayerMeisterschaften1Click},
        {MittelWeserPokal1, &TForm1::MittelWeserPokal1Click},
    };
    for (const auto& [action, handler] : items)
        ui::on(action, &QAction::triggered, this, [this, h = handler](auto&&...) { (this->*h)(); });
    // Mannschaft1 is a menu rather than an action, so its handler runs each time the menu is about
    // to open, before its items are shown.
    ui::on(Mannschaft1, &QMenu::aboutToShow, this, [this](auto&&...) { Mannschaft1Click(); });
}

void TForm1::bindPopupHandlers() {
    // Several items here share a handler. For example, Startnummerndern1 and Startnummerndern2
    // both run Startnummerndern2Click, Klas1 runs Klasse12Click, and Lauf12 runs the main menu's
    // Klasse1Click. A change to one handler therefore affects every item bound to it.
    const std::pair<QAction*, Handler> items[] = {
        {Startnummerndern1, &TForm1::Startnummerndern2Click},
        {Korrektur2, &TForm1::Korrektur1Click},
        {ausWertung1, &TForm1::ausWertungnehmen1Click},
        {inWertung1, &TForm1::inWertungzurck1Click},
        {Klas1, &TForm1::Klasse12Click},
        {Klasse24, &TForm1::Klasse23Click},
        {Klasse34, &TForm1::Klasse33Click},
        {Klasse44, &TForm1::Klasse43Click},
        {Klasse54, &TForm1::Klasse53Click},
        {Teilnehmerlschen2, &TForm1::Teilnehmerlschen1Click},
        {Lauf12, &TForm1::Klasse1Click},
        {Klasse25, &TForm1::Klasse22Click},
        {Klasse35, &TForm1::Klasse32Click},
        {Klasse45, &TForm1::Klasse42Click},
        {Klasse55, &TForm1::Klasse52Click},
        {Klasse6anzeigen1, &TForm1::Klasse6anzeigen1Click},
        {EingaberechtsStandard1, &TForm1::EingaberechtsStandard1Click},
        {Eingabelinks1, &TForm1::Eingabelinks1Click},
        {Minutenberspringen1, &TForm1::Minutenberspringen1Click},
        {Minutenkonstant1, &TForm1::Minutenkonstant1Click},
        {Startnummerndern2, &TForm1::Startnummerndern2Click},
        {Korrektur1, &TForm1::Korrektur1Click},
        {ausWertungnehmen1, &TForm1::ausWertungnehmen1Click},
        {WertungsAusschluss1, &TForm1::WertungsAusschluss1Click},
        {inWertungzurck1, &TForm1::inWertungzurck1Click},
        {Teilnehmerlschen1, &TForm1::Teilnehmerlschen1Click},
        {Klasse12, &TForm1::Klasse12Click},
        {Klasse23, &TForm1::Klasse23Click},
        {Klasse33, &TForm1::Klasse33Click},
        {Klasse43, &TForm1::Klasse43Click},
        {Klasse53, &TForm1::Klasse53Click},
        {Klasse65, &TForm1::Klasse65Click},
        {Fahrersuchen2, &TForm1::Fahrersuchen2Click},
        {KorrekturTraining1, &TForm1::KorrekturTraining1Click},
        {Korrekt1, &TForm1::Korrekt1Click},
        {KorrekturLauf11, &TForm1::KorrekturLauf11Click},
        {Fahrersuchen1, &TForm1::Fahrersuchen1Click},
    };
    for (const auto& [action, handler] : items)
        ui::on(action, &QAction::triggered, this, [this, h = handler](auto&&...) { (this->*h)(); });
}

void TForm1::bindControlHandlers() {
    // Tab in an entry field is refused before the field's own key handler.
    const auto entryKeys = [this](ui::Edit* field, void (TForm1::*keyDown)(int&, Qt::KeyboardModifiers)) {
        // Replaces the field's OnKeyDown with a wrapper that filters Tab first and then forwards
        // to the field's own handler; key is passed by reference so the wrapper can cancel it.
        field->OnKeyDown = [this, field, keyDown](int& key, Qt::KeyboardModifiers shift) {
            // ApplicationEvents1Message is consulted only for Tab. When it returns true, the key
            // is set to 0 and the field's handler is skipped, so that handler never sees a refused
            // Tab. Other keys, and any Tab it lets through, go on to keyDown.
            if (key == Qt::Key_Tab && ApplicationEvents1Message(field, key)) {
                key = 0;
                return;
            }
            // The null check lets a field be wrapped without a handler of its own; all four calls
            // below pass one.
            if (keyDown) (this->*keyDown)(key, shift);
        };
    };
    entryKeys(Edit1, &TForm1::Edit1KeyDown);
    entryKeys(Edit2, &TForm1::Edit2KeyDown);
    entryKeys(Edit3, &TForm1::Edit3KeyDown);
    entryKeys(Edit4, &TForm1::Edit4KeyDown);
    // Edit1, Edit2 and Edit4 share Edit1KeyPress as their character filter; only Edit3 has a
    // filter of its own.
    for (ui::Edit* e : {Edit1, Edit2, Edit4}) e->OnKeyPress = [this](QChar& key) { Edit1KeyPress(key); };
    Edit3->OnKeyPress = [this](QChar& key) { Edit3KeyPress(key); };
    Edit1->OnEnter = [this] { Edit1Enter(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit2->OnEnter = [this] { Edit2Enter(); };
    Edit2->OnExit = [this] { Edit2Exit(); };
    Edit4->OnEnter = [this] { Edit4Enter(); };
    // A time typed by the operator is no longer the received one.
    for (ui::Edit* e : {Edit2, Edit3})
        QObject::connect(e, &QLineEdit::textEdited, this, [this] {
            // When no time is assigned there is nothing to mark.
            if (assignedTime_) assignedTime_->typedOver = true;
        });
    Edit4->OnExit = [this] { Edit4Exit(); };
    ListBox5->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ListBox5KeyDown(key, shift); };

    // Click and double click of ListBox1 run the same handler, and ListBox3 runs ListBox3DblClick
    // for both. ListBox2 is the only list that keeps separate click and double-click handlers.
    ListBox1->OnClick = ListBox1->OnDblClick = [this] { ListBox1Click(); };
    ListBox2->OnClick = [this] { ListBox2Click(); };
    ListBox2->OnDblClick = [this] { ListBox2DblClick(); };
    ListBox3->OnClick = ListBox3->OnDblClick = [this] { ListBox3DblClick(); };

    Button1->OnClick = [this] { Button1Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    // CheckBox1 is a plain Qt widget with no kit handler slot, so it goes through ui::on. clicked
    // fires on the operator's clicks but not when the box is set from code.
    ui::on(CheckBox1, &QCheckBox::clicked, this, [this](auto&&...) { CheckBox1Click(); });
    Panel4->OnClick = [this] { Panel4Click(); };

    const std::pair<ui::Panel*, Handler> choosers[] = {
        {Panel12, &TForm1::Panel12Click}, {Panel13, &TForm1::Panel13Click}, {Panel14, &TForm1::Panel14Click},
        {Panel15, &TForm1::Panel15Click}, {Panel16, &TForm1::Panel16Click}, {Panel21, &TForm1::Panel21Click},
        {Panel18, &TForm1::Panel18Click}, {Panel19, &TForm1::Panel19Click}, {Panel20, &TForm1::Panel20Click},
    };
    // Each panel's handler is captured by value, as in the timer loop, so each panel runs its own
    // chooser handler.
    for (const auto& [p, handler] : choosers) p->OnClick = [this, h = handler] { (this->*h)(); };

    // Labels 1, 5, 6 and 7 run their double-click handler on a single click too, while Labels 2,
    // 3, 4, 8 and 33 react to a single click only.
    Label1->OnClick = Label1->OnDblClick = [this] { Label1DblClick(); };
    Label5->OnClick = Label5->OnDblClick = [this] { Label5DblClick(); };
    Label6->OnClick = Label6->OnDblClick = [this] { Label6DblClick(); };
    Label7->OnClick = Label7->OnDblClick = [this] { Label7DblClick(); };
    Label2->OnClick = [this] { Label2Click(); };
    Label3->OnClick = [this] { Label3Click(); };
    Label4->OnClick = [this] { Label4Click(); };
    Label8->OnClick = [this] { Label8Click(); };
    Label33->OnClick = [this] { Label33Click(); };
    // AutomatischeSicherung1Click shows these three labels only while the automatic backup is off,
    // so a double click on any of them switches it on from the window.
    for (ui::Label* l : {Label34, Label35, Label37}) l->OnDblClick = [this] { AutomatischeSicherung1Click(); };
}

void TForm1::bindMouseHandlers() {
    // The mouse position is dropped, and the handler runs on every move event over its control,
    // not just once when the pointer enters.
    const auto hover = [this](ui::MouseEvents* control, Handler handler) {
        // handler is a plain lambda parameter here, so it can be captured directly without an
        // init-capture.
        control->OnMouseMove = [this, handler](const QPoint&) { (this->*handler)(); };
    };
    hover(Image1, &TForm1::Image1MouseMove);
    hover(Label1, &TForm1::Label1MouseMove);
    hover(Label2, &TForm1::Label2MouseMove);
    hover(Label3, &TForm1::Label3MouseMove);
    hover(Label4, &TForm1::Label4MouseMove);
    hover(Label5, &TForm1::Label5MouseMove);
    hover(Label6, &TForm1::Label6MouseMove);
    hover(Label7, &TForm1::Label7MouseMove);
    hover(Label8, &TForm1::Label8MouseMove);
    hover(Label33, &TForm1::Label33MouseMove);
    hover(Panel1, &TForm1::Panel1MouseMove);
    hover(Panel2, &TForm1::Panel2MouseMove);
    hover(Panel5, &TForm1::Panel5MouseMove);
    hover(Panel6, &TForm1::Panel6MouseMove);
    hover(Panel11, &TForm1::Panel11MouseMove);
    hover(Panel12, &TForm1::Panel12MouseMove);
    hover(Panel13, &TForm1::Panel13MouseMove);
    hover(Panel14, &TForm1::Panel14MouseMove);
    hover(Panel15, &TForm1::Panel15MouseMove);
    hover(Panel16, &TForm1::Panel16MouseMove);
    hover(Panel18, &TForm1::Panel18MouseMove);
    hover(Panel19, &TForm1::Panel19MouseMove);
    hover(Panel20, &TForm1::Panel20MouseMove);
    hover(Panel21, &TForm1::Panel21MouseMove);
    hover(Panel24, &TForm1::Panel24MouseMove);
    hover(Panel25, &TForm1::Panel25MouseMove);
    hover(Panel26, &TForm1::Panel26MouseMove);
    hover(panel_name, &TForm1::panel_nameMouseMove);
    hover(ListBox1, &TForm1::ListBox1MouseMove);
}
