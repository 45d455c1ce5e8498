/*
 * Maintains the driver table: a panel of fields for one driver, a driver list, a club list and a
 * report list, all read through driverlists and store on a query that is created lazily. aktPnmr
 * and aktClnr select the driver and club shown, and most actions set them and then call
 * zeigeFahrerUndClubs, which rebuilds the lists and fields. Button3 saves, and its caption decides
 * between inserting and updating; neuerFahrer switches it to insert. Typeahead combo boxes search
 * by surname, first name and club: a name miss starts a new driver, and a club miss opens the
 * new-club form. On creation only the first driver is read and the full list waits for the first
 * show, while a single-shot timer runs the duplicate clean-up two seconds later.
 */
#include "windows/driverdatabase/driverdatabasewindow.h"

#include "core/data/mainstate.h"
#include "entry/driverlists/driverlists.h"
#include "entry/participant/drivereditdata.h"
#include "entry/store/store.h"
#include "entry/typeahead/searchfield.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/driverdatabase/deletionquestions.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/newclub/newclubdialog.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Button3Click tells insert from update by comparing Button3's caption with this string, so the
// caption must be set only from these two constants.
const QString insertCaption = QStringLiteral("Aufnehmen - STRG+K");
const QString changeCaption = QStringLiteral("Ändern - STRG+K");

// Used on the name fields, which have auto-select off, so typing on entering them appends to the
// text.
void putCaretAtEnd(ui::Edit& field) { field.end(false); }

void setTabStop(QWidget* control, bool on) { control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

// StrongFocus contains TabFocus and ClickFocus does not, so this reads back what setTabStop set.
bool isTabStop(const QWidget* control) { return control->focusPolicy() & Qt::TabFocus; }

}  // namespace

TForm22::TForm22(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    buildMenus();
    bindHandlers();
    QB_NAME_OBJECTS(Edit2, Edit3, Edit1, Edit4, Edit11, Edit5, Edit6, ComboBox1, Edit9, Button3, Button1, Button2,
                    Button4, Button5, Button6, Label10, Label11, Label12, Label13, ComboBox2, Label14, ComboBox3,
                    ListBox3, ListBox1, ListBox2, SchnelleAufnahme1, AlleDatenerfassen1, Timer1);
    runFormCreate();
}

TForm22::~TForm22() = default;

dbase::TQuery& TForm22::query() {
    // Built on first use from Form1's database, so Form1 must exist by then; all reads and writes
    // of this window go through this one query.
    if (!Query1) Query1 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    return *Query1;
}

