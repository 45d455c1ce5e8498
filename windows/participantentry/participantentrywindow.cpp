/*
 * Drives the window that enters drivers as participants of the day. A driver is found by surname
 * and first-name type-ahead or by a click in the driver grid; Edit3 takes the class and Edit4 the
 * start number, and leaving Edit4 by the operator's word calls commit(), which stores the
 * participant. Query1 holds the driver list and its current row, which the grid mirrors row for
 * row; work() is a second query used for every lookup and write. driverToEnter_ holds the pnmr to
 * enter, 0 meaning nobody, and inExitHandler_ keeps the exit handlers from re-entering while their
 * message boxes move the focus.
 */
#include "windows/participantentry/participantentrywindow.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "entry/participant/drivereditdata.h"
#include "entry/participant/entrytexts.h"
#include "entry/participant/startnumbers.h"
#include "entry/typeahead/searchfield.h"
#include "platform/dbase/database.h"
#include "platform/ui/connect.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/objectnames.h"
#include "windows/driverdatabase/driverdatabasewindow.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <algorithm>

namespace {

// Key filter of the class and start-number fields: digits and backspace pass.
bool isDigitOrBackspace(QChar key) {
    return (key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('\b');
}

// Cells are read-only, so a click or double click selects a driver instead of starting an edit.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

}  // namespace

TForm12::TForm12(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    bindHandlers();
    // Every activation puts the window at left 63, top 63.
    setFixedPlace(QPoint(63, 63));
    QB_NAME_OBJECTS(Panel1, ComboBox1, ComboBox2, Edit3, Edit4, Label20, Label22, Panel2, Label1, Label2, Label3,
                    Label4, Label5, Label6, Label7, Label8, Image2, Label17, Label21, Panel11, DBGrid1, PANX, Label11,
                    StringGrid1, ListBox1, BitBtn1, Button1, Button4, Panel4, Button2, PopupMenu1);
    runFormCreate();
}

TForm12::~TForm12() = default;

void TForm12::buildLayout() {
    setCaption(QStringLiteral("Teilnehmer zur Tageswertung erfassen..."));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
    auto* grid = new QGridLayout(client());
    buildSearchPanel();
    // The detail panel and the lists live in the lower part: it exists
    // before them.
    lowerPart_ = new QWidget(client());
    // Ignored policy: the grid gives row 1 all spare room without taking size hints from the
    // hand-placed children.
    lowerPart_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    buildDetailPanel();
    buildClassChooser();
    buildClassList();
    DBGrid1 = new QTableWidget(0, 6, lowerPart_);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("clubname"),
                                        QStringLiteral("lizenz"), QStringLiteral("clnr"), QStringLiteral("pnmr")});
    // Each column at least as wide as its heading.
    const int widths[] = {77, 70, 110, 45, 30, 33};
    // Each width is the larger of the listed value and the heading text plus 12 px; a heading
    // measuring 64 px in the 70 px column gets 76.
    const QFontMetrics heading(DBGrid1->horizontalHeader()->font());
    for (int c = 0; c < 6; ++c)
        DBGrid1->setColumnWidth(
            c, std::max(widths[c], heading.horizontalAdvance(DBGrid1->horizontalHeaderItem(c)->text()) + 12));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    // Click focus keeps the grid out of the Tab chain, so Tab cycles only through the four fields
    // ordered below.
    DBGrid1->setFocusPolicy(Qt::ClickFocus);
    // The lower part is placed by hand: its panels follow the window height
    // (layoutLowerPart).
    grid->addWidget(Panel1, 0, 0);
    grid->addWidget(chooser_, 0, 1);
    grid->addWidget(classBox_, 0, 2);
    grid->addWidget(lowerPart_, 1, 0, 1, 3);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(0, 1);
    QWidget::setTabOrder(ComboBox1, ComboBox2);
    QWidget::setTabOrder(ComboBox2, Edit3);
    QWidget::setTabOrder(Edit3, Edit4);
    QWidget::setTabOrder(Edit4, ComboBox1);
    buildMenus();
    resize(1250, 700);
}

