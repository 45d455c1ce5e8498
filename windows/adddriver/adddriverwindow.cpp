/*
 * Runs the add-driver form over an AddDriverRows object opened on the main window's database. Nine
 * edits mirror the current fahrer row, index for index with fieldNames, DBEdit10 shows the current
 * club's name, and two display-only grids list clubs and drivers. Activation takes the start
 * number from the main window, loads the clubs, and then either opens the drivers for browsing or
 * appends a new driver row. Typing in the row edits writes into the row at once, and showDriverRow
 * sets showing_ so that its own filling of the edits is not written back. Focus-exit handlers
 * chain the entry: club lookup on DBEdit8, club naming on DBEdit10, start number on Edit3, and
 * then Button1 posts the row and closes.
 */
#include "windows/adddriver/adddriverwindow.h"

#include "core/data/mainstate.h"
#include "entry/clubs/adddriver.h"
#include "entry/clubs/drivercorrection.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/drivercorrection/drivercorrectionwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>

namespace {

// Field of fahrer behind each of DBEdit1..DBEdit9.
const char* const fieldNames[] = {"pnmr", "sex", "name", "vorname", "strasse", "plz", "ort", "club", "lizenz"};

// The grids are for display only: cells cannot be edited, row numbers are hidden, and focus comes
// only by click, so tabbing passes them by.
QTableWidget* grid(const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->setFocusPolicy(Qt::ClickFocus);
    return table;
}

// Lists the lines in the grid's columns.
void fillGrid(QTableWidget& table, const std::vector<QStringList>& lines) {
    // Clearing first makes every fill a full replacement; a line with fewer cells than headings
    // leaves the remaining cells empty.
    table.setRowCount(0);
    for (const QStringList& cells : lines) {
        const int row = table.rowCount();
        table.insertRow(row);
        for (int c = 0; c < cells.size(); ++c) table.setItem(row, c, new QTableWidgetItem(cells[c]));
    }
}

}  // namespace

TForm14::TForm14(QWidget* parent) : ui::Form(parent) {
    // Form1 must already exist when this form is built, since its Database1 is dereferenced here.
    rows_ = std::make_unique<adddriver::AddDriverRows>(*Form1->Database1);
    buildLayout();
    buildMenus();
    bindHandlers();
    QB_NAME_OBJECTS(DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10, Edit3,
                    Edit1, Edit2, Label11, Label12, Button1, Button3, DBGrid1, DBGrid2);
    runFormCreate();
}

TForm14::~TForm14() = default;

QList<ui::Edit*> TForm14::driverFields() const {
    // The order must match fieldNames index for index, because showDriverRow and takeFieldsIntoRow
    // pair them by position.
    return {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9};
}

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
        // The tab order runs DBEdit1..DBEdit9 as created, and the two setTabOrder calls below
        // continue it to Edit3 and then Button1.
        if (i > 0) setTabOrder(edits[i - 1], edits[i]);
    }
    // The number comes from the rows object; takeFieldsIntoRow starts at index 1, so pnmr is never
    // written from this edit.
    DBEdit1->setReadOnly(true);
    Edit3 = new ui::Edit(client());
    Button1 = new ui::Button(QStringLiteral("Aufnehmen"), client());
    Button3 = new ui::Button(QStringLiteral("Abbrechen"), client());
    // Button3 starts hidden and disabled; prepareNewDriver enables it when it appends a new row.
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
    // The search fields stay hidden until Fahrersuchen2Click shows them; Button1Click and
    // driverNotFound hide them again.
    showSearchFields(false);
    DBGrid1 = grid({QStringLiteral("clubnummer"), QStringLiteral("clubname")}, client());
    DBEdit10 = new ui::Edit(client());
    DBGrid2 = grid({QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("pnmr")}, client());
    // The right-hand column holds DBGrid1 over rows 0-7, DBEdit10 in row 8 and DBGrid2 over rows
    // 9-12.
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
    for (const auto& item : items) {
        QAction* action = editMenu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setShortcut(QKeySequence(Qt::CTRL | item.key));
        // Each action captures its own member pointer, so Ctrl+N, F, K and D each reach their own
        // handler; the checked flag is ignored.
        ui::on(action, &QAction::triggered, this, [this, handler = item.handler](bool) { (this->*handler)(); });
    }
}

