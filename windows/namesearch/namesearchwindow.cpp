/*
 * Lets the operator find a participant by name and hand its start number to the main window's time
 * assignment. fuelleSuchliste reads the rows from the main window's query and appends each row to
 * the combo's lines, the hidden ListBox1 and the visible ListBox2 in the same order, so one index
 * addresses all of them and rows_. Typed keys go through the typeahead search, whose actions
 * select a row, offer a new entry in the participant entry window, or forget the selection. Label3
 * holds the chosen start number, and "OK" hands over nothing while it is empty.
 */
#include "windows/namesearch/namesearchwindow.h"

#include "entry/typeahead/searchfield.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {

// Restored by fuelleSuchliste, since offerNewEntry replaces the caption with the caret position.
const char* const caption = "Teilnehmer nach Namen suchen....";
const char* const notFoundQuestion =
    "Der gesuchte Fahrer ist \nnoch nicht zur Tageswertung erfasst.  \n\nWollen Sie einen Fahrer neu zur Tageswertung  "
    "\nerfassen?  - (Abbruch auch mit ESC)";

}  // namespace

// The widgets must exist before bindHandlers attaches callbacks to them and before they are named;
// runFormCreate comes last.
TForm10::TForm10(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    bindHandlers();
    QB_NAME_OBJECTS(Label1, Label2, Label3, Label4, ComboBox1, ListBox1, ListBox2, Button1, Button2);
    runFormCreate();
}

void TForm10::buildLayout() {
    setCaption(QString::fromUtf8(caption));
    setKeyPreview(true);
    // With key preview on, FormKeyDown sees Escape and Backspace before the focused control does.
    setPreviewKeys(ui::EnterMovesFocus);

    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(QStringLiteral("noch nicht erfasst!!"), client());
    Label2 = new ui::Label(QStringLiteral("-"), client());
    Label3 = new ui::Label(QStringLiteral("0"), client());
    Label4 = new ui::Label(QStringLiteral("Fahrer"), client());
    for (ui::Label* l : {Label1, Label3}) l->setBold(true);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label3, 0, 2);
    grid->addWidget(Label2, 1, 0, 1, 3);
    grid->addWidget(Label4, 2, 0, 1, 3);

    ComboBox1 = new ui::ComboBox(client());
    ComboBox1->setMinimumWidth(260);
    grid->addWidget(ComboBox1, 3, 0, 1, 3);
    ListBox1 = new ui::ListBox(client());
    ListBox1->hide();
    ListBox2 = new ui::ListBox(client());
    // Click focus keeps the list and the cancel button out of the focus chain, so Enter moves from
    // the search field straight to OK.
    ListBox2->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(ListBox2, 4, 0, 1, 3);

    Button1 = new ui::Button(QStringLiteral("OK"), client());
    Button2 = new ui::Button(QStringLiteral("Abbruch (ESC)"), client());
    Button2->setFocusPolicy(Qt::ClickFocus);
    grid->addWidget(Button1, 5, 0);
    grid->addWidget(Button2, 5, 2);
    setTabOrder(ComboBox1, Button1);
    // Wide enough for the caption in the window manager's bold title font,
    // beside its buttons.
    QFont title = font();
    title.setBold(true);
    // For example, a caption 240 pixels wide in bold gives a minimum width of 400.
    setMinimumWidth(QFontMetrics(title).horizontalAdvance(Caption()) + 160);
}

