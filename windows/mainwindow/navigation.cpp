// Working the main window by mouse: a click on a line of the three lists
// loads that participant, the class and view choosers switch the
// standings, the shown participant's labels open the dialogs that change
// his data, and the hover feedback marks what can be clicked.
#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "entry/clubs/clublists.h"
#include "windows/classchange/classchangedialog.h"
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/listclick.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/startnumberchange/startnumberchangedialog.h"

#include <QCheckBox>

namespace {

// The key of the total view. showClassTotals, Panel20Click and Image1MouseMove all pass it to
// lb1result, and the first two also store it in pub_sortfeld, so every path into the total view
// uses this one spelling.
const QString totalView = QStringLiteral("gesamt");

// This is the resting look of a label: bold, with no underline. markClickable adds the underline
// to the one label under the mouse, and this call takes it away from the others.
void setBold(std::initializer_list<ui::Label*> labels) {
    for (ui::Label* l : labels) {
        l->setBold(true);
        l->setUnderline(false);
    }
}

// The label under the mouse: hand cursor, bold and underlined.
void markClickable(ui::Label* label) {
    label->setCursor(Qt::PointingHandCursor);
    label->setBold(true);
    label->setUnderline(true);
}

// The chooser panel under the mouse turns yellow, its neighbours return to
// the button face.
void highlightChoice(ui::Panel* chosen, std::initializer_list<ui::Panel*> panels) {
    chosen->setCursor(Qt::ArrowCursor);
    // The chosen panel is picked out by pointer comparison. A chosen panel that is not in the list
    // still gets the arrow cursor, but then every listed panel goes back to the button face.
    for (ui::Panel* p : panels) p->setColor(p == chosen ? ui::clYellow : ui::clBtnFace);
}

}  // namespace

// --- clicks on the lists ---------------------------------------------------

void TForm1::ListBox1Click() {
    // The pick holds both the place and the start number read from the clicked standings line. If
    // standingsPick reads nothing from the line, the error is logged and the shown participant
    // stays as it was.
    const std::optional<listclick::StandingsPick> pick =
        listclick::standingsPick(ListBox1->Items().text(ListBox1->ItemIndex()));
    if (!pick) {
        logs::logError(QStringLiteral("Fehler 301 - lb1klick - Auslesen der Startnr aus Klassenanzeige"));
        return;
    }
    // Place, start number and Edit1 are all set before ergebnII and ergebnis run, in that order.
    pub_platzwahl = pick->platz;
    pub_startnr = pick->startnr;
    Edit1->setText(QString::number(pick->startnr));
    ergebnII();
    ergebnis();
    ui::setFocus(Edit1);
}

// Bound to no control: a double click on the standings runs ListBox1Click.
void TForm1::ListBox1DblClick() {}

void TForm1::ListBox2Click() {
    // The info screen's three run rows are emptied before the new driver is loaded. This step is
    // skipped when Form6 is null.
    if (TForm6* info = Form6)
        for (ui::Label* l : {info->Label4, info->Label5, info->Label6}) l->setCaption(QString());
    // When the line gives no start number, Edit1 shows 0 and the failure is logged. ergebnII and
    // the rest of the handler still run.
    if (const std::optional<int> startnr = listclick::stillToDrivePick(ListBox2->Items().text(ListBox2->ItemIndex()))) {
        pub_startnr = *startnr;
        Edit1->setText(QString::number(*startnr));
        // With a connected COM port, CheckBox1 is ticked for the picked driver. Without one, the
        // box keeps its state.
        if (comPortConnected()) CheckBox1->setChecked(true);
    } else {
        Edit1->setText(QStringLiteral("0"));
        logs::logError(QStringLiteral("form1.lb2click"));
    }
    ergebnII();
    bool ok = false;
    // Label32 is read only after ergebnII has run. pub_pnmr takes its value only when the trimmed
    // caption parses as an integer, so an empty caption keeps the previous participant number.
    const int pnmr = Label32->Caption().trimmed().toInt(&ok);
    if (ok) pub_pnmr = pnmr;
    ui::setFocus(Edit1);
    Edit1->SelectAll();
}

// The ranking list reacts only to a double click. It sets only the start number, not pub_platzwahl
// as the standings click does.
void TForm1::ListBox3DblClick() {
    const std::optional<int> startnr = listclick::rankingPick(ListBox3->Items().text(ListBox3->ItemIndex()));
    if (!startnr) {
        logs::logError(QStringLiteral("Fehler 303 - lb3klick - Auslesen der Startnr aus Klassenanzeige"));
        return;
    }
    pub_startnr = *startnr;
    Edit1->setText(QString::number(*startnr));
    ergebnII();
    ui::setFocus(Edit1);
}