void TForm12::buildMenus() {
    menuBar()->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Form schließen"));
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("Bearbeiten"));
    for (int klasse = 1; klasse <= 5; ++klasse) {
        QAction* action = editMenu->addAction(QStringLiteral("zeige Klasse %1").arg(klasse));
        // Class 1 gets F1 up to class 5 with F5 (Key_F1 + klasse - 1); class 6 can only be chosen
        // on its panel.
        action->setShortcut(QKeySequence(Qt::Key_F1 + klasse - 1));
        ui::on(action, &QAction::triggered, this, [this, klasse](bool) {
            // pub_klasse is the window's class: activation writes it back into Edit3, and commit
            // enters with it.
            pub_klasse = klasse;
            showClass(klasse);
        });
    }
}

// Leaving the window covers the driver shown; a message box of the entry
// (a refused number) leaves him in view.
bool TForm12::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate && !QApplication::activeModalWidget()) showPicture();
    return ui::Form::event(e);
}

void TForm12::showPicture() {
    // The cover takes the detail panel's width and the window height less 376, never below 0: at
    // height 700 it is 324 px high. raise puts it above the labels.
    Image2->setGeometry(0, 0, Panel2->width(), std::max(0, height() - 376));
    Image2->raise();
    Image2->show();
}

void TForm12::buildSearchPanel() {
    Panel1 = new ui::Panel(client());
    auto* grid = new QGridLayout(Panel1);
    ComboBox1 = new ui::ComboBox(Panel1);
    ComboBox2 = new ui::ComboBox(Panel1);
    Edit3 = new ui::Edit(Panel1);
    Edit4 = new ui::Edit(Panel1);
    // Shows the found driver's pnmr; 0 means nobody, and Edit3Exit reads the driver back from this
    // caption.
    Label20 = new ui::Label(QStringLiteral("0"), Panel1);
    Label22 = new ui::Label(Panel1);
    const QStringList captions = {QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("Klasse"),
                                  QStringLiteral("StartNr.")};
    // Captions and fields pair by index: caption in row 0, field in row 1 of the same column.
    const QList<QWidget*> fields = {ComboBox1, ComboBox2, Edit3, Edit4};
    for (int i = 0; i < fields.size(); ++i) {
        grid->addWidget(new ui::Label(captions[i], Panel1), 0, i);
        grid->addWidget(fields[i], 1, i);
    }
    grid->addWidget(Label22, 2, 0, 1, 3);
    grid->addWidget(Label20, 2, 3);
}

void TForm12::buildDetailPanel() {
    Panel2 = new ui::Panel(lowerPart_);
    auto* column = new QVBoxLayout(Panel2);
    for (ui::Label** label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8}) {
        *label = new ui::Label(QStringLiteral("-"), Panel2);
        column->addWidget(*label);
    }
    column->addStretch(1);
    // Only the six editable labels are bold; setzeDetailSchriftZurueck restores the same six.
    for (ui::Label* l : {Label1, Label2, Label3, Label4, Label5, Label6}) l->setBold(true);
    Image2 = new ui::Label(Panel2);
    Image2->setColor(ui::clBtnFace);
}

void TForm12::buildClassChooser() {
    // The class display: one large digit in a box captioned above and below.
    classBox_ = new ui::Panel(client());
    auto* box = new QVBoxLayout(classBox_);
    box->setSpacing(0);
    Label17 = new ui::Label(classBox_);
    QFont big = Label17->font();
    big.setPointSize(28);
    big.setBold(true);
    Label17->setFont(big);
    for (ui::Label* label : {new ui::Label(QStringLiteral("Sie bearbeiten "), classBox_), Label17,
                             new ui::Label(QStringLiteral("Klasse"), classBox_)}) {
        label->setAlignment(Qt::AlignCenter);
        box->addWidget(label);
    }
    // The chooser beside it: its six class panels stay in view, so that a
    // class is seen to be chosen here without searching with the mouse.
    chooser_ = new QWidget(client());
    auto* column = new QVBoxLayout(chooser_);
    column->setContentsMargins(0, 0, 0, 0);
    Label21 = new ui::Label(QStringLiteral("Klasse wählen"), chooser_);
    Label21->setBold(true);
    Panel11 = new ui::Panel(chooser_);
    column->addWidget(Label21);
    column->addWidget(Panel11);
    auto* panels = new QGridLayout(Panel11);
    panels->setContentsMargins(2, 2, 2, 2);
    panels->setSpacing(4);
    for (int klasse = 1; klasse <= 6; ++klasse) {
        auto* panel = new ui::Panel(Panel11);
        panel->setCaption(QStringLiteral("Klasse %1").arg(klasse));
        panel->setMinimumSize(panel->fontMetrics().horizontalAdvance(panel->Caption()) + 16, 24);
        // Three panels to a row: class 4 lands in row 1, column 0.
        panels->addWidget(panel, (klasse - 1) / 3, (klasse - 1) % 3);
        // classPanels[i] is class i + 1, which bindHandlers relies on for the click handlers.
        classPanels << panel;
    }
}