void TForm22::buildLayout() {
    setCaption(QStringLiteral("Fahrer - Datenbank-Verwaltung"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    // The two list columns share any extra width, and the driver panel in column 0 keeps its size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    // The three builders cast client()->layout() to the grid made above, so they must run after
    // it.
    buildDriverPanel();
    buildSearch();
    buildLists();
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Fires once, two seconds after FormCreate starts it, and Timer1Timer then runs the duplicate
    // clean-up.
    Timer1->setInterval(2000);
    resize(900, 560);
    // Placed by the window manager it could reach below a laptop's 768 lines.
    move(40, 40);
}

void TForm22::buildDriverPanel() {
    auto* panel = new QWidget(client());
    auto* grid = new QGridLayout(panel);
    const auto labelled = [&](const QString& caption, QWidget* control, int row) {
        grid->addWidget(new ui::Label(caption, panel), row, 0);
        // The control spans columns 1 and 2; only the Nat/PLZ row splits them into two edits.
        grid->addWidget(control, row, 1, 1, 2);
    };
    Edit2 = new ui::Edit(panel);
    Edit3 = new ui::Edit(panel);
    Edit1 = new ui::Edit(panel);
    Edit4 = new ui::Edit(panel);
    Edit11 = new ui::Edit(panel);
    Edit5 = new ui::Edit(panel);
    Edit6 = new ui::Edit(panel);
    ComboBox1 = new ui::ComboBox(panel);
    Edit9 = new ui::Edit(panel);
    for (ui::Edit* name : {Edit2, Edit3}) name->setAutoSelect(false);
    Edit1->setMaxLength(1);
    // One character, starting as "m"; Edit1Exit allows only "m" or "w".
    Edit1->setText(QStringLiteral("m"));
    Edit11->setText(QStringLiteral("D"));
    // Nationality is reached only by clicking, so tabbing skips it despite its place in the tab
    // order below.
    Edit11->setFocusPolicy(Qt::ClickFocus);
    labelled(QStringLiteral("Name"), Edit2, 0);
    labelled(QStringLiteral("Vorname"), Edit3, 1);
    labelled(QStringLiteral("m/w"), Edit1, 2);
    labelled(QStringLiteral("Strasse"), Edit4, 3);
    grid->addWidget(new ui::Label(QStringLiteral("Nat/PLZ"), panel), 4, 0);
    grid->addWidget(Edit11, 4, 1);
    grid->addWidget(Edit5, 4, 2);
    labelled(QStringLiteral("Ort"), Edit6, 5);
    labelled(QStringLiteral("Club"), ComboBox1, 6);
    labelled(QStringLiteral("Lizenz"), Edit9, 7);
    Label10 = new ui::Label(panel);
    Label10->setBold(true);
    Label11 = new ui::Label(QStringLiteral("ClNr: "), panel);
    // Hidden, yet showDriverAndClubs still writes the club number into it.
    Label11->hide();
    grid->addWidget(Label10, 8, 0);
    grid->addWidget(Label11, 8, 1);

    Button3 = new ui::Button(changeCaption, panel);
    Button3->setEnabled(false);
    // Disabled and left out of the tab chain until an edit or a club choice enables it.
    setTabStop(Button3, false);
    Button1 = new ui::Button(QStringLiteral("Suche Fahrer - STRG+F"), panel);
    Button2 = new ui::Button(QStringLiteral("Neuer Fahrer - STRG+N"), panel);
    Button4 = new ui::Button(QStringLiteral("Lösche Fahrer - STRG+L"), panel);
    Button5 = new ui::Button(QStringLiteral("Datenabgleich mit Online-Daten"), panel);
    Button6 = new ui::Button(QStringLiteral("Doppelte Einträge löschen!"), panel);
    // Hidden, but its handler still runs through Timer1.
    Button6->hide();
    int row = 9;
    for (ui::Button* button : {Button3, Button1, Button2, Button4, Button5, Button6})
        grid->addWidget(button, row++, 0, 1, 3);
    Label12 = new ui::Label(
        QStringLiteral(
            "Tip: Mit F5 in den Eilmodus schalten.  ---    Strasse, Nat, PLZ und Ort werden \"übergangen\"!"),
        panel);
    Label12->setWordWrap(true);
    grid->addWidget(Label12, row, 0, 1, 3);
    // The panel fills rows 0 to 2 of the first column beside the search row and the lists.
    static_cast<QGridLayout*>(client()->layout())->addWidget(panel, 0, 0, 3, 1);

    // Button6 is not in the chain; the order runs from the name fields down to the data comparison
    // button.
    QWidget* order[] = {Edit2,     Edit3, Edit1,   Edit4,   Edit11,  Edit5,   Edit6,
                        ComboBox1, Edit9, Button3, Button1, Button2, Button4, Button5};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TForm22::buildSearch() {
    auto* grid = static_cast<QGridLayout*>(client()->layout());
    auto* search = new QWidget(client());
    auto* row = new QGridLayout(search);
    Label13 = new ui::Label(QStringLiteral("Name"), search);
    ComboBox2 = new ui::ComboBox(search);
    Label14 = new ui::Label(QStringLiteral("Vorname"), search);
    ComboBox3 = new ui::ComboBox(search);
    row->addWidget(Label13, 0, 0);
    row->addWidget(ComboBox2, 1, 0);
    row->addWidget(Label14, 0, 1);
    row->addWidget(ComboBox3, 1, 1);
    grid->addWidget(search, 0, 1, 1, 2);
    for (QWidget* control : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(ComboBox2),
                             static_cast<QWidget*>(Label14), static_cast<QWidget*>(ComboBox3)})
        control->hide();
}

void TForm22::buildLists() {
    auto* grid = static_cast<QGridLayout*>(client()->layout());
    const auto titled = [&](const QString& title, ui::ListBox*& list, int row, int column, int span) {
        auto* box = new QWidget(client());
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ui::Label(title, box));
        list = new ui::ListBox(box);
        // The lists take focus only when clicked, so tabbing stays in the panel.
        list->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(list);
        grid->addWidget(box, row, column, 1, span);
    };
    titled(QStringLiteral("Fahrerdatenbank:"), ListBox1, 1, 1, 1);
    titled(QStringLiteral("Liste der Clubs:"), ListBox2, 1, 2, 1);
    titled(QStringLiteral("Meldungen zur Datenbank:"), ListBox3, 2, 1, 2);
    // The driver and club lists get three parts of the height, the report list one.
    grid->setRowStretch(1, 3);
    grid->setRowStretch(2, 1);
}

void TForm22::buildMenus() {
    const auto item = [this](QMenu* menu, const QString& caption, const QKeySequence& key, auto handler) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(key);
        // The member pointer is captured by value, so each action calls its own handler on this
        // form.
        ui::on(action, &QAction::triggered, this, [this, handler](bool) { (this->*handler)(); });
        return action;
    };
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("Datei"));
    item(fileMenu, QStringLiteral("beenden"), {}, &TForm22::beenden1Click)->setObjectName(QStringLiteral("beenden1"));
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    item(editMenu, QStringLiteral("Fahrer suchen"), QKeySequence(Qt::CTRL | Qt::Key_F), &TForm22::Button1Click);
    item(editMenu, QStringLiteral("Neuer Fahrer"), QKeySequence(Qt::CTRL | Qt::Key_N), &TForm22::neuerFahrer);
    item(editMenu, QStringLiteral("Fahrer Ändern"), QKeySequence(Qt::CTRL | Qt::Key_K), &TForm22::Button3Click);
    item(editMenu, QStringLiteral("Fahrer löschen"), QKeySequence(Qt::CTRL | Qt::Key_L), &TForm22::Button4Click);
    item(editMenu, QStringLiteral("Alle Fahrer löschen"), {}, &TForm22::AlleFahrerlschen1Click)
        ->setObjectName(QStringLiteral("AlleFahrerlschen1"));
    QMenu* settingsMenu = menuBar()->addMenu(QStringLiteral("Einstellungen"));
    SchnelleAufnahme1 = item(settingsMenu, QStringLiteral("Schnelle Aufnahme"), QKeySequence(Qt::Key_F5),
                             &TForm22::SchnelleAufnahme1Click);
    AlleDatenerfassen1 = item(settingsMenu, QStringLiteral("Alle Daten erfassen"), QKeySequence(Qt::Key_F6),
                              &TForm22::AlleDatenerfassen1Click);
    for (QAction* mode : {SchnelleAufnahme1, AlleDatenerfassen1}) mode->setCheckable(true);
    // Starts in full entry mode, which matches the address fields being tab stops after creation.
    AlleDatenerfassen1->setChecked(true);
}

