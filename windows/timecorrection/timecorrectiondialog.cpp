/*
 * Lets the user correct one stored run time of the participant shown in the main window (Form1).
 * FormActivate reads pub_korrmodus to pick the run, copies that run's caption and time from
 * Form1's labels, and splits the time into the minutes, seconds and penalty edits. Key filters and
 * the exit handlers keep the edits in a storable form, and any change re-enables Button1.
 * Button1Click checks the seconds, writes the correction through Form1->Query1, may switch the
 * list title and sort field, refreshes the main window and closes.
 */
#include "windows/timecorrection/timecorrectiondialog.h"

#include "core/correction/correctionfields.h"
#include "core/correction/runcorrection.h"
#include "core/data/mainstate.h"
#include "core/runlogic/seconds.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QGridLayout>

namespace {

// What the dialog shows for each run: the main window's row caption and the
// label with the stored time, which turns red while it is being corrected.
struct RunLabels {
    ui::Label* caption;
    ui::Label* time;
};

// Training leaves the switch and takes the final return, which also covers any value outside the
// enum.
RunLabels runLabels(correction::CorrectedRun run) {
    switch (run) {
        case correction::CorrectedRun::Run1: return {Form1->Label13, Form1->Label6};
        case correction::CorrectedRun::Run2: return {Form1->Label12, Form1->Label7};
        case correction::CorrectedRun::Training: break;
    }
    return {Form1->Label14, Form1->Label5};
}

// Setting the key to QChar(0) swallows it. The copy is taken first so that the message still names
// the refused character.
void filterKey(correction::CorrectionField field, QChar& key) {
    if (correction::acceptedKey(field, key)) return;
    const QChar refused = key;
    key = QChar(0);
    ui::dialogs().information(correction::refusedKeyMessage(refused));
}

// Minutes and penalty fall back to "0" so an emptied field is never stored as empty text. Seconds
// are not zeroed here and have their own exit check.
void zeroWhenEmpty(ui::Edit* edit) {
    if (edit->Text().isEmpty()) edit->setText(QStringLiteral("0"));
}

}  // namespace

// The widgets must exist before bindHandlers installs lambdas that use them, and before they are
// named.
TForm9::TForm9(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    bindHandlers();
    QB_NAME_OBJECTS(Label1, Label3, Label4, Label5, Label6, Label2, Label21, Label22, Label23, Edit2, Edit3, Edit4,
                    Button1);
    runFormCreate();
}

void TForm9::buildLayout() {
    setCaption(QStringLiteral("Korrektur Laufzeit 1"));
    setKeyPreview(true);
    // Enter moves the focus on through the tab order set at the end of buildLayout, and Esc closes
    // the dialog.
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);

    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(QStringLiteral("eingetragene Zeit:"), client());
    Label3 = new ui::Label(client());
    Label4 = new ui::Label(client());
    Label5 = new ui::Label(client());
    Label6 = new ui::Label(client());
    Label2 = new ui::Label(client());
    for (ui::Label* l : {Label3, Label4, Label2}) l->setBold(true);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label3, 0, 1, 1, 2);
    grid->addWidget(Label4, 1, 0, 1, 3);
    grid->addWidget(Label5, 2, 0, 1, 3);
    grid->addWidget(Label6, 3, 0, 1, 3);
    grid->addWidget(Label2, 4, 0, 1, 3);

    Label21 = new ui::Label(QStringLiteral("Min"), client());
    Label22 = new ui::Label(QStringLiteral("Sekunden"), client());
    Label23 = new ui::Label(QStringLiteral("Strafen"), client());
    Edit2 = new ui::Edit(client());
    Edit3 = new ui::Edit(client());
    Edit4 = new ui::Edit(client());
    Edit2->setText(QStringLiteral("0"));
    // The seconds field uses a comma before the hundredths.
    Edit3->setText(QStringLiteral("00,00"));
    Edit4->setText(QStringLiteral("0"));
    // Each caption goes in row 5 and its edit in row 6 below it, in columns 0, 1 and 2.
    const QList<std::pair<ui::Label*, ui::Edit*>> fields = {{Label21, Edit2}, {Label22, Edit3}, {Label23, Edit4}};
    int column = 0;
    for (const auto& [caption, edit] : fields) {
        grid->addWidget(caption, 5, column);
        grid->addWidget(edit, 6, column++);
    }
    Button1 = new ui::Button(QStringLiteral("Ausführen"), client());
    grid->addWidget(Button1, 7, 2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, Edit4);
    QWidget::setTabOrder(Edit4, Button1);
}

