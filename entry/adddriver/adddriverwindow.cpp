/*
 * Adds a driver to the fahrer table, or finds, corrects and deletes one, and can enter him for the
 * day as a participant. Three queries on the main database share the work: Query1 holds the driver
 * rows, Query2 the clubs and Query3 the participant table. FormActivate opens the clubs and then,
 * depending on pub_fahrermodus, either lists every driver or appends a new driver row. The edits
 * mirror the current Query1 row through showDriverRow, and takeFieldsIntoRow writes typing back
 * into it. Button1 posts the row, may enter the driver for the day in mode 0, and then closes
 * Query1 and the window.
 */
#include "entry/adddriver/adddriverwindow.h"

#include "core/data/mainstate.h"
#include "core/forms/forms.h"
#include "core/mainwindow/mainwindow.h"
#include "entry/clubs/adddriver.h"
#include "entry/clubs/drivercorrection.h"
#include "entry/store/store.h"
#include "entry/participantentry/participantentrywindow.h"
#include "entry/drivercorrection/drivercorrectionwindow.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace {

// Field of fahrer behind each of DBEdit1..DBEdit9.
const char* const fieldNames[] = {"pnmr", "sex", "name", "vorname", "strasse", "plz", "ort", "club", "lizenz"};

// Builds a read-only list whose column count follows the headings. Click focus keeps it out of the
// keyboard path that Enter and Tab walk through the edits.
QTableWidget* grid(const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::ClickFocus);
    return table;
}

// A closed query, or one moved past its last row, has no current row. text() and takeFieldsIntoRow
// check this so they never read fields in either state.
bool hasRow(dbase::TQuery& query) { return query.Active() && !query.Eof(); }

// Lists the rows of an open query (none pending) and puts its cursor back on
// the first.
void fillGrid(QTableWidget& table, dbase::TQuery& query, const QStringList& fields) {
    // The table is cleared first, so a refill after a reopen replaces the old rows instead of
    // adding to them.
    table.setRowCount(0);
    for (query.First(); !query.Eof(); query.Next()) {
        const int row = table.rowCount();
        table.insertRow(row);
        for (int c = 0; c < fields.size(); ++c)
            table.setItem(row, c, new QTableWidgetItem(query.FieldByName(fields[c]).AsString()));
    }
    // The loop leaves the cursor at Eof, so it is moved back to the first row. This gives
    // showDriverRow a current row to show.
    query.First();
}

// Gives empty text when there is no row, so the edits are cleared instead of read from an
// exhausted query.
QString text(dbase::TQuery& query, const QString& field) {
    return hasRow(query) ? query.FieldByName(field).AsString() : QString();
}

