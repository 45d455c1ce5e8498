/*
 * Runs the club management window: the clubs in one list, the drivers of the current club
 * aktClubnr in the other, with the search field, buttons and menus around them. Query1 reads the
 * clubs and Query2 the drivers, both on the main window's database. Every change of the current
 * club sets aktClubnr and calls fuelleClubListen, which rebuilds both lists and highlights that
 * club. Typing in the search field goes through typeahead with the actions from clubSearch: a hit
 * makes the found club current, and a miss opens the new-club dialog once with the typed text,
 * guarded by neuClubAngeboten, which FormActivate and ComboBox1Enter reset. Renaming passes the
 * club to Form21 through aendClubnr; deleting goes through the shared deletion questions.
 */
#include "windows/clubmanagement/clubmanagementwindow.h"

#include "entry/clubs/clublists.h"
#include "entry/driverlists/driverlists.h"
#include "entry/participant/drivereditdata.h"
#include "entry/participant/entrytexts.h"
#include "entry/store/store.h"
#include "entry/typeahead/searchfield.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/clubrename/clubrenamedialog.h"
#include "windows/driverdatabase/deletionquestions.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/newclub/newclubdialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// Shown by both file menu items.
const char* const savedOnlyTogether =
    "Clubs und Fahrer können nur noch gemeinsam gesichert werden.\n"
    "Bitte benutzen Sie hierzu das Menü im Hauptfenster \"Datei > Fahrerdatenbank speichern.";

// The number at the start of the selected line's text, read by store::numberFromListLine; used for
// both lists.
int numberOfSelectedLine(ui::ListBox& list) {
    return int(store::numberFromListLine(list.Items().text(list.ItemIndex())));
}

}  // namespace

TForm3::TForm3(QWidget* parent) : ui::Form(parent) {
    // Both queries use the main window's Database1, so Form1 must exist before this window is
    // built.
    Query1 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    Query2 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    buildLayout();
    buildMenus();
    buildPopup();
    bindHandlers();
    QB_NAME_OBJECTS(Label1, ComboBox1, Edit1, Button1, Button2, Button3, Button4, Label6, ListBox1, Label3, ListBox2,
                    PopupMenu1);
    runFormCreate();
}

TForm3::~TForm3() = default;

