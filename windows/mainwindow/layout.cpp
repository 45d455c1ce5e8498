// The main window's controls and their places. Fixed positions, as the
// input panels are moved by their Left (Eingabe rechts); the whole surface
// scrolls when the window is smaller than it.
#include "platform/ui/place.h"
#include "platform/ui/statusbar.h"
#include "windows/mainwindow/mainwindow.h"

#include <QCheckBox>
#include <QFont>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QTcpSocket>
#include <QVBoxLayout>

namespace {

using ui::place;

// The surface is 1000 by 662. The right column starts at 592 and is 404 wide, so it ends at 996,
// inside the surface. The left panels are 590 wide and end before it. The state panel (558 + 104)
// ends exactly at the surface height.
constexpr int surfaceWidth = 1000;
constexpr int surfaceHeight = 662;
constexpr int rightColumn = 592;  // Left of the input panels, standard place
constexpr int rightWidth = 404;

// Labels are 20 high unless a height is given. `place` sets position and size and hands back the
// same typed pointer, so callers can keep it as a member.
ui::Label* label(QWidget* parent, const QString& caption, int x, int y, int w, int h = 20) {
    return place(new ui::Label(caption, parent), x, y, w, h);
}

ui::Panel* panel(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* p = place(new ui::Panel(parent), x, y, w, h);
    p->setCaption(caption);
    return p;
}

// Entry fields are always 28 high. `maxLength` caps the typed characters; the start number field,
// for example, gets 3.
ui::Edit* edit(QWidget* parent, const QString& text, int maxLength, int x, int y, int w) {
    auto* e = place(new ui::Edit(parent), x, y, w, 28);
    e->setText(text);
    e->setMaxLength(maxLength);
    return e;
}

// With click focus only, Tab skips the lists and moves only along the entry fields chained in
// setFocusOrder.
ui::ListBox* listBox(QWidget* parent, int x, int y, int w, int h) {
    auto* box = place(new ui::ListBox(parent), x, y, w, h);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

// Starts from the widget's own font, so the family stays and only size and weight change.
void setPointSize(QWidget* widget, int points, bool bold) {
    QFont font = widget->font();
    font.setPointSize(points);
    font.setBold(bold);
    widget->setFont(font);
}

}  // namespace

// Everything is placed on one fixed-size surface inside the scroll area. Because of that, a window
// smaller than 1000 by 662 gets scroll bars instead of squeezed controls.
void TForm1::buildWindow() {
    contentArea_ = new QScrollArea(client());
    // No margins, so the scroll area fills the whole client area.
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(contentArea_);
    auto* surface = new QWidget;
    surface->setFixedSize(surfaceWidth, surfaceHeight);
    contentArea_->setWidget(surface);
    contentArea_->setFrameShape(QFrame::NoFrame);
    // The scroll area only scrolls: a click on a text of the window must not
    // take the keys away from the entry field that has them.
    contentArea_->setFocusPolicy(Qt::NoFocus);

    // The order matters where panels overlap. Panel5 is built after Panel1 in the same place, so
    // it lies above it.
    buildStandingsArea(surface);
    buildRankingArea(surface);
    buildParticipantPanel(surface);
    buildTimingPanel(surface);
    buildStillToDrivePanel(surface);
    buildStatePanel(surface);

    StatusBar1 = new ui::StatusBar(this);
    setStatusBar(StatusBar1);
    StatusBar1->setSimpleText(QStringLiteral("Bitte aktivieren Sie die automatische Sicherung"));
    // These widgets exist for the handlers but are never shown. Button3 and Panel22 sit hidden at
    // the surface's corner.
    StringGrid1 = new QTableWidget(this);
    StringGrid1->hide();
    IdTCPClient1 = new QTcpSocket(this);
    Button3 = place(new ui::Button(QStringLiteral("getfildir"), surface), 0, 0, 80, 24);
    Button3->hide();
    Panel22 = panel(surface, QStringLiteral("warte auf Start"), 0, 0, 120, 24);
    Panel22->hide();
    // Runs last, because the four entry fields must exist before they can be chained.
    setFocusOrder();
}

void TForm1::buildStandingsArea(QWidget* surface) {
    Panel1 = panel(surface, QString(), 0, 0, 590, 330);
    Label3 = label(Panel1, QStringLiteral("Klasse 1"), 8, 6, 90, 22);
    Label2 = label(Panel1, QStringLiteral("vorläufiges Gesamtergebnis"), 104, 6, 320, 22);
    for (ui::Label* l : {Label3, Label2}) setPointSize(l, 11, true);
    Label15 = label(Panel1, QStringLiteral("  Pl.     Stnr.   Teilnehmer"), 8, 32, 200);
    Label16 = label(Panel1, QStringLiteral("Training"), 214, 32, 80);
    Label17 = label(Panel1, QStringLiteral("Lauf1"), 300, 32, 80);
    Label18 = label(Panel1, QStringLiteral("Lauf2"), 388, 32, 80);
    Label19 = label(Panel1, QStringLiteral("Gesamt"), 476, 32, 90);
    ListBox1 = listBox(Panel1, 4, 54, 582, 272);
    // Its tab stops reach 270 dialog units and its headings stand at fixed
    // places: a small fixed font keeps the total column inside
    // the list and each column under its heading, whatever the desktop's
    // own font size.
    setPointSize(ListBox1, 8, false);

    // Directly under the class text, so that the pointer reaches it without
    // crossing the panel whose hover closes it.
    Panel11 = panel(Panel1, QString(), 8, 28, 372, 30);
    // Six class choices, each 60 wide with a 1-pixel gap (x = 2, 63, 124, …, 307). The last is 62
    // wide so it ends at 369, inside the 372-wide strip.
    Panel12 = panel(Panel11, QStringLiteral("Klasse 1"), 2, 2, 60, 26);
    Panel13 = panel(Panel11, QStringLiteral("Klasse 2"), 63, 2, 60, 26);
    Panel14 = panel(Panel11, QStringLiteral("Klasse 3"), 124, 2, 60, 26);
    Panel15 = panel(Panel11, QStringLiteral("Klasse 4"), 185, 2, 60, 26);
    Panel16 = panel(Panel11, QStringLiteral("Klasse 5"), 246, 2, 60, 26);
    Panel21 = panel(Panel11, QStringLiteral("Klasse 6"), 307, 2, 62, 26);
    // Both choice strips start hidden; they overlay the title labels they sit under.
    Panel11->hide();
    // Starts at x 104, like Label2, so the list-kind choices open directly below that title, one
    // 150-wide choice per list.
    Panel17 = panel(Panel1, QString(), 104, 28, 456, 30);
    Panel18 = panel(Panel17, QStringLiteral("Trainingsergebnis"), 2, 2, 150, 26);
    Panel19 = panel(Panel17, QStringLiteral("nach Lauf 1"), 153, 2, 150, 26);
    Panel20 = panel(Panel17, QStringLiteral("vorläfuiges Endergebnis"), 304, 2, 150, 26);
    Panel17->hide();

    // A red notice over the middle of the standings list. listrows::showNoDriverNotice fills
    // Label47 to Label49 and shows it; it starts hidden.
    Panel10 = panel(Panel1, QString(), 40, 110, 510, 120);
    Panel10->setColor(ui::clRed);
    Label47 = label(Panel10, QString(), 12, 10, 486, 22);
    Label48 = label(Panel10, QStringLiteral("Bitte löschen und neu erfassen"), 12, 36, 486, 22);
    Label49 = label(Panel10, QString(), 12, 62, 120, 22);
    for (ui::Label* l : {Label47, Label48, Label49}) setPointSize(l, 11, true);
    Button1 = place(new ui::Button(QStringLiteral("Jetzt löschen"), Panel10), 380, 80, 120, 30);
    Panel10->hide();

    // Same place and size as Panel1 and created after it, so the title screen covers the standings
    // until Panel5 is hidden.
    Panel5 = panel(surface, QString(), 0, 0, 590, 330);
    Image1 = label(Panel5, QStringLiteral("Quirlbahn\nKart-Slalom-Zeitnahme"), 2, 2, 586, 326);
    Image1->setAlignment(Qt::AlignCenter);
    setPointSize(Image1, 26, true);
}

// Below the 330-high standings: the overall list from y 356 and the ladies' list from y 566. The
// ladies' list ends at 660, inside the surface.
void TForm1::buildRankingArea(QWidget* surface) {
    Label29 = label(surface, QStringLiteral("vorläufiges Gesamtergebnis"), 6, 334, 580, 20);
    setPointSize(Label29, 10, true);
    ListBox3 = listBox(surface, 4, 356, 584, 184);
    Label30 = label(surface, QStringLiteral("Damen (alle Klassen):"), 6, 544, 580, 20);
    setPointSize(Label30, 10, true);
    ListBox4 = listBox(surface, 4, 566, 584, 94);
}

// The right column's top block: the participant's name panel, club, class and start number labels,
// the run label, and the four entry fields.
void TForm1::buildParticipantPanel(QWidget* surface) {
    Panel2 = panel(surface, QString(), rightColumn, 0, rightWidth, 262);
    panel_name = panel(Panel2, QString(), 4, 4, rightWidth - 8, 56);
    Label1 = label(panel_name, QString(), 8, 4, rightWidth - 24, 28);
    setPointSize(Label1, 14, true);
    Label53 = label(panel_name, QStringLiteral("Personendaten ändern"), 8, 34, rightWidth - 24, 18);
    Label4 = label(Panel2, QString(), 8, 64, 250, 22);
    Label33 = label(Panel2, QString(), 264, 64, 130, 22);
    Label8 = label(Panel2, QString(), 8, 88, 130, 22);
    Label9 = label(Panel2, QStringLiteral("Trainingslauf"), 180, 88, 210, 22);
    for (ui::Label* l : {Label4, Label33, Label8, Label9}) setPointSize(l, 11, true);
    // Label32 is kept hidden at the panel's corner.
    Label32 = label(Panel2, QString(), 0, 0, 40);
    Label32->hide();

    Label40 = label(Panel2, QStringLiteral("StartNr."), 8, 112, 80);
    Label41 = label(Panel2, QStringLiteral("Min"), 96, 112, 40);
    Label42 = label(Panel2, QStringLiteral("Sek"), 144, 112, 80);
    Label43 = label(Panel2, QStringLiteral("Strafe"), 232, 112, 60);
    // Start number (3 digits), minutes (1 digit), seconds with a decimal comma ("00,00", 5
    // characters) and penalty.
    Edit1 = edit(Panel2, QStringLiteral("0"), 3, 8, 132, 80);
    Edit2 = edit(Panel2, QStringLiteral("0"), 1, 96, 132, 40);
    Edit3 = edit(Panel2, QStringLiteral("00,00"), 5, 144, 132, 80);
    Edit4 = edit(Panel2, QStringLiteral("0"), 0, 232, 132, 60);
    for (ui::Edit* e : {Edit1, Edit2, Edit3, Edit4}) setPointSize(e, 12, true);
    // A yellow hint beside the penalty field; it starts hidden.
    Panel9 = panel(Panel2, QStringLiteral("Strafe + Enter"), 298, 132, 98, 28);
    Panel9->setColor(ui::clYellow);
    Panel9->hide();

    buildResultRows();
}

// Three result rows 24 apart (y 166, 190, 214) and the total at 238. Label24, the "◄" at y 167,
// starts beside the training row; loading a participant moves it to the row of the latest result.
void TForm1::buildResultRows() {
    Panel24 = panel(Panel2, QString(), 4, 166, rightWidth - 8, 22);
    Label14 = label(Panel24, QStringLiteral("Training"), 6, 1, 90);
    Label5 = label(Panel24, QString(), 110, 1, 200);
    Panel25 = panel(Panel2, QString(), 4, 190, rightWidth - 8, 22);
    Label13 = label(Panel25, QStringLiteral("Lauf 1"), 6, 1, 90);
    Label6 = label(Panel25, QString(), 110, 1, 200);
    Panel26 = panel(Panel2, QString(), 4, 214, rightWidth - 8, 22);
    Label12 = label(Panel26, QStringLiteral("Lauf 2"), 6, 1, 90);
    Label7 = label(Panel26, QString(), 110, 1, 200);
    Label46 = label(Panel2, QStringLiteral("Gesamt"), 10, 238, 90);
    Label10 = label(Panel2, QString(), 114, 238, 200);
    for (ui::Label* l : {Label5, Label6, Label7, Label10, Label46}) setPointSize(l, 10, true);
    Label24 = label(Panel2, QStringLiteral("◄"), 330, 167, 30);
    // The tooltips name the keys that correct each run.
    Label5->setToolTip(QStringLiteral("Korrektur F10"));
    Label6->setToolTip(QStringLiteral("Korrektur F11"));
    Label7->setToolTip(QStringLiteral("Korrektur F12"));
}

// Timing block below the participant panel (264 + 150 = 414).
void TForm1::buildTimingPanel(QWidget* surface) {
    Panel3 = panel(surface, QString(), rightColumn, 264, rightWidth, 150);
    Panel8 = panel(Panel3, QString(), 4, 4, 180, 142);
    ListBox5 = listBox(Panel8, 3, 3, 174, 136);
    // Checked from the start, but hidden with the rest of the timing controls below.
    CheckBox1 = place(new QCheckBox(QStringLiteral("Full Automatic"), Panel3), 194, 6, 200, 22);
    CheckBox1->setChecked(true);
    Label52 = label(Panel3, QStringLiteral("Letzte Zeit:"), 194, 34, 84);
    Label51 = label(Panel3, QStringLiteral("-"), 280, 34, 110);
    Button4 = place(new ui::Button(QStringLiteral("Abziehen"), Panel3), 194, 60, 98, 28);
    Button4->setToolTip(QStringLiteral("Falls vergessen wurde die Uhr auf Null zu stellen"));
    // Starts disabled; the tooltip gives its purpose.
    Button4->setEnabled(false);
    Button5 = place(new ui::Button(QStringLiteral("Protokoll"), Panel3), 298, 60, 98, 28);
    for (QWidget* w : std::initializer_list<QWidget*>{ListBox5, CheckBox1, Label52, Label51, Button4, Button5})
        w->hide();
    // A yellow reminder about deleting times with ESC; it starts hidden.
    Panel27 = panel(Panel3, QString(), 4, 92, rightWidth - 8, 54);
    Panel27->setColor(ui::clYellow);
    Label54 = label(Panel27, QStringLiteral("evl. Zeiten in Liste mit ESC-Taste löschen!"), 8, 6, rightWidth - 24);
    Label55 = label(Panel27, QStringLiteral("(ggf. mehrfach betätigen)."), 8, 28, rightWidth - 24);
    Panel27->hide();
}

// The still-to-drive heading shows the class at the left and a count right-aligned in the last 50
// pixels. The list itself sits on the surface just below (416 + 26 = 442, list at 444).
void TForm1::buildStillToDrivePanel(QWidget* surface) {
    Panel4 = panel(surface, QStringLiteral("offene Teilnehmer"), rightColumn, 416, rightWidth, 26);
    Label26 = label(Panel4, QStringLiteral("Klasse 1:"), 6, 3, 90);
    Label39 = label(Panel4, QStringLiteral("0"), rightWidth - 50, 3, 44);
    Label39->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ListBox2 = listBox(surface, rightColumn, 444, rightWidth, 112);
}

// Bottom of the right column: the day's best time and a red warning that automatic backup is not
// switched on.
void TForm1::buildStatePanel(QWidget* surface) {
    Panel6 = panel(surface, QString(), rightColumn, 558, rightWidth, 104);
    Label31 = label(Panel6, QStringLiteral("Tagesbestzeit:"), 8, 6, 100);
    Label36 = label(Panel6, QString(), 110, 6, 286);
    Label38 = label(Panel6, QString(), 110, 26, 150);
    setPointSize(Label38, 10, true);
    Label34 = label(Panel6, QStringLiteral("Automatische"), 8, 52, 92);
    Label35 = label(Panel6, QStringLiteral("Sicherung "), 102, 52, 72);
    Label37 = label(Panel6, QStringLiteral("nicht aktiviert!!"), 176, 52, 150);
    for (ui::Label* l : {Label34, Label35, Label37}) l->setFontColor(ui::clRed);
    Label50 = label(Panel6, QString(), 8, 80, 200);
}

// Tab runs Edit1 → Edit2 → Edit3 → Edit4; each call links one pair.
void TForm1::setFocusOrder() {
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, Edit4);
}