// First row whose field begins with the text, ignoring case, as the club
// look-up of the driver windows finds it.
bool locatePartial(dbase::TQuery& query, const QString& field, const QString& value) {
    // On a match the cursor stays on that row, and the caller copies fields from it. With no match
    // the cursor is left at Eof.
    for (query.First(); !query.Eof(); query.Next())
        if (query.FieldByName(field).AsString().startsWith(value, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

// The three queries must exist before bindHandlers and runFormCreate, because the handlers reach
// them. All three use Form1's Database1.
TForm14::TForm14(QWidget* parent) : ui::Form(parent) {
    Query1 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    Query2 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    Query3 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    // The widgets are built first, because bindHandlers and the naming below refer to them.
    buildLayout();
    buildMenus();
    bindHandlers();
    QB_NAME_OBJECTS(DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10,
                    Edit3, Edit1, Edit2, Label11, Label12, Button1, Button3, DBGrid1, DBGrid2);
    runFormCreate();
}

TForm14::~TForm14() = default;

// The order matches fieldNames and the caption list, so index i means the same field in all three.
// Index 0 is pnmr.
QList<ui::Edit*> TForm14::driverFields() const {
    return {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9};
}

// The left columns hold the driver fields in rows 0–8, Startnr in row 9, the buttons in row 10 and
// the search fields in rows 11–12. The right column holds the club list in rows 0–7, the club name
// edit in row 8 and the driver list in rows 9–12.
void TForm14::buildLayout() {
    setCaption(QStringLiteral("Fahrer in Datenbank aufnehmen"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* layout = new QGridLayout(client());
    const char* const captions[] = {"Nr.", "m/w", "Name", "Vorname", "Strasse", "PLZ", "Ort", "Club", "Lizenz"};
    QList<ui::Edit*> edits;
    for (ui::Edit** edit : {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5, &DBEdit6, &DBEdit7, &DBEdit8, &DBEdit9}) {
        *edit = new ui::Edit(client());
        edits << *edit;
    }
    for (int i = 0; i < edits.size(); ++i) {
        layout->addWidget(new ui::Label(QString::fromUtf8(captions[i]), client()), i, 0);
        layout->addWidget(edits[i], i, 1);
        if (i > 0) setTabOrder(edits[i - 1], edits[i]);
    }
    // The driver number is set only by the program. takeFieldsIntoRow starts at index 1, so this
    // field is never written back.
    DBEdit1->setReadOnly(true);
    Edit3 = new ui::Edit(client());
    Button1 = new ui::Button(QStringLiteral("Aufnehmen"), client());
    Button3 = new ui::Button(QStringLiteral("Abbrechen"), client());
    Button3->hide();
    Button3->setEnabled(false);
    layout->addWidget(new ui::Label(QStringLiteral("Startnr."), client()), 9, 0);
    layout->addWidget(Edit3, 9, 1);
    layout->addWidget(Button1, 10, 0);
    layout->addWidget(Button3, 10, 1);
    setTabOrder(DBEdit9, Edit3);
    setTabOrder(Edit3, Button1);
    Label11 = new ui::Label(QStringLiteral("Name"), client());
    Label12 = new ui::Label(QStringLiteral("Vorname"), client());
    Edit1 = new ui::Edit(client());
    Edit2 = new ui::Edit(client());
    layout->addWidget(Label11, 11, 0);
    layout->addWidget(Edit1, 11, 1);
    layout->addWidget(Label12, 12, 0);
    layout->addWidget(Edit2, 12, 1);
    // The search fields stay hidden until "Fahrer suchen" shows them.
    showSearchFields(false);
    DBGrid1 = grid({QStringLiteral("clubnummer"), QStringLiteral("clubname")}, client());
    DBEdit10 = new ui::Edit(client());
    DBGrid2 = grid({QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("pnmr")}, client());
    layout->addWidget(DBGrid1, 0, 2, 8, 1);
    layout->addWidget(DBEdit10, 8, 2);
    layout->addWidget(DBGrid2, 9, 2, 4, 1);
    resize(680, 460);
}

void TForm14::buildMenus() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("Datei"));
    fileMenu->addAction(QStringLiteral("alle Fahrer löschen"));
    fileMenu->addAction(QStringLiteral("beenden"));
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Fahrer bearbeiten"));
    const struct {
        const char* caption;
        const char* name;
        Qt::Key key;
        void (TForm14::*handler)();
    } items[] = {{"Neuer Fahrer", "Fahrersuchen1", Qt::Key_N, &TForm14::Fahrersuchen1Click},
                 {"Fahrer suchen", "Fahrersuchen2", Qt::Key_F, &TForm14::Fahrersuchen2Click},
                 {"Fahrer berichtigen", "Fahrerkorrigieren1", Qt::Key_K, &TForm14::Fahrerkorrigieren1Click},
                 {"Fahrer löschen", "Fahrerlschen1", Qt::Key_D, &TForm14::Fahrerlschen1Click}};
    // Each entry calls its handler through a member pointer, with Ctrl plus its key as the
    // shortcut. For example, Ctrl+N runs Fahrersuchen1Click.
    for (const auto& item : items) {
        QAction* action = editMenu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(QKeySequence(Qt::CTRL | item.key));
        ui::on(action, &QAction::triggered, this, [this, handler = item.handler](bool) { (this->*handler)(); });
    }
}

void TForm14::bindHandlers() {
    // Every driver edit writes back on each change. showing_ stops showDriverRow's own setText
    // calls from writing the same values into the row.
    for (ui::Edit* edit : driverFields()) edit->OnChange = [this] { takeFieldsIntoRow(); };
    DBEdit8->OnEnter = [this] { DBEdit8Enter(); };
    DBEdit8->OnExit = [this] { DBEdit8Exit(); };
    DBEdit9->OnExit = [this] { DBEdit9Exit(); };
    DBEdit10->OnExit = [this] { DBEdit10Exit(); };
    Edit1->OnExit = [this] { Edit1Exit(); };
    Edit2->OnExit = [this] { Edit2Exit(); };
    Edit3->OnEnter = [this] { Edit3Enter(); };
    Edit3->OnExit = [this] { Edit3Exit(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button3->OnClick = [this] { Button3Click(); };
}

// The start number field starts from the main window's value. Mode 1 browses all drivers by name
// and first name; any other mode starts a new driver row.
void TForm14::FormActivate() {
    Edit3->setText(Form1->Edit1->Text());
    dbase::setSql(*Query2, QStringLiteral("select * from clubs order by clubname"));
    // The query is made live so the club handlers can append and edit club rows in place. The
    // later reopens keep this setting.
    Query2->RequestLive = true;
    Query2->Open();
    fillGrid(*DBGrid1, *Query2, {QStringLiteral("clubnummer"), QStringLiteral("clubname")});
    if (pub_fahrermodus == 1)
        openDrivers(QStringLiteral("select * from fahrer order by name, vorname"));
    else
        prepareNewDriver();
}

// Reopens Query1 with the given SQL and lists it in DBGrid2. fillGrid leaves the cursor on the
// first row, which showDriverRow then puts into the edits.
void TForm14::openDrivers(const QString& sql) {
    dbase::setSql(*Query1, sql);
    Query1->RequestLive = true;
    Query1->Open();
    fillGrid(*DBGrid2, *Query1, {QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("pnmr")});
    showDriverRow();
}

// A new row under the next number, with the names typed in the
// participant entry.
void TForm14::prepareNewDriver() {
    Button3->setEnabled(true);
    // The number is taken from Query1 before openDrivers replaces its SQL.
    const int number = store::nextDriverNumber(*Query1);
    openDrivers(QStringLiteral("select * from fahrer"));
    // The appended row stays current but unposted until Button1Click. Cancel in
    // deleteCurrentDriver or FormClose drops it.
    Query1->Append();
    Query1->FieldByName(QStringLiteral("pnmr")).setAsInteger(number);
    Query1->FieldByName(QStringLiteral("name")).setAsString(Form12->ComboBox1->Text());
    Query1->FieldByName(QStringLiteral("vorname")).setAsString(Form12->ComboBox2->Text());
    showDriverRow();
}

void TForm14::Fahrersuchen1Click() { prepareNewDriver(); }

void TForm14::showDriverRow() {
    // showing_ is raised while the edits are filled, so their OnChange handlers return at once.
    showing_ = true;
    const QList<ui::Edit*> edits = driverFields();
    for (int i = 0; i < edits.size(); ++i) edits[i]->setText(text(*Query1, QString::fromUtf8(fieldNames[i])));
    DBEdit10->setText(text(*Query2, QStringLiteral("clubname")));
    showing_ = false;
}

// Typing goes into the row at once, as into a data-bound field.
void TForm14::takeFieldsIntoRow() {
    // Nothing is written while the edits are being filled, or when there is no current driver row.
    if (showing_ || !hasRow(*Query1)) return;
    const QList<ui::Edit*> edits = driverFields();
    // Only fields whose text differs from the row are written. For example, typing in Ort changes
    // only the field ort.
    for (int i = 1; i < edits.size(); ++i) {
        const QString field = QString::fromUtf8(fieldNames[i]);
        if (edits[i]->Text() == text(*Query1, field)) continue;
        Query1->Edit();
        Query1->FieldByName(field).setAsString(edits[i]->Text());
    }
}

void TForm14::DBEdit8Enter() { clubTextOnEnter_ = DBEdit8->Text(); }

// The typed text picks the first club, in name order, whose name begins with it. If one is found,
// the driver takes its number, region and name. If not, the user can decline, which sends focus
// back to m/w. Otherwise a new club row is appended, and its name is typed in DBEdit10.
void TForm14::DBEdit8Exit() {
    const QString typed = DBEdit8->Text();
    dbase::setSql(*Query2, QStringLiteral("select * from clubs order by clubname"));
    Query2->Open();
    if (locatePartial(*Query2, QStringLiteral("clubname"), typed)) {
        ui::dialogs().information(adddriver::clubFoundText());
        Query1->Edit();
        // The driver's clnr, region and club fields take the found club's clubnummer, region and
        // clubname.
        for (const auto& [to, from] : {std::pair{"clnr", "clubnummer"}, {"region", "region"}, {"club", "clubname"}})
            Query1->FieldByName(QString::fromUtf8(to)).setValue(Query2->FieldByName(QString::fromUtf8(from)).Value());
        showDriverRow();
        return;
    }
    if (!ui::dialogs().yesNo(clubs::clubSearchFailedQuestion(typed))) {
        ui::setFocus(DBEdit2);
        return;
    }
    // The next club number is taken before the query is reopened in number order for the append.
    const int clubNumber = store::nextClubNumber(*Query2);
    dbase::setSql(*Query2, QStringLiteral("select * from clubs order by clubnummer"));
    Query2->Open();
    Query2->Append();
    Query2->FieldByName(QStringLiteral("clubnummer")).setAsInteger(clubNumber);
    setCaption(QString::number(clubNumber));
    DBEdit10->setText(QString());
    ui::setFocus(DBEdit10);
}

// The name typed for the current (or new) club row.
void TForm14::DBEdit10Exit() {
    // Writes to whichever club row is current: the one just appended, or the row whose name
    // showDriverRow put into DBEdit10. If there is no row, nothing is written.
    if (!hasRow(*Query2)) return;
    const QString name = DBEdit10->Text();
    DBEdit8->setText(name);
    Query2->Edit();
    Query2->FieldByName(QStringLiteral("clubname")).setAsString(name);
    Query2->Post();
    dbase::setSql(*Query2, QStringLiteral("select * from clubs order by clubname"));
    Query2->Open();
    fillGrid(*DBGrid1, *Query2, {QStringLiteral("clubnummer"), QStringLiteral("clubname")});
    // Focus goes back to the club edit, which now holds the new name. Leaving it again finds the
    // new club by that name.
    ui::setFocus(DBEdit8);
}

// After the last driver field, the driver list is shown and focus moves to the start number.
void TForm14::DBEdit9Exit() {
    DBGrid2->show();
    ui::setFocus(Edit3);
}

void TForm14::Edit3Enter() {
    // Proposes one more than the last start number in class pub_klasse, for example 17 after 16.
    // If there is none, it uses the current text plus one, so an empty field gives 1.
    Edit3->setText(QString::number(adddriver::proposedStartNumber(*Query3, pub_klasse, Edit3->Text().toInt())));
}

void TForm14::Edit3Exit() { ui::setFocus(Button1); }

void TForm14::Button1Click() {
    // The participant entry's first-name box takes the first name as typed here.
    Form12->ComboBox2->setText(DBEdit4->Text());
    Query1->Post();
    ui::setFocus(DBEdit2);
    showSearchFields(false);
    if (pub_fahrermodus == 0) {
        const QString question =
            adddriver::adoptQuestion(DBEdit4->Text(), DBEdit3->Text(), pub_klasse, Edit3->Text());
        if (ui::dialogs().yesNo(question)) {
            Form1->Edit1->setText(Edit3->Text());
            // mannum is the driver's club number. When clnr is empty, the current club row's
            // number is used instead, for example a club that was just appended.
            const dbase::TField clnr = Query1->FieldByName(QStringLiteral("clnr"));
            const int mannum = int(clnr.IsNull() && hasRow(*Query2)
                                       ? Query2->FieldByName(QStringLiteral("clubnummer")).AsInteger()
                                       : clnr.AsInteger());
            adddriver::appendParticipant(*Query3, int(Query1->FieldByName(QStringLiteral("pnmr")).AsInteger()),
                                         Edit3->Text().toInt(), pub_klasse, mannum);
            // The participant entry closes once the driver has been entered for the day. If the
            // user says no, focus goes back to its first-name box.
            Form12->Close();
        } else {
            ui::setFocus(Form12->ComboBox2);
        }
    }
    // Query1 is closed in every mode, and the window closes with it.
    Query1->Close();
    Close();
}

void TForm14::Button3Click() { deleteCurrentDriver(); }

void TForm14::Fahrerlschen1Click() {
    // The warning defaults to No, so pressing Enter alone deletes nothing.
    if (ui::dialogs().yesNoDefaultNo(adddriver::deleteDriverQuestion(), ui::MsgType::Warning)) deleteCurrentDriver();
}

// A driver entered for the day stays: his participant rows would lose him.
void TForm14::deleteCurrentDriver() {
    // The number is read before Cancel, which drops an unposted new row together with its number.
    const int pnmr = int(text(*Query1, QStringLiteral("pnmr")).toInt());
    Query1->Cancel();
    if (store::isDriverEntered(*Query3, pnmr))
        ui::dialogs().information(
            QStringLiteral("Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist"));
    else
        adddriver::deleteDriver(*Query1, pnmr);
    // The list is reopened by name whether the delete was refused or done.
    openDrivers(QStringLiteral("select * from fahrer order by name"));
}

void TForm14::showSearchFields(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Label11, Label12}) w->setVisible(on);
}

void TForm14::Fahrersuchen2Click() {
    showSearchFields(true);
    ui::setFocus(Edit1);
}

void TForm14::Edit1Exit() {
    // The list is reopened by name and searched for the typed name. If it is not found, the user
    // is asked whether to search again.
    openDrivers(QStringLiteral("select * from fahrer order by name"));
    if (!Query1->Locate(QStringLiteral("name"), Edit1->Text())) return driverNotFound(Edit1);
    showDriverRow();
    // Both search fields are filled from the found row, so Edit2Exit compares against that name.
    Edit1->setText(text(*Query1, QStringLiteral("name")));
    Edit2->setText(text(*Query1, QStringLiteral("vorname")));
}

void TForm14::Edit2Exit() {
    // Name and first name must both equal the search fields, case included. If no row matches, the
    // cursor goes back to the first row.
    for (Query1->First(); !Query1->Eof(); Query1->Next()) {
        if (text(*Query1, QStringLiteral("name")) == Edit1->Text() &&
            text(*Query1, QStringLiteral("vorname")) == Edit2->Text()) {
            showDriverRow();
            return;
        }
    }
    Query1->First();
    driverNotFound(Edit1);
}

// If the user answers yes, focus returns to the given field for a new search. If no, the search
// fields are hidden.
void TForm14::driverNotFound(ui::Edit* back) {
    if (ui::dialogs().yesNo(adddriver::searchAgainQuestion())) {
        ui::setFocus(back);
        return;
    }
    showSearchFields(false);
}

void TForm14::Fahrerkorrigieren1Click() {
    // The driver number is passed to the correction window through pub_fanmr. It must be set
    // before Show.
    pub_fanmr = text(*Query1, QStringLiteral("pnmr")).toInt();
    Form5->Show();
}

void TForm14::FormClose() {
    // Each active query's pending changes are cancelled before closing, so leaving without
    // "Aufnehmen" posts no driver row.
    for (dbase::TQuery* q : {Query1.get(), Query2.get(), Query3.get()}) {
        if (q->Active()) q->Cancel();
        q->Close();
    }
}