void TForm22::bindHandlers() {
    for (ui::Edit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9})
        field->OnChange = [this] { Edit1Change(); };
    Edit1->OnExit = [this] { Edit1Exit(); };
    Edit2->OnEnter = [this] { Edit2Enter(); };
    Edit3->OnEnter = [this] { Edit3Enter(); };
    ComboBox1->OnKeyPress = [this](QChar& key) { ComboBox1KeyPress(key); };
    // A choice from the drop-down runs the same hit and miss actions as typing.
    ComboBox1->OnSelect = [this] { typeahead::itemChosen(*ComboBox1, clubSearch()); };
    ComboBox2->OnSelect = [this] { typeahead::itemChosen(*ComboBox2, surnameSearch()); };
    ComboBox3->OnSelect = [this] { typeahead::itemChosen(*ComboBox3, firstNameSearch()); };
    ComboBox2->OnEnter = [this] { ComboBox2Enter(); };
    ComboBox2->OnKeyPress = [this](QChar& key) { ComboBox2KeyPress(key); };
    ComboBox2->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ComboBox2KeyDown(key, shift); };
    ComboBox3->OnEnter = [this] { ComboBox3Enter(); };
    ComboBox3->OnKeyPress = [this](QChar& key) { ComboBox3KeyPress(key); };
    ComboBox3->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ComboBox3KeyDown(key, shift); };
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { neuerFahrer(); };
    Button3->OnClick = [this] { Button3Click(); };
    Button4->OnClick = [this] { Button4Click(); };
    Button5->OnClick = [this] { Button5Click(); };
    Button6->OnClick = [this] { Button6Click(); };
    ui::on(Timer1, &QTimer::timeout, this, [this](auto&&...) { Timer1Timer(); });
}

void TForm22::FormCreate() {
    // With an empty table aktPnmr keeps its earlier value.
    if (const std::optional<int> first = driverlists::firstDriverNumber(query())) aktPnmr = *first;
    // Reads only the rows for aktPnmr now; the full driver list is filled on the first show.
    showDriverAndClubs(DriverList::WhenShown);
    Timer1->start();
}

