// The main menu and the popup menus of the main window, with their captions,
// shortcuts and design states.
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Adds an action with the given caption to the menu and gives it the shortcut; the default empty
// key sequence leaves the item without one. The action is created by QMenu::addAction, so the menu
// owns it.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    return action;
}

// Builds on item, so caption and shortcut behave the same; the item is then made checkable and
// starts ticked or unticked as passed.
QAction* checkItem(QMenu* menu, const QString& caption, bool checked, const QKeySequence& shortcut = {}) {
    QAction* action = item(menu, caption, shortcut);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// Caption helper for the per-class items, e.g. klasse(3) gives "Klasse 3".
QString klasse(int n) { return QStringLiteral("Klasse %1").arg(n); }

}  // namespace

// MainMenu1 has to be set before the build calls because each of them adds to it, and the call
// order gives the left-to-right order of the top menus. buildPopupMenus must run before
// attachPopupMenus, which connects the popups it creates. attachPopupMenus also uses the lists,
// labels and entry fields, so those controls must already exist when this is called.
void TForm1::buildMenus() {
    MainMenu1 = menuBar();
    buildFileMenu();
    buildEditMenu();
    buildViewMenu();
    buildDeleteMenu();
    buildPrintMenu();
    buildStarterMenu();
    buildTeamAndCupMenus();
    buildPopupMenus();
    attachPopupMenus();
}

// File menu: day result storing and reading, the driver database, the export submenu and quit.
void TForm1::buildFileMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Datei"));
    Dateispeichern1 = item(m, QStringLiteral("Tageswertung speichern"));
    Dateiffnen1 = item(m, QStringLiteral("Wertung einlesen"));
    Dateiffnen1->setToolTip(QStringLiteral("Frühere oder fremde Wertung einlesen"));
    WertungausAutosicherungeinlesen1 = item(m, QStringLiteral("Wertung aus Autosicherung einlesen"));
    m->addSeparator();
    FahrerDatenbankspeichern1 = item(m, QStringLiteral("Fahrer-Datenbank speichern"));
    FahrerDatenbankeinlesen1 = item(m, QStringLiteral("Fahrer-Datenbank einlesen"));
    m->addSeparator();
    // The export submenu holds classes 1 to 5 only; there is no class 6 item here, unlike the
    // view, delete and print menus.
    QMenu* export_ = m->addMenu(QStringLiteral("Datenexport"));
    Klasse14 = item(export_, klasse(1));
    Klasse27 = item(export_, klasse(2));
    Klasse37 = item(export_, klasse(3));
    Klasse47 = item(export_, klasse(4));
    Klasse57 = item(export_, klasse(5));
    m->addSeparator();
    beenden1 = item(m, QStringLiteral("beenden"));
}

void TForm1::buildEditMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Bearbeiten"));
    // The Ctrl+F1 to Ctrl+F4 shortcuts sit beside the plain F1 to F6 of the view menu; only the
    // Ctrl modifier tells them apart.
    Teilnehmererfassen1 = item(m, QStringLiteral("Teilnehmer erfassen"), QKeySequence(Qt::CTRL | Qt::Key_F1));
    FahrerVerwaltung1 = item(m, QStringLiteral("Fahrer-Verwaltung"), QKeySequence(Qt::CTRL | Qt::Key_F2));
    ClubVerwaltung1 = item(m, QStringLiteral("Club-Verwaltung"), QKeySequence(Qt::CTRL | Qt::Key_F3));
    Grundeinstellungen1 = item(m, QStringLiteral("Grundeinstellungen"), QKeySequence(Qt::CTRL | Qt::Key_F4));
    m->addSeparator();
    // The three timing-device items are checkable and all start unticked; nothing in this function
    // groups them.
    TAGHEUERCP5201 =
        checkItem(m, QStringLiteral("TAG-HEUER CP 520 / 540 / 545"), false, QKeySequence(Qt::CTRL | Qt::Key_H));
    TAGHEUERCP5021 = checkItem(m, QStringLiteral("TAG_HEUER CP 502"), false);
    ALGES42 = checkItem(m, QStringLiteral("ALGE S4"), false, QKeySequence(Qt::CTRL | Qt::Key_U));
    // Starts disabled, so it cannot be chosen until other code enables it.
    COMporteintragen1 = item(m, QStringLiteral("Uhr mit COM verbinden"));
    COMporteintragen1->setEnabled(false);
    // F8 toggles the tick of the time-transfer item from anywhere in the window.
    Startzeitwirdeingetragen1 = checkItem(m, QStringLiteral("Zeitübertrag ein / aus"), false, QKeySequence(Qt::Key_F8));
    Zeitwiederverwenden1 = item(m, QStringLiteral("Zeit wieder verwenden"), QKeySequence(Qt::CTRL | Qt::Key_R));
    m->addSeparator();
    AutomatischeSicherung1 =
        checkItem(m, QStringLiteral("Automatische Sicherung"), false, QKeySequence(Qt::ALT | Qt::Key_S));
}

