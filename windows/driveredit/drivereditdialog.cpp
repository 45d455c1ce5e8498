/*
 * Edits one driver in a dialog that its opener fills through zeigeFahrer before it is shown. The
 * constructor builds a grid of captioned fields with a club list beside it, binds the handlers and
 * runs the form's create step. Any edit enables "Ändern", and that enabled state also marks
 * unsaved changes for Esc. The club field completes against every club name: a hit takes that
 * club's number, a miss opens the new-club dialog, and a double click on a club line takes that
 * club. Saving resolves the club, writes the driver through the main window's query, passes the
 * result to the main window and the entry window, refreshes the stored results and closes.
 */
#include "windows/driveredit/drivereditdialog.h"

#include "entry/driverlists/driverlists.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "entry/clubdialogs/clubdialogs.h"
#include "entry/typeahead/searchfield.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/drivereditnewclub/drivereditnewclubdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QGridLayout>
#include <QLineEdit>
#include <iterator>
#include <stdexcept>

namespace {

ui::Label* caption(const char* text, QWidget* parent) { return new ui::Label(QString::fromUtf8(text), parent); }

// Reads the club-number label as a 64-bit integer after trimming. A caption that is not a whole
// number, such as "12a", throws invalid_argument with a German message, so Button1Click stops
// before anything is saved.
qint64 clubNumberOf(const QString& label) {
    bool ok = false;
    const qint64 number = label.trimmed().toLongLong(&ok);
    if (!ok)
        throw std::invalid_argument(
            QStringLiteral("'%1' ist kein gültiger ganzzahliger Wert").arg(label).toStdString());
    return number;
}

}  // namespace

TForm27::TForm27(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    bindHandlers();
    QB_NAME_OBJECTS(Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9, ComboBox1, Label9, Label10, Button1,
                    Button2, ListBox1);
    runFormCreate();
}

void TForm27::buildLayout() {
    setCaption(QStringLiteral("Fahrerdaten ändern"));
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus);
    auto* grid = new QGridLayout(client());
    for (ui::Edit** edit : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit9})
        *edit = new ui::Edit(client());
    ComboBox1 = new ui::ComboBox(client());
    Label9 = new ui::Label(client());
    Label10 = new ui::Label(client());
    // Each row is a caption and one or two widgets. A lone widget spans columns 1 and 2, and a
    // pair takes one column each, so "Nat. / PLZ" puts Edit5 in column 1 and Edit6 in column 2.
    const std::pair<const char*, QList<QWidget*>> rows[] = {{"m/w", {Edit1}},
                                                            {"Name", {Edit2}},
                                                            {"Vorname", {Edit3}},
                                                            {"Strasse/Nr.", {Edit4}},
                                                            {"Nat. / PLZ", {Edit5, Edit6}},
                                                            {"Ort", {Edit7}},
                                                            {"Club", {ComboBox1}},
                                                            {"Lizenz", {Edit9}},
                                                            {"Fahrer-Nr. / Club-Nr.", {Label9, Label10}}};
    int row = 0;
    for (const auto& [text, widgets] : rows) {
        grid->addWidget(caption(text, client()), row, 0);
        for (int i = 0; i < widgets.size(); ++i)
            grid->addWidget(widgets[i], row, 1 + i, 1, widgets.size() == 1 ? 2 : 1);
        ++row;
    }
    Button1 = new ui::Button(QStringLiteral("Ändern"), client());
    Button2 = new ui::Button(QStringLiteral("Abbrechen (ESC)"), client());
    grid->addWidget(Button1, row, 1);
    grid->addWidget(Button2, row, 2);
    ListBox1 = new ui::ListBox(client());
    ListBox1->setMinimumWidth(220);
    // Click focus keeps the club list out of the tab and Enter chain, so the keyboard moves only
    // through the fields and buttons.
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    // With nine field rows, row is 9 here, so the list spans ten rows in column 3, the button row
    // included.
    grid->addWidget(ListBox1, 0, 3, row + 1, 1);
    // The tab order puts the club before the licence, unlike the member order Edit1 to Edit9.
    QWidget* order[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, ComboBox1, Edit9, Button1, Button2};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    Button1->setEnabled(false);
}