void TForm12::bindHandlers() {
    ComboBox1->OnKeyPress = [this](QChar& key) { ComboBox1KeyPress(key); };
    ComboBox1->OnSelect = [this] { typeahead::itemChosen(*ComboBox1, surnameSearch()); };
    ComboBox2->OnEnter = [this] { ComboBox2Enter(); };
    ComboBox2->OnKeyPress = [this](QChar& key) { ComboBox2KeyPress(key); };
    ComboBox2->OnSelect = [this] { typeahead::itemChosen(*ComboBox2, firstNameSearch()); };
    Edit3->OnEnter = [this] { Edit3Enter(); };
    Edit3->OnExit = [this] { Edit3Exit(); };
    Edit3->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { Edit3KeyDown(key, shift); };
    Edit3->OnKeyPress = [this](QChar& key) { Edit3KeyPress(key); };
    Edit4->OnEnter = [this] { Edit4Enter(); };
    Edit4->OnExit = [this] { Edit4Exit(); };
    Edit4->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { Edit4KeyDown(key, shift); };
    Edit4->OnKeyPress = [this](QChar& key) { Edit4KeyPress(key); };
    ui::on(DBGrid1, &QTableWidget::cellClicked, this, [this](int, int) { DBGrid1CellClick(); });
    ui::on(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int) { DBGrid1DblClick(); });
    Label21->OnMouseMove = [this](const QPoint&) { Label21MouseMove(); };
    Label17->OnMouseMove = [this](const QPoint&) { unsetCursor(); };
    classBox_->OnMouseMove = [this](const QPoint&) { unsetCursor(); };
    for (int i = 0; i < classPanels.size(); ++i) {
        ui::Panel* panel = classPanels[i];
        // Hovering a panel paints it yellow and all the others in the face colour, so exactly one
        // is marked.
        panel->OnMouseMove = [this, panel](const QPoint&) {
            for (ui::Panel* p : classPanels) p->setColor(p == panel ? ui::clYellow : ui::clBtnFace);
            unsetCursor();
        };
        panel->OnClick = [this, i] { classChosen(i + 1); };
    }
    const QList<ui::Label*> detail = {Label1, Label2, Label3, Label4, Label5, Label6};
    // Label1 to Label6 take the codes in order, Label6 taking 9; the code is handed to the edit
    // dialog.
    const int codes[] = {1, 2, 3, 4, 5, 9};
    for (int i = 0; i < detail.size(); ++i) {
        ui::Label* label = detail[i];
        label->OnMouseMove = [this, label](const QPoint&) {
            setCursor(Qt::PointingHandCursor);
            label->setUnderline(true);
        };
        label->OnClick = [this, code = codes[i]] { bearbeiteFahrerAusDetailanzeige(code); };
    }
    Panel2->OnMouseMove = [this](const QPoint&) { setzeDetailSchriftZurueck(); };
    Panel1->OnDblClick = [this] {
        // Without a current row pub_fanmr keeps its previous value.
        if (const participant::DriverRow* driver = Query1.current()) pub_fanmr = driver->pnmr;
        Form27->Show();
    };
}

dbase::TQuery& TForm12::work() {
    // Created on first use on the main window's database and kept for the window's life.
    if (!Query2) Query2 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    return *Query2;
}

void TForm12::FormActivate() {
    showPicture();
    // Cleared on activation so the surname type-ahead runs without the Esc guard again.
    escGedrueckt = 0;
    reopenDriverList();
    Edit3->setText(QString::number(pub_klasse));
    // Through setStartNumberText, so this 0 does not count as typed by the operator.
    setStartNumberText(QStringLiteral("0"));
    ui::setFocus(ComboBox1);
    // Reloaded on each activation, so drivers created since the last one are offered.
    surnames_ = participant::surnames(work());
    ComboBox1->setLines(surnames_);
    showClass(pub_klasse);
}