// --- class and view ----------------------------------------------------------

namespace {

// A class chosen from the menu is shown in the total view, under the
// heading of that view: the heading of another view would name results the
// list does not show.
void showClassTotals(TForm1& form, int klasse) {
    // The sort field is set to the total view as well. A later class pick through chooseClass
    // therefore keeps showing totals under the matching heading.
    pub_sortfeld = totalView;
    pub_listtitel = QStringLiteral("vorläufiges Gesamtergebnis");
    pub_klasse = klasse;
    form.lb1result(totalView);
    form.lb2result();
}

// The class chooser keeps the view.
void chooseClass(TForm1& form, int klasse) {
    // pub_sortfeld is left alone, so the class appears in whichever view was chosen last. Panel11
    // closes after the pick.
    pub_klasse = klasse;
    form.lb1result(pub_sortfeld);
    form.lb2result();
    form.Panel11->hide();
}

void chooseView(TForm1& form, const QString& listtitel, const QString& sortfeld) {
    // Title and sort field are stored before the list is rebuilt. The sort field stays in
    // pub_sortfeld, and later class picks reuse it.
    pub_listtitel = listtitel;
    pub_sortfeld = sortfeld;
    form.lb1result(pub_sortfeld);
    form.lb2result();
    form.Panel17->hide();
}

}  // namespace

void TForm1::Klasse1Click() { showClassTotals(*this, 1); }
void TForm1::Klasse22Click() { showClassTotals(*this, 2); }
void TForm1::Klasse32Click() { showClassTotals(*this, 3); }
void TForm1::Klasse42Click() { showClassTotals(*this, 4); }
void TForm1::Klasse52Click() { showClassTotals(*this, 5); }
void TForm1::Klasse61Click() { showClassTotals(*this, 6); }
// Klasse61 and Klasse6anzeigen1 are two menu items that lead to the same class 6 totals.
void TForm1::Klasse6anzeigen1Click() { showClassTotals(*this, 6); }

void TForm1::Panel12Click() { chooseClass(*this, 1); }
void TForm1::Panel13Click() { chooseClass(*this, 2); }
void TForm1::Panel14Click() { chooseClass(*this, 3); }
void TForm1::Panel15Click() { chooseClass(*this, 4); }
void TForm1::Panel16Click() { chooseClass(*this, 5); }
void TForm1::Panel21Click() { chooseClass(*this, 6); }

void TForm1::Panel18Click() { chooseView(*this, QStringLiteral("Trainingsergebnis:"), QStringLiteral("traing")); }
void TForm1::Panel19Click() {
    chooseView(*this, QStringLiteral("Zwischenstand nach Lauf 1:"), QStringLiteral("lauf_1"));
}
void TForm1::Panel20Click() { chooseView(*this, QStringLiteral("Vorläufiges Gesamtergebnis"), totalView); }

void TForm1::Label3Click() {
    // Label3 opens the class chooser Panel11 on a click, and Label3MouseMove also opens it on
    // hover.
    Label3->setCursor(Qt::ArrowCursor);
    Panel11->show();
}

void TForm1::Label2Click() {
    // Label2 opens the view chooser Panel17 in the same way as Label3, on a click and on hover.
    Label2->setCursor(Qt::ArrowCursor);
    Panel17->show();
}

// The picture covers the standings until the mouse first comes over it.
void TForm1::Image1MouseMove() {
    Panel5->hide();
    // The standings are rebuilt in the total view, whatever pub_sortfeld holds, and pub_sortfeld
    // itself is not changed.
    lb1result(totalView);
}

// --- the shown participant's labels ------------------------------------------

void TForm1::Label8Click() {
    Label8->setCursor(Qt::ArrowCursor);
    Form15->Show();
}

void TForm1::Label4Click() {
    // The club name is looked up in Query1 by pub_clnr and passed to Form16 before the form is
    // shown. Focus goes to the name field only after Show.
    Form16->showClubName(clubs::clubName(*Query1, pub_clnr));
    Label4->setCursor(Qt::ArrowCursor);
    Form16->Show();
    Form16->focusClubName();
}

void TForm1::Label33Click() {
    // Form17 gets the captions as they stand on screen: name, club, class, start number and
    // participant number, the same labels zeigeFahrer fills.
    Form17->showParticipant(Label1->Caption(), Label4->Caption(), Label33->Caption(), Label8->Caption(),
                            Label32->Caption());
    Form17->Show();
}

void TForm1::N21Click() {
    Form6->Show();
    // The info screen is moved to a fixed spot. Focus then returns to Edit1 with its text
    // selected, so the next start number typed replaces it.
    Form6->move(1210, 1);
    ui::setFocus(Edit1);
    Edit1->SelectAll();
}

// --- hover feedback --------------------------------------------------------