void TForm14::bindHandlers() {
    // Only the nine row edits write into the row; DBEdit10 and Edit1..Edit3 are handled through
    // their exit handlers instead.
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

void TForm14::FormActivate() {
    // The main window's number is only a seed; Edit3Enter replaces it with the proposed start
    // number when the field gets focus.
    Edit3->setText(Form1->Edit1->Text());
    rows_->openClubs();
    fillClubGrid();
    // Mode 1 browses the existing drivers sorted by name and first name; any other value appends a
    // fresh row.
    if (pub_fahrermodus == 1)
        openDrivers(adddriver::DriverOrder::NameAndFirstName);
    else
        prepareNewDriver();
}

void TForm14::fillClubGrid() { fillGrid(*DBGrid1, rows_->clubLines()); }

void TForm14::openDrivers(adddriver::DriverOrder order) {
    rows_->openDrivers(order);
    fillGrid(*DBGrid2, rows_->driverLines());
    showDriverRow();
}

// A new row under the next number, with the names typed in the
// participant entry.
void TForm14::prepareNewDriver() {
    Button3->setEnabled(true);
    // The number is taken before the drivers are reopened unsorted, and the row is then appended
    // under it with the two names from the participant entry's combo boxes.
    const int number = rows_->nextDriverNumber();
    openDrivers(adddriver::DriverOrder::None);
    rows_->appendDriver(number, Form12->ComboBox1->Text(), Form12->ComboBox2->Text());
    showDriverRow();
}

void TForm14::Fahrersuchen1Click() { prepareNewDriver(); }

void TForm14::showDriverRow() {
    // While this is set, takeFieldsIntoRow returns at once. Without the guard, a half-updated set
    // of fields could be written back, for example DBEdit3 already holding the new name while
    // DBEdit4..DBEdit9 still show the previous driver.
    showing_ = true;
    const QList<ui::Edit*> edits = driverFields();
    for (int i = 0; i < edits.size(); ++i) edits[i]->setText(rows_->driverField(QString::fromUtf8(fieldNames[i])));
    DBEdit10->setText(rows_->clubField(QStringLiteral("clubname")));
    showing_ = false;
}

// Typing goes into the row at once, as into a data-bound field.
void TForm14::takeFieldsIntoRow() {
    // Without a current driver nothing is written; otherwise each change writes all eight editable
    // fields, not only the one that changed.
    if (showing_ || !rows_->hasDriver()) return;
    const QList<ui::Edit*> edits = driverFields();
    for (int i = 1; i < edits.size(); ++i) rows_->setDriverField(QString::fromUtf8(fieldNames[i]), edits[i]->Text());
}

void TForm14::DBEdit8Enter() { clubTextOnEnter_ = DBEdit8->Text(); }

void TForm14::DBEdit8Exit() {
    const QString typed = DBEdit8->Text();
    // Found: the club is taken into the row and shown. Not found: answering no returns focus to
    // DBEdit2, while yes appends a club row, shows its number in the caption and sends focus to
    // DBEdit10 for the name.
    if (rows_->locateClub(typed)) {
        ui::dialogs().information(adddriver::clubFoundText());
        rows_->takeFoundClub();
        showDriverRow();
        return;
    }
    if (!ui::dialogs().yesNo(clubs::clubSearchFailedQuestion(typed))) {
        ui::setFocus(DBEdit2);
        return;
    }
    const int clubNumber = rows_->appendClub();
    setCaption(QString::number(clubNumber));
    DBEdit10->setText(QString());
    ui::setFocus(DBEdit10);
}

// The name typed for the current (or new) club row.
void TForm14::DBEdit10Exit() {
    // Without a current club row, the typed name is dropped.
    if (!rows_->hasClub()) return;
    const QString name = DBEdit10->Text();
    // The club field takes the name and the grid is refilled; with focus back on DBEdit8, leaving
    // it again runs the club lookup once more with that name.
    DBEdit8->setText(name);
    rows_->nameClub(name);
    fillClubGrid();
    ui::setFocus(DBEdit8);
}

void TForm14::DBEdit9Exit() {
    DBGrid2->show();
    ui::setFocus(Edit3);
}

void TForm14::Edit3Enter() {
    // The proposal depends on the current class and the number in the field; text that is not a
    // number counts as 0.
    Edit3->setText(QString::number(rows_->proposedStartNumber(pub_klasse, Edit3->Text().toInt())));
}

void TForm14::Edit3Exit() { ui::setFocus(Button1); }

void TForm14::Button1Click() {
    // The first name is handed to the participant entry before posting. In mode 0, yes enters the
    // driver for the day with the start number and closes the participant entry, and no returns
    // focus there; in both modes the drivers are closed and the form closes.
    Form12->ComboBox2->setText(DBEdit4->Text());
    rows_->postDriver();
    ui::setFocus(DBEdit2);
    showSearchFields(false);
    if (pub_fahrermodus == 0) {
        const QString question = adddriver::adoptQuestion(DBEdit4->Text(), DBEdit3->Text(), pub_klasse, Edit3->Text());
        if (ui::dialogs().yesNo(question)) {
            Form1->Edit1->setText(Edit3->Text());
            rows_->enterForTheDay(Edit3->Text().toInt(), pub_klasse);
            Form12->Close();
        } else {
            ui::setFocus(Form12->ComboBox2);
        }
    }
    rows_->closeDrivers();
    Close();
}

void TForm14::Button3Click() { deleteCurrentDriver(); }

void TForm14::Fahrerlschen1Click() {
    if (ui::dialogs().yesNoDefaultNo(adddriver::deleteDriverQuestion(), ui::MsgType::Warning)) deleteCurrentDriver();
}

// A driver entered for the day stays: his participant rows would lose him.
void TForm14::deleteCurrentDriver() {
    // A refused delete only shows the notice; in both cases the list is reopened by name, so the
    // fields show wherever the cursor now is.
    if (rows_->deleteCurrentDriver() == store::DeleteOutcome::Refused)
        ui::dialogs().information(store::driverEnteredText());
    openDrivers(adddriver::DriverOrder::Name);
}

void TForm14::showSearchFields(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Label11, Label12}) w->setVisible(on);
}