// The names are emptied, and with them the driver found for them: the next
// opening starts with nobody.
void TForm12::FormClose() {
    Query1.close();
    ComboBox1->setText(QString());
    ComboBox2->setText(QString());
    forgetDriver();
    leereDetailanzeige();
}

void TForm12::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Escape) return;
    // Any Esc sets the guard for the surname type-ahead. Only from the surname field does it
    // return the focus to the main window's field, text selected, and refresh that window's list.
    escGedrueckt = 1;
    if (QApplication::focusWidget() != ComboBox1) return;
    ui::setFocus(Form1->Edit1);
    Form1->Edit1->SelectAll();
    Form1->lb2result();
}

void TForm12::reopenDriverList() {
    // The grid is rebuilt from Query1's rows, so grid row r is query row r, which the grid
    // handlers use with moveTo.
    Query1.open(work());
    fillDriverList();
}

void TForm12::fillDriverList() {
    const std::vector<participant::DriverRow>& rows = Query1.rows();
    DBGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const participant::DriverRow& d = rows[size_t(r)];
        const QStringList texts = {
            d.name, d.vorname, d.clubname, d.lizenz, QString::number(d.clnr), QString::number(d.pnmr)};
        for (int c = 0; c < texts.size(); ++c) DBGrid1->setItem(r, c, cell(texts[c]));
    }
}

// Surname: type-ahead over the surnames; a hit takes the first driver with
// that surname, a miss offers to create the driver.
typeahead::SearchActions TForm12::surnameSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int, const QString& completed) {
        // The completion names no driver in the list: the shown number is forgotten.
        if (!Query1.locateName(completed)) return forgetDriver();
        const participant::DriverRow& driver = *Query1.current();
        // The stored spelling of the surname replaces what was typed; the first name of the first
        // driver with that surname is filled in.
        typeahead::keepCompletion(*ComboBox1, driver.name);
        Label20->setCaption(QString::number(driver.pnmr));
        ComboBox2->setText(driver.vorname);
    };
    actions.onMiss = [this](const typeahead::KeyResult& result) {
        ui::dialogs().beep();
        showDriverDatabase();
        Form22->takeNames(result.typed, QString(), false);
    };
    actions.onCleared = [this] { forgetDriver(); };
    return actions;
}

void TForm12::ComboBox1KeyPress(QChar& key) {
    typeahead::SearchActions actions = surnameSearch();
    // The guard lives only during this call; after Esc it tells the type-ahead that Esc was
    // pressed.
    const bool guard = escGedrueckt != 0;
    actions.guard = &guard;
    typeahead::suchfeldTaste(*ComboBox1, key, actions);
}

// The number shown belongs to no name now.
void TForm12::forgetDriver() {
    Label20->setCaption(QStringLiteral("0"));
    // With 0 here commit enters nobody.
    driverToEnter_ = 0;
}

void TForm12::ComboBox2Enter() {
    // Loaded when the field is entered, for the surname then in the first field.
    firstNames_ = participant::firstNames(work(), ComboBox1->Text());
    ComboBox2->setLines(firstNames_);
}

typeahead::SearchActions TForm12::firstNameSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int, const QString& completed) {
        // The current row's pnmr is shown first; an exact surname and first-name match then
        // replaces it.
        if (const participant::DriverRow* driver = Query1.current()) Label20->setCaption(QString::number(driver->pnmr));
        if (Query1.locateName(ComboBox1->Text(), completed))
            Label20->setCaption(QString::number(Query1.current()->pnmr));
        else
            showDriverDatabase();
    };
    actions.onMiss = [this](const typeahead::KeyResult& result) {
        ui::dialogs().beep();
        showDriverDatabase();
        Form22->takeNames(ComboBox1->Text(), result.typed, true);
    };
    actions.onCleared = [this] { forgetDriver(); };
    return actions;
}

void TForm12::ComboBox2KeyPress(QChar& key) { typeahead::suchfeldTaste(*ComboBox2, key, firstNameSearch()); }