void TForm3::buildLayout() {
    setCaption(QStringLiteral("Clubverwaltung"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(QStringLiteral("-"), client());
    Label1->setBold(true);
    ComboBox1 = new ui::ComboBox(client());
    ComboBox1->setText(QStringLiteral("Suchfeld"));
    Edit1 = new ui::Edit(client());
    Edit1->setText(QStringLiteral("Suchfeld"));
    // Kept hidden and out of the focus chain, so Edit1Exit is still bound but not reached by the
    // operator.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->hide();
    Button1 = new ui::Button(QStringLiteral("Club suchen  -  STRG+F"), client());
    Button2 = new ui::Button(QStringLiteral("Club anlegen  -  STRG+N"), client());
    Button3 = new ui::Button(QStringLiteral("Ändern  -  STRG+K"), client());
    Button4 = new ui::Button(QStringLiteral("Club löschen  -  STRG+L"), client());
    Label6 = new ui::Label(QStringLiteral("Liste der Clubs:"), client());
    ListBox1 = new ui::ListBox(client());
    Label3 = new ui::Label(QStringLiteral("Fahrer des gewählten Clubs:"), client());
    ListBox2 = new ui::ListBox(client());
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(ComboBox1, 1, 0, 1, 2);
    grid->addWidget(Button1, 2, 0);
    grid->addWidget(Button2, 2, 1);
    grid->addWidget(Button3, 3, 0);
    grid->addWidget(Button4, 3, 1);
    grid->addWidget(Label6, 4, 0);
    grid->addWidget(Label3, 4, 1);
    grid->addWidget(ListBox1, 5, 0);
    grid->addWidget(ListBox2, 5, 1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    resize(620, 480);
    // Placed by the window manager it could reach below a laptop's 768 lines.
    move(60, 60);
}

void TForm3::buildMenus() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("Datei"));
    // Adds one file menu item with an object name and binds it to the given member function of
    // this window.
    const auto fileItem = [this, fileMenu](const QString& caption, const char* name, void (TForm3::*handler)()) {
        QAction* action = fileMenu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        ui::on(action, &QAction::triggered, this, [this, handler](bool) { (this->*handler)(); });
    };
    fileItem(QStringLiteral("Clubs speichern"), "Clubsspeichern1", &TForm3::Clubsspeichern1Click);
    fileItem(QStringLiteral("Clubs einlesen"), "Clubseinlesen1", &TForm3::Clubseinlesen1Click);
    fileMenu->addSeparator();
    fileItem(QStringLiteral("Alle Clubs löschen"), "AlleClubslschen1", &TForm3::AlleClubslschen1Click);
    fileMenu->addSeparator();
    fileItem(QStringLiteral("beenden"), "beenden1", &TForm3::beenden1Click);

    QMenu* functionsMenu = menuBar()->addMenu(QStringLiteral("Funktionen"));
    // The function menu items call the same handlers as the four buttons, and their Ctrl shortcuts
    // match the buttons' captions, e.g. Ctrl+F runs Button1Click and moves the cursor into the
    // search field.
    const struct {
        const char* caption;
        Qt::Key key;
        void (TForm3::*handler)();
    } items[] = {{"Club suchen", Qt::Key_F, &TForm3::Button1Click},
                 {"Club anlegen ", Qt::Key_N, &TForm3::Button2Click},
                 {"Club ändern", Qt::Key_K, &TForm3::Button3Click},
                 {"Club löschen", Qt::Key_L, &TForm3::Button4Click}};
    for (const auto& item : items) {
        QAction* action = functionsMenu->addAction(QString::fromUtf8(item.caption));
        action->setShortcut(QKeySequence(Qt::CTRL | item.key));
        ui::on(action, &QAction::triggered, this, [this, handler = item.handler](bool) { (this->*handler)(); });
    }
}

void TForm3::buildPopup() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Bearbeiten"));
    PopupMenu1->addSeparator();
    QAction* Fahrerlschen1 = PopupMenu1->addAction(QStringLiteral("Fahrer löschen"));
    Fahrerlschen1->setObjectName(QStringLiteral("Fahrerlschen1"));
    ui::on(Fahrerlschen1, &QAction::triggered, this, [this](bool) { Fahrerlschen1Click(); });
    // The driver list asks for its own menu; the click position comes in viewport coordinates and
    // is mapped to the screen before the popup opens.
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::on(ListBox2, &QWidget::customContextMenuRequested, this,
           [this](const QPoint& pos) { PopupMenu1->popup(ListBox2->viewport()->mapToGlobal(pos)); });
}