void TForm22::showEvent(QShowEvent* event) {
    // Runs only while a list is pending; fillDriverList clears the pending number, so later shows
    // leave the list alone.
    if (driverListPending) ui::guard([this] { fillDriverList(*driverListPending); });
    ui::Form::showEvent(event);
}

void TForm22::fillDriverList(int selectedPnmr) {
    driverListPending.reset();
    // Built without clubs and with club number 0, as only the driver lines and the index are used
    // here.
    const driverlists::View view = driverlists::buildView(driverlists::readDrivers(query()), {}, selectedPnmr, 0);
    // Added without clearing, as the list was already cleared when the fill was deferred.
    ListBox1->Items().addAll(view.driverLines);
    ListBox1->setItemIndex(view.driverIndex);
}

void TForm22::zeigeFahrerUndClubs() { showDriverAndClubs(DriverList::Now); }

void TForm22::showDriverAndClubs(DriverList driverList) {
    for (ui::ListBox* list : {ListBox1, ListBox2}) {
        list->setTabWidth(1);
        // Both lists hold tab-separated lines; Button4Click relies on the tabs to cut the name
        // part out of a line.
        list->setTabStops({5, 30});
        list->Items().clear();
    }
    // Waiting for the first showing, only the rows of the driver shown are read.
    const bool listNow = driverList == DriverList::Now;
    // Now reads every driver; WhenShown reads only the rows for aktPnmr.
    const driverlists::View view = driverlists::buildView(
        listNow ? driverlists::readDrivers(query()) : driverlists::readDriversNumbered(query(), aktPnmr),
        driverlists::readClubs(query()), aktPnmr, int(aktClnr));
    if (listNow) {
        driverListPending.reset();
        ListBox1->Items().addAll(view.driverLines);
    } else {
        // Remembers which driver to select when showEvent fills the list.
        driverListPending = aktPnmr;
    }
    // If aktPnmr matches no driver, the fields, aktClnr and Button3 keep their state.
    if (view.driver) {
        showDriverFields(*view.driver);
        aktClnr = view.aktClnr;
        // A driver that was just shown is in update mode with nothing to save yet.
        Button3->setEnabled(false);
        Button3->setCaption(changeCaption);
    }
    // Only when the list was filled here; a deferred list gets its index in fillDriverList.
    if (listNow) ListBox1->setItemIndex(view.driverIndex);
    ListBox2->Items().addAll(view.clubLines);
    ComboBox1->setLines(view.clubNames);
    if (view.club) {
        ComboBox1->setText(view.club->clubname);
        Label11->setCaption(QStringLiteral("ClNr: ") + QString::number(view.club->clubnummer));
    }
    ListBox2->setItemIndex(view.clubIndex);
}

void TForm22::showDriverFields(const driverlists::DriverRow& driver) {
    Label10->setCaption(QString::number(driver.pnmr));
    Edit1->setText(driver.sex);
    Edit2->setText(driver.name);
    Edit3->setText(driver.vorname);
    Edit4->setText(driver.strasse);
    Edit11->setText(driver.nat);
    Edit5->setText(driver.plz);
    Edit6->setText(driver.ort);
    Edit9->setText(driver.lizenz);
}

void TForm22::clearDriverFields() {
    Edit1->setText(QStringLiteral("m"));
    // Nationality and the number label are kept; sex goes back to the default "m".
    for (ui::Edit* field : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit9}) field->setText(QString());
    ComboBox1->setText(QString());
}

// The club list and the club field's items as the table holds them now:
// clubs may have been created or renamed since the last refresh.
void TForm22::fillClubList() {
    // No driver rows are read; only the club lines, names and index are used.
    const driverlists::View view = driverlists::buildView({}, driverlists::readClubs(query()), aktPnmr, int(aktClnr));
    ListBox2->Items().clear();
    ListBox2->Items().addAll(view.clubLines);
    ComboBox1->setLines(view.clubNames);
    ListBox2->setItemIndex(view.clubIndex);
}