// View menu: F1 to F6 each pick one class, 1 to 6.
void TForm1::buildViewMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Anzeige"));
    Klasse1 = item(m, klasse(1), QKeySequence(Qt::Key_F1));
    Klasse22 = item(m, klasse(2), QKeySequence(Qt::Key_F2));
    Klasse32 = item(m, klasse(3), QKeySequence(Qt::Key_F3));
    Klasse42 = item(m, klasse(4), QKeySequence(Qt::Key_F4));
    Klasse52 = item(m, klasse(5), QKeySequence(Qt::Key_F5));
    Klasse61 = item(m, klasse(6), QKeySequence(Qt::Key_F6));
    m->addSeparator();
    Ereignisprotokoll1 = item(m, QStringLiteral("Ereignisprotokoll"), QKeySequence(Qt::CTRL | Qt::Key_E));
    N21 = item(m, QStringLiteral("Sichtschirm"), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // A disabled action does not fire, so Shift+F1 does nothing while this stays disabled.
    N21->setEnabled(false);
    Sicherungsordner1 = item(m, QStringLiteral("Sicherungsordner"));
    Anzeigeverbinden1 = item(m, QStringLiteral("Anzeige verbinden"));
    Anzeigeverbinden1->setEnabled(false);
}

// One delete item per class, 1 to 6, then the whole-day delete after a separator.
void TForm1::buildDeleteMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Zeiten löschen"));
    Klasse13 = item(m, klasse(1));
    Klasse26 = item(m, klasse(2));
    Klasse36 = item(m, klasse(3));
    Klasse46 = item(m, klasse(4));
    Klasse56 = item(m, klasse(5));
    Klasse64 = item(m, klasse(6));
    m->addSeparator();
    Tageswertunglschen1 = item(m, QStringLiteral("Tageswertung löschen"));
}

void TForm1::buildPrintMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("&Ergebnis-Druck"));
    Klasse11 = item(m, klasse(1));
    Klasse21 = item(m, klasse(2));
    Klasse31 = item(m, klasse(3));
    Klasse41 = item(m, klasse(4));
    Klasse51 = item(m, klasse(5));
    Klasse62 = item(m, klasse(6));
    GesamtundDamenwertung1 = item(m, QStringLiteral("Gesamt- und Damenwertung"));
    GesamtundDamenwertung1->setToolTip(QStringLiteral("Gesamtwertung bis Platz 10 / Damenwertung alle"));
    m->addSeparator();
    // These hold addresses of the member pointers so the loop can fill them. Index n belongs to
    // class n + 1: for n = 5 the submenu is "Urkunden Klasse 6", and its items go into
    // Ergebnisdruck1 and Datei3. Both arrays must keep six entries to match the loop bound.
    QAction** printItems[] = {&UrkundenKlasse11, &UrkundenKlasse21, &UrkundenKlasse31,
                              &UrkundenKlasse41, &UrkundenKlasse51, &Ergebnisdruck1};
    QAction** fileItems[] = {&Dateierzeugen1, &Datei2, &Dateierzeugen2, &Dateierzeugen3, &Dateierzeugen4, &Datei3};
    for (int n = 0; n < 6; ++n) {
        QMenu* sub = m->addMenu(QStringLiteral("Urkunden Klasse %1").arg(n + 1));
        *printItems[n] = item(sub, QStringLiteral("Ausdruck"));
        *fileItems[n] = item(sub, QStringLiteral("Datei erzeugen"));
    }
    Einzelurkunde1 = item(m, QStringLiteral("Einzelurkunde"));
    m->addSeparator();
    // Both print options start ticked.
    AusdruckmitWohnort1 = checkItem(m, QStringLiteral("Ausdruck mit Wohnort"), true);
    AusdruckmitLizenz1 = checkItem(m, QStringLiteral("Ausdruck mit Lizenz"), true);
}