void TForm3::bindHandlers() {
    ComboBox1->OnEnter = [this] { ComboBox1Enter(); };
    ComboBox1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ComboBox1KeyDown(key, shift); };
    ComboBox1->OnKeyPress = [this](QChar& key) { ComboBox1KeyPress(key); };
    // Choosing a name from the drop-down goes through the same hit and miss actions as typing.
    ComboBox1->OnSelect = [this] { typeahead::itemChosen(*ComboBox1, clubSearch()); };
    Edit1->OnExit = [this] { Edit1Exit(); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    // A double-click on a club opens the rename dialog, as Button3 does.
    ListBox1->OnDblClick = [this] { Button3Click(); };
    ListBox2->OnDblClick = [this] { ListBox2DblClick(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
}

void TForm3::fuelleClubListen() {
    for (ui::ListBox* list : {ListBox1, ListBox2}) {
        // The tab stops line up the columns within each list line.
        list->setTabStops({5, 30});
        list->Items().clear();
    }
    // The view holds the club lines, optional new headings and the row to highlight for aktClubnr;
    // a heading without a value keeps its present text.
    const clubs::ClubListView view = clubs::clubListView(*Query1, aktClubnr);
    ListBox1->Items().addAll(view.clubLines);
    if (view.label1) Label1->setCaption(*view.label1);
    if (view.label3) Label3->setCaption(*view.label3);
    ListBox1->setItemIndex(view.highlight);
    // The driver list is read from Query2 for the same current club.
    for (const QString& line : clubs::driverLines(*Query2, aktClubnr)) ListBox2->Items().add(line);
}

void TForm3::FormCreate() {
    // With no club at all, aktClubnr stays 0 and the lists are built for that.
    if (const std::optional<int> first = clubs::firstClubNumber(*Query1)) aktClubnr = *first;
    fuelleClubListen();
}

void TForm3::FormActivate() {
    neuClubAngeboten = false;
    Form27->Close();
    // Rebuilt at every activation, so changes made in other windows show here.
    fuelleClubListen();
    setCaption(QStringLiteral("Clubverwaltung"));
    fillSearchItems();
    ui::setFocus(ComboBox1);
}

// The search field offers every club name read through Query1.
void TForm3::fillSearchItems() { ComboBox1->setLines(clubs::clubNames(*Query1)); }

void TForm3::FormClose() {
    Query1->Close();
    Query2->Close();
    // The new-club dialog is closed only if it has been created.
    if (Form20) Form20->Close();
}

// Esc closes the window; in the search field it also marks the new-club
// offer as declined.
void TForm3::FormKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (key != Qt::Key_Escape) return;
    // Forwarded only from the search field, where it marks the new-club offer as declined; the key
    // is then cleared and the window closes in either case.
    if (ComboBox1->hasFocus()) ComboBox1KeyDown(key, shift);
    key = 0;
    Close();
}

void TForm3::ComboBox1Enter() {
    neuClubAngeboten = false;
    fillSearchItems();
}

void TForm3::ComboBox1KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) neuClubAngeboten = true;
}

typeahead::SearchActions TForm3::clubSearch() {
    typeahead::SearchActions actions;
    // The new-club offer flag is handed to the search as its guard; offerNewClub sets it and
    // FormActivate and ComboBox1Enter clear it.
    actions.guard = &neuClubAngeboten;
    actions.onHit = [this](int, const QString& completed) {
        // The completed name is looked up again, and only a club that is found becomes current;
        // the first argument is not used.
        if (const std::optional<int> found = clubs::locateClub(*Query1, completed)) takeClub(*found);
    };
    actions.onMiss = [this](const typeahead::KeyResult& miss) { offerNewClub(miss.typed); };
    return actions;
}

void TForm3::ComboBox1KeyPress(QChar& key) { typeahead::suchfeldTaste(*ComboBox1, key, clubSearch()); }

void TForm3::takeClub(int clubnummer) {
    aktClubnr = clubnummer;
    fuelleClubListen();
}

// Offered once per entering of the search field.
void TForm3::offerNewClub(const QString& typed) {
    // Set before the dialog opens, so the same entering of the search field brings no second
    // offer.
    neuClubAngeboten = true;
    ui::dialogs().beep();
    Form20->showWithName(typed);
}

// The older search edit: its texts are compared case-sensitively.
void TForm3::Edit1Exit() {
    setCaption(QStringLiteral("clubverwaltung"));
    const QString text = Edit1->Text();
    if (text == QStringLiteral("Suchtext")) return;
    if (const std::optional<int> found = clubs::locateClub(*Query1, text)) {
        takeClub(*found);
        return;
    }
    // A text that matches no club is shown as not found and, unless it is the lowercase
    // "suchfeld", offered as a new club.
    Label1->setCaption(QStringLiteral("nicht gefunden!"));
    if (text == QStringLiteral("suchfeld")) return;
    Form20->showWithName(text);
}

void TForm3::Button1Click() { ui::setFocus(ComboBox1); }