void TForm22::FormActivate() {
    fillClubList();
    for (ui::ComboBox* search : {ComboBox2, ComboBox3}) {
        search->setText(QString());
        search->hide();
    }
    Label13->hide();
    Label14->hide();
    neuFahrerAngeboten = 0;
    // Set to 1 elsewhere to ask for a blank form waiting on a search; it is reset here so the next
    // activation does not blank the fields again.
    if (pub_fahrerdbmenue == 1) {
        clearDriverFields();
        // The blank fields belong to no driver: a save must not write them
        // over the driver shown before.
        Label10->setCaption(QString());
        Button3->setEnabled(false);
        Button3->setCaption(changeCaption);
        pub_fahrerdbmenue = 0;
        ui::setFocus(Button1);
        return;
    }
    // Non-zero after the first activation or after a club miss, so the operator comes back to the
    // licence field with the fields untouched.
    if (pub_fahrermodus != 0) {
        ui::setFocus(Edit9);
        return;
    }
    // The first activation in mode 0 shows the data and then starts a new driver.
    pub_fahrermodus = 1;
    zeigeFahrerUndClubs();
    neuerFahrer();
}

void TForm22::neuerFahrer() {
    clearDriverFields();
    Button3->setEnabled(true);
    Button3->setCaption(insertCaption);
    ui::setFocus(Edit2);
    // The next free number is shown as the number of the driver being entered.
    Label10->setCaption(QString::number(store::nextDriverNumber(query())));
}

void TForm22::takeNames(const QString& name, const QString& vorname, bool focusFirstName) {
    Edit2->setText(name);
    Edit3->setText(vorname);
    // Both callers pass false, so the focus goes to the surname with the caret at its end.
    ui::Edit* field = focusFirstName ? Edit3 : Edit2;
    ui::setFocus(field);
    putCaretAtEnd(*field);
}

// Takes the values as they stand at the moment of saving; nationality comes from Edit11.
store::DriverForm TForm22::driverForm() const {
    store::DriverForm form;
    form.numberLabel = Label10->Caption();
    form.aktClnr = aktClnr;
    form.sex = Edit1->Text();
    form.name = Edit2->Text();
    form.vorname = Edit3->Text();
    form.strasse = Edit4->Text();
    form.nat = Edit11->Text();
    form.plz = Edit5->Text();
    form.ort = Edit6->Text();
    form.lizenz = Edit9->Text();
    form.clubField = ComboBox1->Text();
    form.aktClubname = aktClubname;
    return form;
}

void TForm22::Button3Click() {
    const bool inserting = Button3->Caption() == insertCaption;
    // Without a number the update would land on driver 999 or on no row.
    if (!inserting && Label10->Caption().isEmpty()) {
        ui::dialogs().warning(
            QStringLiteral("Kein Fahrer gewählt! Bitte zuerst einen Fahrer suchen "
                           "oder mit STRG+N einen neuen Fahrer aufnehmen."));
        return;
    }
    // With no club to save, nothing is written and Button3 stays in its mode.
    const std::optional<driverlists::ClubRow> club = clubToSave(ComboBox1, query(), int(aktClnr));
    if (!club) return;
    // Set before driverForm so the form carries the club that was just chosen.
    aktClnr = club->clubnummer;
    aktClubname = club->clubname;
    const store::DriverForm form = driverForm();
    if (inserting)
        store::insertDriver(query(), form);
    else
        store::updateDriver(query(), form);
    // Taken from the saved form, so the refresh below shows the driver just written.
    aktPnmr = store::driverNumberOf(form);
    // After an insert the focus goes to "Neuer Fahrer", ready for the next entry.
    if (inserting) ui::setFocus(Button2);
    Button3->setCaption(changeCaption);
    Button3->setEnabled(false);
    // The participant window's driver list is reread so it includes this change.
    reopenParticipantLookup();
    zeigeFahrerUndClubs();
}

void TForm22::reopenParticipantLookup() {
    Form12->Query1.close();
    Form12->reopenDriverList();
}

void TForm22::Edit1Change() {
    Button3->setEnabled(true);
    // An edit also puts Button3 in the tab chain, so Enter can reach it.
    setTabStop(Button3, true);
}

void TForm22::Edit1Exit() {
    const QString sex = Edit1->Text();
    // The check is exact: "M", "" or "x" fail, get replaced by "w" and the focus returns to the
    // field.
    if (sex == QLatin1String("m") || sex == QLatin1String("w")) return;
    ui::dialogs().beep();
    Edit1->setText(QStringLiteral("w"));
    ui::dialogs().information(QStringLiteral("nur m oder w zulässig!"));
    ui::setFocus(Edit1);
}