void TForm27::bindHandlers() {
    for (ui::Edit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9})
        edit->OnChange = [this] { Edit2Change(); };
    ComboBox1->OnKeyPress = [this](QChar& key) { ComboBox1KeyPress(key); };
    // Choosing from the drop-down runs the same hit and miss actions as typing does.
    ComboBox1->OnSelect = [this] { typeahead::itemChosen(*ComboBox1, clubSearch()); };
    ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
}

void TForm27::zeigeFahrer(const std::vector<participant::ClubRow>& clubs, const participant::DriverEditData& driver,
                          int fieldCode) {
    ListBox1->Items().clear();
    ListBox1->setTabWidth(1);
    // The tab stops line up the "\t<number>\t<name>" club lines into a number column and a name
    // column.
    ListBox1->setTabStops({5, 30});
    QStringList names;
    for (const participant::ClubRow& club : clubs) {
        fuegeClubZeileHinzu(club);
        names << club.clubname;
    }
    ComboBox1->setLines(names);
    const std::pair<ui::Edit*, const QString*> fields[] = {
        {Edit1, &driver.sex}, {Edit2, &driver.name}, {Edit3, &driver.vorname}, {Edit4, &driver.strasse},
        {Edit5, &driver.nat}, {Edit6, &driver.plz},  {Edit7, &driver.ort},     {Edit9, &driver.lizenz}};
    for (const auto& [edit, text] : fields) edit->setText(*text);
    ComboBox1->setText(driver.clubname);
    Label9->setCaption(QString::number(driver.pnmr));
    Label10->setCaption(QString::number(driver.clnr));
    // The loaded club is kept so that a later save and the main window know it even if the field
    // text changes.
    aktClnr = driver.clnr;
    aktClubname = driver.clubname;
    // Filling is no change of the operator's: Esc closes without a warning.
    Button1->setEnabled(false);
    Show();
    // The focus is set after Show so that it lands on a visible widget.
    focusField(fieldCode);
}

void TForm27::fuegeClubZeileHinzu(const participant::ClubRow& club) {
    ListBox1->Items().add(store::numberedListLine(club.clubnummer, club.clubname));
}

void TForm27::focusField(int fieldCode) {
    // Codes missing from this table, such as 0 or 6, match nothing and leave the focus where it
    // is. The matched field's text is selected so that typing replaces it.
    const std::pair<int, QWidget*> byCode[] = {{1, Edit2}, {2, Edit3},     {3, Edit4},
                                               {4, Edit7}, {5, ComboBox1}, {9, Edit9}};
    for (const auto& [code, widget] : byCode) {
        if (code != fieldCode) continue;
        ui::setFocus(widget);
        if (widget == ComboBox1)
            ComboBox1->SelectAll();
        else
            static_cast<ui::Edit*>(widget)->SelectAll();
    }
}

void TForm27::Edit2Change() { Button1->setEnabled(true); }

// A fresh set of actions is built on each call. Clearing the field counts as a change.
typeahead::SearchActions TForm27::clubSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int itemIndex, const QString& completed) { takeFoundClub(itemIndex, completed); };
    actions.onMiss = [this](const typeahead::KeyResult& result) { offerNewClub(result.typed); };
    actions.onCleared = [this] { Button1->setEnabled(true); };
    return actions;
}

void TForm27::ComboBox1KeyPress(QChar& key) { typeahead::suchfeldTaste(*ComboBox1, key, clubSearch()); }

void TForm27::takeFoundClub(int, const QString& completed) {
    // Looks the completed text up through the main window's query. Without a match, the field, the
    // number and the button all stay as they are.
    const std::optional<clubdialogs::FoundClub> club = clubdialogs::searchClub(*Form1->Query1, completed);
    if (!club) return;
    aktClnr = club->clubnummer;
    // The same text again would drop the completion the next key replaces.
    if (ComboBox1->Text() != club->clubname) ComboBox1->setText(club->clubname);
    Label10->setCaption(QString::number(club->clubnummer));
    Button1->setEnabled(true);
}

// The save button is enabled because the field now holds typed text. The new-club dialog takes the
// name, and on leaving its name field it writes the new number and name back into this dialog.
void TForm27::offerNewClub(const QString& typed) {
    ui::dialogs().beep();
    Button1->setEnabled(true);
    Form30->showWithName(typed);
}