void TForm9::bindHandlers() {
    Edit2->OnKeyPress = [this](QChar& key) { Edit2KeyPress(key); };
    Edit3->OnKeyPress = [this](QChar& key) { Edit3KeyPress(key); };
    Edit4->OnKeyPress = [this](QChar& key) { Edit4KeyPress(key); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    Edit2->OnExit = [this] { Edit2Exit(); };
    Edit3->OnExit = [this] { Edit3Exit(); };
    Edit4->OnExit = [this] { Edit4Exit(); };
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm9::FormActivate() {
    // When pub_korrmodus maps to no run, nothing is refreshed and the fields keep what they showed
    // last.
    const std::optional<correction::CorrectedRun> run = correction::correctedRun(pub_korrmodus);
    if (!run) return;
    const RunLabels shown = runLabels(*run);
    setCaption(QStringLiteral("Korrektur ") + shown.caption->Caption());
    Label3->setCaption(shown.time->Caption());
    // This marks the main window's own time label, not a label in this dialog.
    shown.time->setColor(ui::clRed);
    Label2->setCaption(shown.caption->Caption() + QStringLiteral(" wird berichtigt auf:"));

    Label4->setCaption(Form1->Label1->Caption());
    Label5->setCaption(Form1->Label4->Caption());
    Label6->setCaption(QStringLiteral("Startnr. ") + Form1->Label8->Caption());

    // The edits start from the stored time, so only the wrong part needs retyping.
    const correction::ShownTime split = correction::splitShownTime(Label3->Caption());
    Edit2->setText(split.minutes);
    Edit3->setText(split.seconds);
    Edit4->setText(split.penalty);
    ui::setFocus(Edit2);
    // With the text selected, the first keystroke replaces the old minutes.
    Edit2->SelectAll();
}

// The run is the one the dialog was opened for and shows, even when loading
// another participant in the meantime has changed the run code.
void TForm9::Button1Click() {
    // The main window's rule: nothing is stored until the seconds text is one
    // that can be stored.
    if (!runlogic::secondsAcceptable(Edit3->Text())) {
        // "Fehler!" replaces the stored time shown in Label3 until the dialog is activated again.
        Label3->setCaption(QStringLiteral("Fehler!"));
        ui::setFocus(Edit3);
        Edit3->SelectAll();
        return;
    }
    // The start number is read from the main window at click time, not when the dialog opened.
    const int startnr = correction::startNumberOrZero(Form1->Label8->Caption());
    const runlogic::RunEntry entered = correction::enteredRun(Edit2->Text(), Edit3->Text(), Edit4->Text());
    // Without a mapped run nothing is written, yet the main window is still recomputed and
    // refreshed below.
    if (const std::optional<correction::CorrectedRun> run = correction::correctedRun(pub_korrmodus)) {
        const correction::CorrectionOutcome outcome = correction::correctRun(*Form1->Query1, startnr, *run, entered);
        const correction::StandingsView view = correction::viewAfterCorrection(*run, outcome);
        // Empty values leave the current list title and sort field unchanged.
        if (!view.listTitle.isEmpty()) pub_listtitel = view.listTitle;
        if (!view.sortField.isEmpty()) pub_sortfeld = view.sortField;
    }
    Form1->ergebnII();
    // The corrected run may change any list and the fastest run of the day.
    Form1->refreshStoredResults();
    // The button stays disabled until an edit changes again, since each Edit*Change handler
    // enables it.
    Button1->setEnabled(false);
    Close();
}

void TForm9::Edit2KeyPress(QChar& Key) { filterKey(correction::CorrectionField::Minutes, Key); }
void TForm9::Edit3KeyPress(QChar& Key) { filterKey(correction::CorrectionField::Seconds, Key); }
void TForm9::Edit4KeyPress(QChar& Key) { filterKey(correction::CorrectionField::Penalty, Key); }

void TForm9::Edit2Change() { Button1->setEnabled(true); }
void TForm9::Edit3Change() { Button1->setEnabled(true); }
void TForm9::Edit4Change() { Button1->setEnabled(true); }

void TForm9::Edit2Exit() { zeroWhenEmpty(Edit2); }
void TForm9::Edit4Exit() { zeroWhenEmpty(Edit4); }

// A valid seconds text is replaced by its normalized form. On error the focus returns to Edit3,
// but unlike Button1Click the text is not selected.
void TForm9::Edit3Exit() {
    const runlogic::SecondsCheck check = correction::secondsOnLeaving(Edit3->Text());
    if (!check.error) {
        Edit3->setText(check.text);
        return;
    }
    Label3->setCaption(QStringLiteral("Fehler!"));
    ui::setFocus(Edit3);
}