void TForm22::Edit2Enter() { putCaretAtEnd(*Edit2); }

void TForm22::Edit3Enter() {
    putCaretAtEnd(*Edit3);
    // Hidden for good; nothing in this window shows the tip again.
    Label12->hide();
}

void TForm22::Button1Click() {
    for (QWidget* control : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(ComboBox2),
                             static_cast<QWidget*>(Label14), static_cast<QWidget*>(ComboBox3)})
        control->show();
    // Entering the surname box loads its items through ComboBox2Enter.
    ui::setFocus(ComboBox2);
}

void TForm22::ComboBox2Enter() { ComboBox2->setLines(driverlists::surnames(query())); }

typeahead::SearchActions TForm22::surnameSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int, const QString& completed) {
        // The surname completed by typeahead picks the driver; its first name is copied into the
        // first-name search.
        const std::optional<driverlists::DriverRow> driver = driverlists::locateDriver(query(), completed);
        if (!driver) return;
        aktPnmr = driver->pnmr;
        ComboBox3->setText(driver->vorname);
        zeigeFahrerUndClubs();
    };
    actions.onMiss = [this](const typeahead::KeyResult& miss) {
        ui::dialogs().beep();
        neuerFahrer();
        // Set after neuerFahrer so that the key guard sees that a new driver was already offered.
        neuFahrerAngeboten = 1;
        takeNames(miss.typed, QString(), false);
    };
    return actions;
}

void TForm22::ComboBox2KeyPress(QChar& key) {
    typeahead::SearchActions actions = surnameSearch();
    const bool guard = neuFahrerAngeboten != 0;
    // Points to a local, so it is valid only during this call; it is true after a surname miss or
    // Escape until FormActivate resets the flag.
    actions.guard = &guard;
    typeahead::suchfeldTaste(*ComboBox2, key, actions);
}

void TForm22::ComboBox2KeyDown(int& key, Qt::KeyboardModifiers) {
    // Escape counts as having been offered a new driver.
    if (key == Qt::Key_Escape) neuFahrerAngeboten = 1;
}

void TForm22::ComboBox3Enter() {
    // Only the first names under the surname typed in ComboBox2; the first one is preselected when
    // there are any.
    const QStringList names = driverlists::firstNames(query(), ComboBox2->Text());
    ComboBox3->setLines(names);
    if (!names.isEmpty()) ComboBox3->setItemIndex(0);
}

typeahead::SearchActions TForm22::firstNameSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int, const QString& completed) {
        const std::optional<driverlists::DriverRow> driver =
            driverlists::locateDriver(query(), ComboBox2->Text(), completed);
        if (!driver) return;
        aktPnmr = driver->pnmr;
        zeigeFahrerUndClubs();
    };
    actions.onMiss = [this](const typeahead::KeyResult& miss) {
        ui::dialogs().beep();
        const QString surname = ComboBox2->Text();
        neuerFahrer();
        // The surname search text becomes the surname and the typed text the first name of the new
        // driver; unlike a surname miss, the flag is not set.
        takeNames(surname, miss.typed, false);
    };
    return actions;
}

void TForm22::ComboBox3KeyPress(QChar& key) {
    typeahead::SearchActions actions = firstNameSearch();
    const bool guard = neuFahrerAngeboten != 0;
    actions.guard = &guard;
    typeahead::suchfeldTaste(*ComboBox3, key, actions);
}

void TForm22::ComboBox3KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) neuFahrerAngeboten = 1;
}

typeahead::SearchActions TForm22::clubSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int, const QString& completed) {
        const std::optional<driverlists::ClubRow> club = driverlists::locateClub(query(), completed);
        if (!club) return;
        aktClnr = club->clubnummer;
        aktClubname = club->clubname;
        // The box keeps the full club name, and the club can be saved now.
        typeahead::keepCompletion(*ComboBox1, club->clubname);
        Button3->setEnabled(true);
    };
    actions.onMiss = [this](const typeahead::KeyResult& miss) { showClubSearchMiss(miss.typed); };
    actions.onCleared = [this] { Button3->setEnabled(true); };
    return actions;
}

// No guard is passed, so club search keys are never blocked by the new-driver flag.
void TForm22::ComboBox1KeyPress(QChar& key) { typeahead::suchfeldTaste(*ComboBox1, key, clubSearch()); }