void TForm10::bindHandlers() {
    ComboBox1->OnKeyPress = [this](QChar& key) { ComboBox1KeyPress(key); };
    ComboBox1->OnSelect = [this] { typeahead::itemChosen(*ComboBox1, nameSearch()); };
    ComboBox1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { ComboBox1KeyDown(key, shift); };
    // Left for "OK" and come back to, the field goes on where the search
    // stood: the typed part before the caret, the completion after it
    // selected (leaving the field has dropped the selection).
    ComboBox1->OnExit = [this] { leftSearch_ = {ComboBox1->Text(), ComboBox1->cursorPosition()}; };
    ComboBox1->OnEnter = [this] {
        const auto& [text, caret] = leftSearch_;
        // Example: "Meier" left with the caret at 3 gets "er" selected again; if the text changed
        // meanwhile, nothing is selected.
        if (ComboBox1->Text() == text) ComboBox1->setSelection(caret, int(text.size()) - caret);
    };
    ListBox2->OnDblClick = [this] { ListBox2DblClick(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm10::fuelleSuchliste(const QString& startText) {
    ComboBox1->setLines({});
    // Clearing the participant first keeps the previous fill's start number out of Label3.
    forgetParticipant();
    ListBox1->Items().clear();
    ListBox2->Items().clear();
    // rows_ is replaced as a whole; the loop appends one entry per row to each list, keeping the
    // indexes aligned.
    rows_ = namesearchrows::readSearchRows(*Form1->Query1);
    QStringList names;
    for (const auto& row : rows_) {
        names << namesearchrows::comboLine(row);
        ListBox1->Items().add(namesearchrows::recordLine(row));
        ListBox2->Items().add(namesearchrows::listLine(row));
    }
    ComboBox1->setLines(names);
    ComboBox1->setText(startText);
    // A name not found showed the caret position as caption.
    setCaption(QString::fromUtf8(caption));
    Show();
    ui::setFocus(ComboBox1);
    ComboBox1->caretToEnd();
}

// Preselects the first participant whose name begins with the search
// field's first letter.
void TForm10::FormActivate() {
    const QString first = ComboBox1->Text().left(1);
    // A participant found before belongs to no text the field can show now.
    if (first.isEmpty()) return forgetParticipant();
    const QStringList names = ComboBox1->lines();
    for (int i = 0; i < names.size(); ++i) {
        // The match is case-sensitive: a field starting with "m" finds no line starting with "M".
        if (!names.at(i).startsWith(first, Qt::CaseSensitive)) continue;
        ComboBox1->setItemIndex(i);
        // The field is cut back to that first letter, e.g. "Mei" becomes "M" and the first line
        // starting with "M" is chosen.
        ComboBox1->setText(first);
        chooseParticipant(i);
        return;
    }
    forgetParticipant();
}

void TForm10::ComboBox1Enter() { FormActivate(); }

void TForm10::chooseParticipant(int index) {
    ListBox1->setItemIndex(index);
    ListBox2->setItemIndex(index);
    showRecord(index);
}

void TForm10::showRecord(int index) {
    // An index of -1, as from a list with no selection, or one past the rows leaves the labels as
    // they are.
    if (index < 0 || index >= int(rows_.size())) return;
    const auto& row = rows_[size_t(index)];
    Label3->setCaption(row.startnr);
    Label1->setCaption(namesearchrows::comboLine(row));
    Label2->setCaption(namesearchrows::placeText(row));
    Label4->setCaption(row.clubname);
}

void TForm10::ComboBox1KeyPress(QChar& Key) {
    // Label3 is left to the search actions, which set or clear it after the key.
    Label1->setCaption(QStringLiteral("noch nicht erfasst.."));
    Label2->setCaption(QStringLiteral("Fahrer"));
    typeahead::suchfeldTaste(*ComboBox1, Key, nameSearch());
}

typeahead::SearchActions TForm10::nameSearch() {
    typeahead::SearchActions actions;
    actions.onHit = [this](int index, const QString&) { chooseParticipant(index); };
    actions.onMiss = [this](const typeahead::KeyResult& miss) { offerNewEntry(miss.typed, miss.typedAt); };
    actions.onCleared = [this] { forgetParticipant(); };
    return actions;
}

// The start number "OK" hands over belongs to no name now.
void TForm10::forgetParticipant() {
    // An empty Label3 is what Button1Click checks before handing over a start number.
    Label3->setCaption(QString());
    ListBox1->setItemIndex(-1);
    ListBox2->setItemIndex(-1);
}

void TForm10::offerNewEntry(const QString& typed, int typedAt) {
    ComboBox1->setColor(ui::clYellow);
    setCaption(QString::number(typedAt));
    // Yes carries the typed text into the participant entry window's name field; otherwise the
    // typed part stays and the rest is selected.
    if (ui::dialogs().yesCancel(QString::fromUtf8(notFoundQuestion))) {
        Form12->Show();
        Form12->ComboBox1->setText(typed);
        Form12->ComboBox1->caretToEnd();
        ui::setFocus(Form12->ComboBox1);
        ComboBox1->setColor(ui::clWhite);
        return;
    }
    ComboBox1->setColor(ui::clWhite);
    ui::setFocus(ComboBox1);
    // Example: text "Meyer" with typedAt 2 selects "yer", from the caret to the end.
    ComboBox1->setSelection(typedAt, int(ComboBox1->Text().size()) - typedAt);
}

void TForm10::FormKeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Backspace) ComboBox1->setColor(ui::clWhite);
    if (Key == Qt::Key_Escape) backToStartNumber();
}

// The window's key preview has handed the focus back already.
void TForm10::ComboBox1KeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key != Qt::Key_Escape) return;
    ComboBox1->setText(QString());
    forgetParticipant();
}

// Esc leaves the search open behind the main window.
void TForm10::backToStartNumber() {
    ui::setFocus(Form1->Edit1);
    Form1->Edit1->SelectAll();
    Form1->lb2result();
}

void TForm10::ListBox2DblClick() {
    const int index = ListBox2->ItemIndex();
    // Only ListBox1 and the labels follow the double-clicked row; the search field keeps its text.
    ListBox1->setItemIndex(index);
    ui::setFocus(Button1);
    showRecord(index);
}

void TForm10::Button1Click() {
    if (Label3->Caption().trimmed().isEmpty()) {
        ui::dialogs().information(QStringLiteral(
            "Kein Teilnehmer gewählt: bitte zuerst einen Namen suchen. Es wurde keine Zeit zugeordnet."));
        ui::setFocus(ComboBox1);
        return;
    }
    // zeitUebernehmen throws std::invalid_argument for a start number it cannot read, and Close is
    // then not reached.
    Form1->Edit1->setText(Label3->Caption().trimmed());
    Form1->zeitUebernehmen();
    Close();
}