void TForm14::Fahrersuchen2Click() {
    showSearchFields(true);
    ui::setFocus(Edit1);
}

void TForm14::Edit1Exit() {
    openDrivers(adddriver::DriverOrder::Name);
    // Not found: the user can retype in Edit1 or give up, which hides the search fields. Found:
    // both search fields take the stored spelling of the found driver.
    if (!rows_->locateDriver(Edit1->Text())) return driverNotFound(Edit1);
    showDriverRow();
    Edit1->setText(rows_->driverField(QStringLiteral("name")));
    Edit2->setText(rows_->driverField(QStringLiteral("vorname")));
}

void TForm14::Edit2Exit() {
    // This search uses both names and relies on Edit1Exit having already reopened the drivers
    // sorted by name.
    if (rows_->locateDriver(Edit1->Text(), Edit2->Text())) {
        showDriverRow();
        return;
    }
    driverNotFound(Edit1);
}

void TForm14::driverNotFound(ui::Edit* back) {
    if (ui::dialogs().yesNo(adddriver::searchAgainQuestion())) {
        ui::setFocus(back);
        return;
    }
    showSearchFields(false);
}

void TForm14::Fahrerkorrigieren1Click() {
    // The driver number is handed over through pub_fanmr before the correction window opens; an
    // empty field gives 0.
    pub_fanmr = rows_->driverField(QStringLiteral("pnmr")).toInt();
    Form5->Show();
}

void TForm14::FormClose() { rows_->close(); }