void TForm12::Edit3Enter() {
    // Entering the class field warns when training has begun in the class the field holds.
    warneTrainingBegonnen();
    reopenDriverList();
    driverToEnter_ = 0;
    // Both reset so each pass through the class field decides afresh who is entered and asked
    // about.
    askedAbout_ = 0;
    // Without a surname nobody was chosen (an empty text would find the
    // first driver of the list).
    if (ComboBox1->Text().trimmed().isEmpty()) return forgetDriver();
    if (!Query1.locateName(ComboBox1->Text(), ComboBox2->Text())) {
        showDriverDatabase();
        return;
    }
    const participant::DriverRow& driver = *Query1.current();
    // The cover hides once a driver is shown.
    Image2->hide();
    showDriver(driver);
    driverToEnter_ = driver.pnmr;
    ComboBox1->setText(driver.name);
    ComboBox2->setText(driver.vorname);
    // The prefixed texts replace what showDriver just wrote into Label6 to Label8.
    Label6->setCaption(QStringLiteral("Lizenz: ") + driver.lizenz);
    Label7->setCaption(QStringLiteral("interne Nr.: ") + QString::number(driver.pnmr));
    Label8->setCaption(QStringLiteral("Club-Nr.:   ") + QString::number(driver.clnr));
}

void TForm12::showDriver(const participant::DriverRow& driver) {
    // Label20 is written too, so Edit3Exit asks about this driver.
    Label20->setCaption(QString::number(driver.pnmr));
    Label1->setCaption(driver.name);
    Label2->setCaption(driver.vorname);
    Label3->setCaption(driver.strasse);
    Label4->setCaption(driver.ort);
    Label5->setCaption(driver.clubname);
    Label22->setCaption(driver.clubname);
    Label6->setCaption(driver.lizenz);
    Label7->setCaption(QString::number(driver.pnmr));
    Label8->setCaption(QString::number(driver.clnr));
}

void TForm12::Edit3Exit() {
    const std::optional<int> klasse = participant::classFromField(Edit3->Text());
    // A class the field cannot yield is refused and the field reset.
    if (!klasse) return refuseClass();
    pub_klasse = *klasse;
    // Set while a message box of an exit handler is open; the focus changes it causes would
    // otherwise run this check again.
    if (inExitHandler_) return;
    const int pnmr = Label20->Caption().toInt();
    // Asked once per driver: askedAbout_ is reset to 0 by Edit3Enter and a grid click. With nobody
    // chosen Label20 shows 0, which equals the reset 0, so nothing is looked up.
    if (pnmr == askedAbout_) return;
    const std::optional<int> startnr = participant::enteredStartNumber(work(), pnmr);
    // No start number yet today for this driver: nothing to ask.
    if (!startnr) return;
    // Cleared again on every return path when the rollback goes out of scope.
    const QScopedValueRollback busy(inExitHandler_, true);
    askedAbout_ = pnmr;
    // Whatever the answer, this driver is not entered a second time.
    driverToEnter_ = 0;
    const QString text =
        participant::alreadyEnteredText(ComboBox2->Text(), ComboBox1->Text(), Label5->Caption(), *startnr);
    // Yes: a different driver of the same name is to be recorded.
    if (ui::dialogs().yesCancel(text)) {
        const QString name = ComboBox1->Text();
        const QString vorname = ComboBox2->Text();
        showDriverDatabase();
        Form22->neuerFahrer();
        Form22->takeNames(name, vorname, true);
        return;
    }
    // Cancel: back to the surname field, and the list display is refreshed.
    ui::setFocus(ComboBox1);
    lbaresult(pub_klasse, QStringLiteral("startnr"));
}

// A class no list shows would hide the participant while his start number
// stays taken, and would become the main window's class too: the field
// shows the current class again for the operator to correct.
void TForm12::refuseClass() {
    const QString typed = Edit3->Text();
    // The current class is restored before the warning, so the field never keeps the refused text.
    Edit3->setText(QString::number(pub_klasse));
    if (inExitHandler_) return;
    const QScopedValueRollback busy(inExitHandler_, true);
    ui::dialogs().warning(participant::noSuchClassText(typed));
    ui::setFocus(Edit3);
    Edit3->SelectAll();
}

void TForm12::Edit3KeyDown(int& key, Qt::KeyboardModifiers) {
    // Return here proposes the class's next start number before the focus moves on to Edit4.
    if (key == Qt::Key_Return) schlageStartnummerVor();
}

void TForm12::Edit3KeyPress(QChar& key) {
    // QChar(0) swallows the key.
    if (!isDigitOrBackspace(key)) key = QChar(0);
}

void TForm12::Edit4Enter() {
    // Reset on each visit, so only a key pressed in this visit counts.
    startNumberTakenByKey_ = false;
    warneTrainingBegonnen();
}