void TForm27::ListBox1DblClick() {
    // The button is enabled before the line is parsed, so even a line that fails to parse counts
    // as a change.
    Button1->setEnabled(true);
    clubdialogs::LineClub club;
    try {
        club = clubdialogs::clubFromListLine(ListBox1->Items().text(ListBox1->ItemIndex()));
    } catch (const std::invalid_argument&) {
        logs::logError(QStringLiteral("Fehler 301a - lb1klick - Auslesen der Startnr aus Klassenanzeige"));
        return;
    }
    Label10->setCaption(QString::number(club.number));
    ComboBox1->setText(club.name);
}

// Gathers the field texts together with the resolved club number and name for the store's save.
store::DriverForm TForm27::editedDriver() const {
    store::DriverForm form;
    form.numberLabel = Label9->Caption();
    form.aktClnr = double(aktClnr);
    form.sex = Edit1->Text();
    form.name = Edit2->Text();
    form.vorname = Edit3->Text();
    form.strasse = Edit4->Text();
    form.nat = Edit5->Text();
    form.plz = Edit6->Text();
    form.ort = Edit7->Text();
    form.lizenz = Edit9->Text();
    form.clubField = ComboBox1->Text();
    form.aktClubname = aktClubname;
    return form;
}

// Resolves the field text against every club read through the query. On a miss, the warning and
// the refocus let the operator correct the field before anything is written.
std::optional<driverlists::ClubRow> clubToSave(ui::ComboBox* field, dbase::TQuery& query, int currentClnr) {
    std::optional<driverlists::ClubRow> club =
        driverlists::clubForSave(driverlists::readClubs(query), field->Text(), currentClnr);
    if (!club) {
        ui::dialogs().warning(driverlists::unknownClubText(field->Text()));
        ui::setFocus(field);
    }
    return club;
}

// A caption that is not a whole number throws here, before any save is attempted.
void TForm27::Button1Click() {
    const std::optional<driverlists::ClubRow> club =
        clubToSave(ComboBox1, *Form1->Query1, int(clubNumberOf(Label10->Caption())));
    if (!club) return;
    // The resolved club goes into the members and Label10 before editedDriver runs, so the saved
    // form carries it.
    aktClnr = club->clubnummer;
    aktClubname = club->clubname;
    Label10->setCaption(QString::number(aktClnr));
    const store::DriverForm form = editedDriver();
    // Closing after a failed update would lose the corrections and show
    // them as made.
    if (clubdialogs::saveEditedDriver(*Form1->Query1, form) == clubdialogs::SaveResult::DriverNotSaved) {
        ui::dialogs().information(QStringLiteral("keine korrektur"));
        return;
    }
    // Disabling marks the changes as saved, so a later Esc gives no warning.
    Button1->setEnabled(false);
    showInMainWindow(store::driverNumberOf(form));
    uebertrageFahrerAnErfassung();
    Form1->refreshStoredResults();
    Close();
}

// Only the participant the main window shows takes the corrections: the
// dialog also edits drivers from the club management, and their names
// would otherwise stand beside another participant's start number, on the
// info screen too.
void TForm27::showInMainWindow(int pnmr) {
    // The trimmed caption is compared as text, so a caption of " 17" matches driver 17.
    if (Form1->Label32->Caption().trimmed() != QString::number(pnmr)) return;
    pub_clnr = int(aktClnr);
    // The name is shown as first name, a space, then surname.
    Form1->zeigeFahrer(Edit3->Text() + QLatin1Char(' ') + Edit2->Text(), aktClubname, Form1->Label8->Caption(),
                       Form1->Label33->Caption(), Label9->Caption());
}

void TForm27::uebertrageFahrerAnErfassung() {
    // Copies surname, first name, street, town, club, licence, driver number and club number into
    // Form12's Label1 to Label8, in that order.
    const std::pair<ui::Label*, QString> labels[] = {
        {Form12->Label1, Edit2->Text()},     {Form12->Label2, Edit3->Text()},     {Form12->Label3, Edit4->Text()},
        {Form12->Label4, Edit7->Text()},     {Form12->Label5, aktClubname},       {Form12->Label6, Edit9->Text()},
        {Form12->Label7, Label9->Caption()}, {Form12->Label8, Label10->Caption()}};
    for (const auto& [label, text] : labels) label->setCaption(text);
}

void TForm27::Button2Click() { Close(); }

void TForm27::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Escape) return;
    // Setting the key to zero stops Esc from being handled further. The warning only informs: the
    // dialog closes either way.
    key = 0;
    if (Button1->isEnabled())
        ui::dialogs().information(QStringLiteral("Sie haben die Veränderungen nicht übernommen!"));
    Close();
}