// The clicked club becomes current and its drivers are listed.
void TForm3::ListBox1Click() { takeClub(selectedClub()); }

// Opens the new-club dialog with no name filled in.
void TForm3::Button2Click() { Form20->Show(); }

int TForm3::selectedClub() { return numberOfSelectedLine(*ListBox1); }

void TForm3::Button3Click() {
    const int clubNumber = selectedClub();
    // The selected club becomes current, and aendClubnr tells the rename dialog which club to
    // change; its name is read from the database, not from the list line.
    aktClubnr = clubNumber;
    const QString name = clubs::clubName(*Query1, clubNumber);
    aendClubnr = clubNumber;
    Form21->showClub(clubNumber, name);
}

void TForm3::Button4Click() {
    const int clubNumber = selectedClub();
    aktClubnr = clubNumber;
    // The name for the question comes from the display part of the selected list line.
    const QString name = clubs::displayName(ListBox1->Items().text(ListBox1->ItemIndex()));
    // Both queries are closed before the deletion; the lists are rebuilt only when the club was
    // deleted and otherwise keep their lines.
    Query1->Close();
    Query2->Close();
    // Refused while a driver of the club is entered for the day: his
    // participant rows would stay behind without a driver.
    if (deleteClubAsked(*Query1, clubNumber, name)) {
        Label3->setCaption(QString());
        fuelleClubListen();
    }
    ui::setFocus(ComboBox1);
}

// Also empties the driver table; the lists keep their lines until the next
// refresh.
void TForm3::AlleClubslschen1Click() {
    // The window turns red while the question is open and gets its normal colour back on each of
    // the three ways out.
    setColor(ui::clRed);
    if (!ui::dialogs().yesNoDefaultNo(store::deleteAllClubsQuestion(), ui::MsgType::Warning)) {
        setColor(ui::clBtnFace);
        return;
    }
    // Checked only after a Yes, so a participant entered for the day stops the deletion of every
    // club.
    if (refuseDeleteAllWhileEntered(*Query1)) {
        setColor(ui::clBtnFace);
        return;
    }
    // Drivers and clubs are deleted through the main window's query and tables.
    store::deleteAllDriversAndClubs(*Form1->Query1, *Form1->Table1, *Form1->Table2);
    Query1->Close();
    setColor(ui::clBtnFace);
}

// Asked first, and refused for a driver entered for the day, as in the
// driver database window.
void TForm3::Fahrerlschen1Click() {
    const QString line = ListBox2->Items().text(ListBox2->ItemIndex());
    // The driver number is the number at the start of the selected line and is shown in the
    // caption; the lists are rebuilt whether or not the driver was deleted.
    const int pnmr = int(store::numberFromListLine(line));
    setCaption(QString::number(pnmr));
    deleteDriverAsked(*Form1->Query1, pnmr, clubs::lineText(line));
    fuelleClubListen();
}

void TForm3::ListBox2DblClick() {
    const int pnmr = numberOfSelectedLine(*ListBox2);
    // The driver edit dialog gets all clubs in name order and the driver's data read for the
    // number of the double-clicked line.
    const std::vector<participant::ClubRow> clubRows = participant::clubsInNameOrder(*Query2);
    const std::optional<participant::DriverEditData> driver = participant::driverForDetailPanel(*Query2, pnmr);
    if (!driver) {
        // A driver number that is not found brings only a warning, and the edit dialog does not
        // open.
        ui::dialogs().warning(participant::driverNumberMissingText(pnmr));
        return;
    }
    Form27->zeigeFahrer(clubRows, *driver, 0);
    fuelleClubListen();
}

void TForm3::Clubsspeichern1Click() { ui::dialogs().information(QString::fromUtf8(savedOnlyTogether)); }

void TForm3::Clubseinlesen1Click() { ui::dialogs().information(QString::fromUtf8(savedOnlyTogether)); }

void TForm3::beenden1Click() {
    // Closing from the menu also closes the new-club dialog.
    Form20->Close();
    Close();
}