// Enter or Tab forward takes the number shown, whoever wrote it.
void TForm12::Edit4KeyDown(int& key, Qt::KeyboardModifiers shift) {
    if ((key == Qt::Key_Return || key == Qt::Key_Tab) && !(shift & Qt::ShiftModifier)) startNumberTakenByKey_ = true;
}

void TForm12::Edit4KeyPress(QChar& key) {
    // Enter passes unfiltered and without a message.
    if (key == QLatin1Char('\r')) return;
    if (isDigitOrBackspace(key)) {
        startNumberTyped_ = true;
        return;
    }
    key = QChar(0);
    ui::dialogs().information(participant::digitsOnlyText());
}

void TForm12::setStartNumberText(const QString& number) {
    Edit4->setText(number);
    // Any text the program writes here is not the operator's.
    startNumberTyped_ = false;
}

bool TForm12::focusGoesTo(QWidget* target) const { return QApplication::focusWidget() == target; }

void TForm12::Edit4Exit() {
    if (inExitHandler_) return;
    // The operator's word: his own number typed, or the number shown taken
    // by Enter or Tab. A number the program proposed is not entered when
    // the focus merely leaves it (a click elsewhere).
    const bool given = startNumberTakenByKey_ || (startNumberTyped_ && !Edit4->Text().isEmpty());
    // Example: a number proposed by Return in the class field and then a click in the grid gives
    // no word, so nothing is entered; the same number typed in, or taken by Enter, is.
    startNumberTakenByKey_ = false;
    // An empty field gets the next free number, selected, and pub_startnr becomes 0.
    if (Edit4->Text().isEmpty()) {
        setStartNumberText(naechsteStartnummer());
        Edit4->SelectAll();
        pub_startnr = 0;
    } else {
        pub_startnr = participant::numberFromField(Edit4->Text());
    }
    // Going back to the class field never enters.
    if (focusGoesTo(Edit3) || !given) return;
    const QScopedValueRollback busy(inExitHandler_, true);
    commit();
}

void TForm12::commit() {
    if (driverToEnter_ == 0) return;
    const int startnr = participant::numberFromField(Edit4->Text());
    if (startnr == 0) {
        // Refused: the 0 is his no longer; it takes his word again.
        startNumberTyped_ = false;
        ui::dialogs().information(participant::startNumberZeroText());
        ui::setFocus(Edit4);
        Edit4->SelectAll();
        return;
    }
    if (participant::startNumberTaken(work(), startnr)) {
        // pub_startnr still holds the refused number set by Edit4Exit, which the message shows;
        // the field gets a fresh proposal.
        setStartNumberText(naechsteStartnummer());
        ui::dialogs().information(participant::startNumberTakenText(pub_startnr));
        ui::setFocus(Edit4);
        return;
    }
    // Class 0 or a class above 6 would hide the participant from every list
    // while his start number stays taken.
    if (pub_klasse < 1 || pub_klasse > 6) {
        ui::dialogs().warning(participant::noSuchClassText(QString::number(pub_klasse)));
        ui::setFocus(Edit3);
        return;
    }
    const participant::DriverRow* driver = Query1.current();
    try {
        // A club number of 0 is entered when no current row exists.
        participant::enterParticipant(work(), {driverToEnter_, startnr, pub_klasse, driver ? driver->clnr : 0});
    } catch (const dbase::EDatabaseError& e) {
        // Nothing was stored (another program holds the table, the disk is
        // full): the entry stays as typed, and Enter tries again.
        ui::zeigeFehler(e.message());
        ui::setFocus(Edit4);
        Edit4->SelectAll();
        return;
    }
    // Cleared so a later leaving of the field does not enter him again.
    driverToEnter_ = 0;
    lbaresult(pub_klasse, QStringLiteral("startnr"));
    work().Close();
    leereDetailanzeige();
}

// Taken from the main window's query, unlike the per-class proposal, which comes from work().
QString TForm12::naechsteStartnummer() { return participant::naechsteStartnummer(*Form1->Query1); }

void TForm12::schlageStartnummerVor() {
    setStartNumberText(participant::proposedClassStartNumber(work(), pub_klasse));
    Edit4->SelectAll();
}