void TForm22::showClubSearchMiss(const QString& typed) {
    ui::dialogs().beep();
    // Makes the next activation return to the licence field with the fields as they are, after the
    // new-club form has been used.
    pub_fahrermodus = 1;
    Form12->Query1.close();
    Form20->showWithName(typed);
}

void TForm22::ListBox1Click() {
    // The driver number is read from the start of the selected line.
    aktPnmr = int(store::numberFromListLine(ListBox1->Items().text(ListBox1->ItemIndex())));
    zeigeFahrerUndClubs();
}

// The driver edit dialog is filled before it is shown: unfilled it would
// still hold the driver it showed last, and a save would change him.
void TForm22::ListBox1DblClick() {
    // Published before the dialog opens, as the number of the driver being edited.
    pub_pnmr = aktPnmr;
    const std::vector<participant::ClubRow> clubs = participant::clubsInNameOrder(query());
    const std::optional<participant::DriverEditData> driver = participant::driverWithClub(query(), aktPnmr);
    // A number that is no longer in the table gets a warning and no dialog.
    if (!driver) {
        ui::dialogs().warning(QStringLiteral("Fahrer Nr. %1 ist nicht in der Datenbank.").arg(aktPnmr));
        return;
    }
    Form27->zeigeFahrer(clubs, *driver, 0);
    Form27->Show();
}

void TForm22::Button4Click() {
    const QString line = ListBox1->Items().text(ListBox1->ItemIndex());
    const qint64 number = store::numberFromListLine(line);
    // The text after the second tab of the line goes into the question; the driver is refreshed
    // whether or not the driver was deleted.
    deleteDriverAsked(query(), int(number), line.section(QLatin1Char('\t'), 2));
    zeigeFahrerUndClubs();
}

void TForm22::AlleFahrerlschen1Click() {
    setColor(ui::clRed);
    struct ColourBack {
        TForm22* form;
        ~ColourBack() { form->setColor(ui::clBtnFace); }
    } colourBack{this};
    if (!ui::dialogs().yesNoDefaultNo(store::deleteAllDriversQuestion(), ui::MsgType::Warning)) return;
    // Checked only after the operator confirmed.
    if (refuseDeleteAllWhileEntered(query())) return;
    // The deletion goes through Form1's query and tables, so this window's lists are emptied by
    // hand and its own query is closed.
    store::deleteAllDriversAndClubs(*Form1->Query1, *Form1->Table1, *Form1->Table2);
    ListBox1->Items().clear();
    ListBox2->Items().clear();
    query().Close();
}

void TForm22::Button5Click() {
    ui::dialogs().information(QStringLiteral("Diese Funktion steht noch nicht zur Verfügung..."));
}

// The window is usually hidden when the clean-up runs after start: what it
// changed is also shown in a box, so no change goes unseen.
void TForm22::Button6Click() {
    const QStringList report = store::loescheDoppelteFahrer(query());
    // Appended to the report list, so the reports of earlier clean-ups stay.
    ListBox3->Items().addAll(report);
    zeigeFahrerUndClubs();
    if (!report.isEmpty())
        ui::dialogs().information(QStringLiteral("Die Fahrer-Datenbank wurde bereinigt:\n") +
                                  report.join(QLatin1Char('\n')));
}

void TForm22::Timer1Timer() {
    // Stopped before the clean-up, so it runs once.
    Timer1->stop();
    Button6Click();
}

void TForm22::setQuickEntry(bool on) {
    // Quick mode takes street, postcode and town out of the tab chain and colours the form aqua.
    for (ui::Edit* address : {Edit4, Edit5, Edit6}) setTabStop(address, !on);
    setColor(on ? ui::clAqua : ui::clBtnFace);
    SchnelleAufnahme1->setChecked(on);
    AlleDatenerfassen1->setChecked(!on);
}

// F5 toggles: if the street is a tab stop, full mode is on and quick mode is switched on,
// otherwise it is switched off.
void TForm22::SchnelleAufnahme1Click() { setQuickEntry(isTabStop(Edit4)); }

// F6 always returns to full entry.
void TForm22::AlleDatenerfassen1Click() { setQuickEntry(false); }

void TForm22::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Escape) neuFahrerAngeboten = 1;
}

void TForm22::beenden1Click() { Close(); }

void TForm22::FormClose() {
    // The names last shown become the participant window's search texts.
    Form12->ComboBox1->setText(Edit2->Text());
    Form12->ComboBox2->setText(Edit3->Text());
}