// Starter lists and error lists for classes 1 to 6. The error list for class 3 is held in
// FehlerlisteP22, and the class 6 starter list in Klasse63.
void TForm1::buildStarterMenu() {
    QMenu* m = MainMenu1->addMenu(QStringLiteral("S&tarterliste"));
    P11 = item(m, QStringLiteral("Starter K 1"));
    P21 = item(m, QStringLiteral("Starter K 2"));
    P31 = item(m, QStringLiteral("Starter K 3"));
    P41 = item(m, QStringLiteral("Starter K 4"));
    P51 = item(m, QStringLiteral("Starter K 5"));
    Klasse63 = item(m, QStringLiteral("Starter K 6"));
    m->addSeparator();
    FehlerlisteP11 = item(m, QStringLiteral("Fehlerliste K 1"));
    FehlerlisteP21 = item(m, QStringLiteral("Fehlerliste K 2"));
    FehlerlisteP22 = item(m, QStringLiteral("Fehlerliste K 3"));
    FehlerlisteP41 = item(m, QStringLiteral("Fehlerliste K 4"));
    FehlerlisteP51 = item(m, QStringLiteral("Fehlerliste K 5"));
    FehlerlisteK61 = item(m, QStringLiteral("Fehlerliste K 6"));
}

// The team menu is kept as a member, while the other top menus stay local to their build function.
void TForm1::buildTeamAndCupMenus() {
    Mannschaft1 = MainMenu1->addMenu(QStringLiteral("&Mannschaft"));
    Mannschaftswertungerstellen1 = item(Mannschaft1, QStringLiteral("Mannschaftswertung erstellen"));
    QMenu* cup = MainMenu1->addMenu(QStringLiteral("&Pokal-Runden"));
    // In the cup menu two checkable items start disabled, niederbayerMeisterschaften1 starts
    // ticked, and ADACSdbayern1 is a plain item.
    ADACNiedersachsen1 = checkItem(cup, QStringLiteral("VIRU Vuderuradaruv"), false);
    ADACNiedersachsen1->setEnabled(false);
    ADACSdbayern1 = item(cup, QStringLiteral("ZORI Zizidiroz"));
    niederbayerMeisterschaften1 = checkItem(cup, QStringLiteral("niederbayer. Meisterschaften"), true);
    MittelWeserPokal1 = checkItem(cup, QStringLiteral("Dodavi-Vevev-Irade"), false);
    MittelWeserPokal1->setEnabled(false);
}