void TForm12::warneTrainingBegonnen() {
    const std::optional<int> klasse = participant::classFromField(Edit3->Text());
    if (!klasse) return;
    const int count = participant::trainingStartedCount(work(), *klasse);
    if (count > 0) ui::dialogs().information(participant::trainingStartedText(count, *klasse));
}

void TForm12::leereDetailanzeige() {
    // Label22 is cleared too; Label20 keeps its number.
    for (ui::Label* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label22})
        l->setCaption(QStringLiteral("-"));
}

void TForm12::setzeDetailSchriftZurueck() {
    for (ui::Label* l : {Label1, Label2, Label3, Label4, Label5, Label6}) {
        l->setBold(true);
        l->setUnderline(false);
    }
    unsetCursor();
}

void TForm12::Label21MouseMove() {
    setCursor(Qt::PointingHandCursor);
    for (ui::Panel* p : classPanels) p->setColor(ui::clBtnFace);
    // Hovering the caption resets every panel's colour and shows the panel group.
    Panel11->show();
}

void TForm12::classChosen(int klasse) {
    pub_klasse = klasse;
    showClass(klasse);
    // The highlight from hovering is removed once a class is chosen.
    for (ui::Panel* p : classPanels) p->setColor(ui::clBtnFace);
    unsetCursor();
}

void TForm12::showClass(int klasse) { lbaresult(klasse, QStringLiteral("startnr")); }

void TForm12::DBGrid1CellClick() {
    // A row outside the query does nothing.
    if (!Query1.moveTo(DBGrid1->currentRow())) return;
    const participant::DriverRow& driver = *Query1.current();
    ComboBox1->setText(driver.name);
    ComboBox2->setText(driver.vorname);
    Image2->hide();
    showDriver(driver);
    // The driver is ready to enter and the focus goes straight to the start number, passing the
    // class field.
    driverToEnter_ = driver.pnmr;
    askedAbout_ = 0;
    ui::setFocus(Edit4);
    Edit4->SelectAll();
}

void TForm12::DBGrid1DblClick() {
    if (!Query1.moveTo(DBGrid1->currentRow())) return;
    const participant::DriverRow& driver = *Query1.current();
    ComboBox1->setText(driver.name);
    ComboBox2->setText(driver.vorname);
    // Only names and number are set; the lookup by name runs when Edit3 is entered.
    Label20->setCaption(QString::number(driver.pnmr));
    ui::setFocus(Edit3);
}

// The driver is not in the lookup: the driver database window creates him.
void TForm12::showDriverDatabase() {
    // Both queries are closed before the driver database window opens.
    pub_fahrermodus = 0;
    Query1.close();
    work().Close();
    Form22->Show();
}

void TForm12::bearbeiteFahrerZuStartnummer(int startnr) {
    editDriver(participant::driverOfStartNumber(work(), startnr), startnr);
}

void TForm12::editDriver(int pnmr, int startnr) {
    const std::vector<participant::ClubRow> clubs = participant::clubsInNameOrder(work());
    std::optional<participant::DriverEditData> driver;
    try {
        // A database error is logged, and the empty result then leads to the warning below.
        driver = participant::driverWithClub(work(), pnmr);
    } catch (const dbase::EDatabaseError&) {
        logs::logError(QStringLiteral("unit27 F003"));
    }
    // The dialog would still hold the previous driver, and saving it would
    // write his data over the wrong row.
    if (!driver) {
        ui::dialogs().warning(participant::driverMissingText(startnr));
        return;
    }
    showDriverInEditDialog(clubs, *driver, 1);
}

void TForm12::bearbeiteFahrerAusDetailanzeige(int fieldCode) {
    // The pnmr is read back from Label7's caption, which holds the prefixed or plain number.
    pub_pnmr = participant::driverNumberFromText(Label7->Caption()).toInt();
    unsetCursor();
    const std::vector<participant::ClubRow> clubs = participant::clubsInNameOrder(work());
    const std::optional<participant::DriverEditData> driver = participant::driverForDetailPanel(work(), pub_pnmr);
    if (!driver) {
        ui::dialogs().warning(participant::driverNumberMissingText(pub_pnmr));
        return;
    }
    showDriverInEditDialog(clubs, *driver, fieldCode);
}

void TForm12::showDriverInEditDialog(const std::vector<participant::ClubRow>& clubs,
                                     const participant::DriverEditData& driver, int fieldCode) {
    Form27->zeigeFahrer(clubs, driver, fieldCode);
}