void TForm1::Label1MouseMove() {
    markClickable(Label1);
    // Hovering one of the three participant labels marks it and resets the other two. Label53 then
    // names what a click would change.
    setBold({Label4, Label33});
    Label53->setCaption(QStringLiteral("Personendaten berichtigen.."));
}

void TForm1::Label4MouseMove() {
    markClickable(Label4);
    setBold({Label1, Label33});
    Label53->setCaption(QStringLiteral("Anderen Club zuweisen..."));
}

void TForm1::Label33MouseMove() {
    markClickable(Label33);
    setBold({Label4, Label1});
    Label53->setCaption(QStringLiteral("Teilnehmer in andere Klasse verschieben.."));
}

void TForm1::Label8MouseMove() {
    // Label8 resets none of its neighbours; another label's hover or unmarkParticipant does that.
    markClickable(Label8);
    Label53->setCaption(QStringLiteral("Andere Startnummer zuweisen.."));
}

// Labels 5 to 7 are marked on hover but set no hint in Label53.
void TForm1::Label5MouseMove() { markClickable(Label5); }
void TForm1::Label6MouseMove() { markClickable(Label6); }
void TForm1::Label7MouseMove() { markClickable(Label7); }

void TForm1::Label3MouseMove() {
    markClickable(Label3);
    // The chooser opens with all six class panels at the button face, so no yellow from an earlier
    // visit is left.
    for (ui::Panel* p : {Panel12, Panel13, Panel14, Panel15, Panel16, Panel21}) p->setColor(ui::clBtnFace);
    Panel11->show();
}

void TForm1::Label2MouseMove() {
    markClickable(Label2);
    // The same applies to the view chooser with its three panels.
    for (ui::Panel* p : {Panel18, Panel19, Panel20}) p->setColor(ui::clBtnFace);
    Panel17->show();
}

namespace {

void highlightClass(TForm1& f, ui::Panel* chosen) {
    highlightChoice(chosen, {f.Panel12, f.Panel13, f.Panel14, f.Panel15, f.Panel16, f.Panel21});
}

void highlightView(TForm1& f, ui::Panel* chosen) { highlightChoice(chosen, {f.Panel18, f.Panel19, f.Panel20}); }

}  // namespace

void TForm1::Panel12MouseMove() { highlightClass(*this, Panel12); }
void TForm1::Panel13MouseMove() { highlightClass(*this, Panel13); }
void TForm1::Panel14MouseMove() { highlightClass(*this, Panel14); }
void TForm1::Panel15MouseMove() { highlightClass(*this, Panel15); }
void TForm1::Panel16MouseMove() { highlightClass(*this, Panel16); }
void TForm1::Panel21MouseMove() { highlightClass(*this, Panel21); }
void TForm1::Panel18MouseMove() { highlightView(*this, Panel18); }
void TForm1::Panel19MouseMove() { highlightView(*this, Panel19); }
void TForm1::Panel20MouseMove() { highlightView(*this, Panel20); }

// Leaving the heading for the list closes the choosers.
void TForm1::Panel1MouseMove() {
    Panel1->setCursor(Qt::ArrowCursor);
    // Moving onto Panel1 acts like reaching the list: both choosers close and Label2 and Label3
    // lose their underline.
    ListBox1MouseMove();
}

void TForm1::ListBox1MouseMove() {
    setBold({Label2, Label3});
    Panel17->hide();
    Panel11->hide();
}

namespace {

// Passing over any of these panels returns all seven participant labels to plain bold. Only
// panel_name also clears the hint in Label53.
void unmarkParticipant(TForm1& f, ui::Panel* underMouse) {
    underMouse->setCursor(Qt::ArrowCursor);
    setBold({f.Label1, f.Label4, f.Label8, f.Label5, f.Label6, f.Label7, f.Label33});
}

}  // namespace

void TForm1::Panel2MouseMove() { unmarkParticipant(*this, Panel2); }
void TForm1::Panel24MouseMove() { unmarkParticipant(*this, Panel24); }
void TForm1::Panel25MouseMove() { unmarkParticipant(*this, Panel25); }
void TForm1::Panel26MouseMove() { unmarkParticipant(*this, Panel26); }

void TForm1::panel_nameMouseMove() {
    unmarkParticipant(*this, panel_name);
    Label53->setCaption(QString());
}

// Panel11, Panel5 and Panel6 only reset the cursor when the mouse passes over them.
void TForm1::Panel11MouseMove() { Panel11->setCursor(Qt::ArrowCursor); }
void TForm1::Panel5MouseMove() { Panel5->setCursor(Qt::ArrowCursor); }
void TForm1::Panel6MouseMove() { Panel6->setCursor(Qt::ArrowCursor); }