// Each popup is parented to the window, so it is destroyed with it.
void TForm1::buildPopupMenus() {
    PopupMenu1 = new QMenu(this);
    Startnummerndern1 = item(PopupMenu1, QStringLiteral("Startnummer ändern"));
    Korrektur2 = item(PopupMenu1, QStringLiteral("Korrektur Personendaten"));
    PopupMenu1->addSeparator();
    ausWertung1 = item(PopupMenu1, QStringLiteral("aus Wertung"));
    inWertung1 = item(PopupMenu1, QStringLiteral("in Wertung"));
    QMenu* change = PopupMenu1->addMenu(QStringLiteral("Klasse ändern"));
    Klas1 = item(change, klasse(1));
    Klasse24 = item(change, klasse(2));
    Klasse34 = item(change, klasse(3));
    Klasse44 = item(change, klasse(4));
    Klasse54 = item(change, klasse(5));
    Teilnehmerlschen2 = item(PopupMenu1, QStringLiteral("Teilnehmer löschen"));
    PopupMenu1->addSeparator();
    Lauf12 = item(PopupMenu1, QStringLiteral("Klasse 1 anzeigen"));
    Klasse25 = item(PopupMenu1, QStringLiteral("Klasse 2 anzeigen"));
    Klasse35 = item(PopupMenu1, QStringLiteral("Klasse 3 anzeigen"));
    Klasse45 = item(PopupMenu1, QStringLiteral("Klasse 4 anzeigen"));
    Klasse55 = item(PopupMenu1, QStringLiteral("Klasse 5 anzeigen"));
    Klasse6anzeigen1 = item(PopupMenu1, QStringLiteral("Klasse 6 anzeigen"));
    PopupMenu1->addSeparator();
    EingaberechtsStandard1 = item(PopupMenu1, QStringLiteral("Eingabe rechts (Standard)"));
    Eingabelinks1 = item(PopupMenu1, QStringLiteral("Eingabe links"));

    // PopupMenu2 and PopupMenu6 are built here, but attachPopupMenus gives neither of them to a
    // control.
    PopupMenu2 = new QMenu(this);
    Minutenberspringen1 = item(PopupMenu2, QStringLiteral("Minuten überspringen"));
    Minutenkonstant1 = checkItem(PopupMenu2, QStringLiteral("Minuten konstant"), false);

    PopupMenu3 = new QMenu(this);
    Startnummerndern2 = item(PopupMenu3, QStringLiteral("Startnummer ändern"));
    Korrektur1 = item(PopupMenu3, QStringLiteral("Korrektur Club etc.."));
    PopupMenu3->addSeparator();
    ausWertungnehmen1 = item(PopupMenu3, QStringLiteral("Wertungsverlust"));
    WertungsAusschluss1 = item(PopupMenu3, QStringLiteral("Wertungs-Ausschluss"));
    inWertungzurck1 = item(PopupMenu3, QStringLiteral("in Wertung zurück"));
    PopupMenu3->addSeparator();
    Teilnehmerlschen1 = item(PopupMenu3, QStringLiteral("Teilnehmer löschen"));

    PopupMenu4 = new QMenu(this);
    // This nameless, disabled first item only serves as a heading above the class choices.
    item(PopupMenu4, QStringLiteral("Klasse ändern"))->setEnabled(false);
    PopupMenu4->addSeparator();
    Klasse12 = item(PopupMenu4, klasse(1));
    Klasse23 = item(PopupMenu4, klasse(2));
    Klasse33 = item(PopupMenu4, klasse(3));
    Klasse43 = item(PopupMenu4, klasse(4));
    Klasse53 = item(PopupMenu4, klasse(5));
    Klasse65 = item(PopupMenu4, klasse(6));

    PopupMenu5 = new QMenu(this);
    // These shortcuts fire while the popup is closed only because attachPopupMenus also adds these
    // actions to the window.
    Fahrersuchen2 = item(PopupMenu5, QStringLiteral("Fahrer suchen"), QKeySequence(Qt::CTRL | Qt::Key_F));
    PopupMenu5->addSeparator();
    KorrekturTraining1 = item(PopupMenu5, QStringLiteral("Korrektur Training"), QKeySequence(Qt::Key_F10));
    Korrekt1 = item(PopupMenu5, QStringLiteral("Korrektur Lauf 1"), QKeySequence(Qt::Key_F11));
    KorrekturLauf11 = item(PopupMenu5, QStringLiteral("Korrektur Lauf 2"), QKeySequence(Qt::Key_F12));

    PopupMenu6 = new QMenu(this);
    Fahrersuchen1 = item(PopupMenu6, QStringLiteral("Fahrer suchen"));
}

void TForm1::attachPopupMenus() {
    // With the CustomContextMenu policy, the control emits customContextMenuRequested with a
    // position in its own coordinates. mapToGlobal turns that into screen coordinates for popup.
    // The menu is the connection context, so the connection ends if the menu is destroyed.
    const auto attach = [this](QWidget* control, QMenu* menu) {
        control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(control, &QWidget::customContextMenuRequested, menu,
                [control, menu](const QPoint& pos) { menu->popup(control->mapToGlobal(pos)); });
    };
    // PopupMenu1 goes on the surface returned by client(), not on a single control.
    attach(client(), PopupMenu1);
    // One PopupMenu3 is shared by the three result lists and the name and club labels.
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox1, ListBox2, ListBox3, Label1, Label4})
        attach(w, PopupMenu3);
    attach(Label33, PopupMenu4);
    // PopupMenu5 serves the four entry fields and the training, run and total labels.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Label5, Label6, Label7, Label10})
        attach(w, PopupMenu5);
    // The shortcuts of a popup work while it is closed only when the window
    // holds its actions too.
    addActions({Fahrersuchen2, KorrekturTraining1, Korrekt1, KorrekturLauf11});
}
