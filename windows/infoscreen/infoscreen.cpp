/*
 * Builds the spectator info screen in code: four raised panels of Arial labels and one list box,
 * laid out in fixed pixels for a 1280 x 749 client area, plus four one-second timers. The
 * constructor builds the panels and timers, names every object and only then runs runFormCreate,
 * so the labels already exist when FormCreate clears their captions. Three timers blink one run
 * title each by switching its colour between white and button face. The fourth timer advances the
 * minutes:seconds clock in Label24 from the clockMinutes and clockSeconds counters.
 */
#include "windows/infoscreen/infoscreen.h"

#include "platform/ui/guard.h"
#include "platform/ui/objectnames.h"

#include <QFont>
#include <QTimer>

namespace {

// Client area 1280 x 749; the standings fill the left, the participant the
// right.
constexpr int windowWidth = 1280;
constexpr int windowHeight = 749;
constexpr int rightLeft = 675;
// 1280 - 675 - 4 = 601 pixels, which leaves a 4-pixel right margin matching the 4-pixel gap at the
// left edge.
constexpr int rightWidth = windowWidth - rightLeft - 4;

// The tab stops the class standings give the mirror before every fill; the
// column headings are placed by them before the first fill.
const QList<int> mirrorTabStops{2, 20, 34, 135, 180, 225, 280, 345};

// The label is created with parent as its Qt parent, so it is destroyed together with its panel.
// Pixel sizes instead of point sizes keep the text matched to the fixed pixel layout.
ui::Label* label(QWidget* parent, const QString& caption, QRect place, int pixelSize, bool bold = true) {
    auto* l = new ui::Label(caption, parent);
    l->setGeometry(place);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

ui::Panel* panel(QWidget* parent, QRect place) {
    auto* p = new ui::Panel(parent);
    p->setGeometry(place);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setColor(ui::clBtnFace);
    return p;
}

}  // namespace

QString infoClockText(int minutes, int seconds) {
    // Seconds are padded to two digits and minutes are not: (1, 5) gives "1:05" and (12, 0) gives
    // "12:00".
    return QString::number(minutes) + QLatin1Char(':') + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

TForm6::TForm6(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("Quirlbahn Infoschirm"));
    setColor(ui::clBtnFace);
    resize(windowWidth, windowHeight);
    buildStandingsPanel();
    buildPlacePanel();
    buildStartPanel();
    buildRunPanel();
    buildTimers();
    QB_NAME_OBJECTS(Panel1, ListBox1, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Panel4, Label22,
                    Label19, Label20, Label21, Panel2, Label23, Label2, Label1, Label3, Label24, Panel3, Label7, Label8,
                    Label9, Label10, Label4, Label5, Label6, Label11, Timer1, Timer2, Timer3, Timer4);
    // Comes last because FormCreate writes to labels that the build steps above create.
    runFormCreate();
}

void TForm6::buildStandingsPanel() {
    Panel1 = panel(client(), QRect(4, 4, 665, 681));
    ListBox1 = new ui::ListBox(Panel1);
    ListBox1->setGeometry(4, 40, 657, 637);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setFocusPolicy(Qt::NoFocus);
    // The last tab stop lies beyond the panel; nothing is drawn there.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(14);
    ListBox1->setFont(font);
    // A tab width of 1 leaves the column positions to the tab stops given below.
    ListBox1->setTabWidth(1);
    ListBox1->setTabStops(mirrorTabStops);

    const QStringList headings{QStringLiteral("Pl."),      QStringLiteral("Stnr"),   QStringLiteral("Fahrer"),
                               QStringLiteral("Training"), QStringLiteral("Lauf 1"), QStringLiteral("Lauf 2"),
                               QStringLiteral("Gesamt")};
    // The headings stand where the list draws its columns: the pieces of a
    // line that starts with an empty field, like every standings line.
    const QList<int> columns = ListBox1->pieceOffsets(QLatin1Char('\t') + headings.join(QLatin1Char('\t')));
    ui::Label** const targets[] = {&Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18};
    for (int i = 0; i < headings.size(); ++i) {
        // i + 1 skips that empty piece. Adding the list's x (4) plus 2 moves each offset into
        // Panel1's coordinates, for example "Pl." lands at 6 + columns[1].
        const int x = ListBox1->x() + 2 + columns[i + 1];
        *targets[i] = label(Panel1, headings[i], QRect(x, 12, 110, 24), 13);
    }
}

void TForm6::buildPlacePanel() {
    Panel4 = panel(client(), QRect(rightLeft, 4, rightWidth, 176));
    Label22 = label(Panel4, QString(), QRect(12, 8, rightWidth - 24, 30), 20);
    Label19 = label(Panel4, QString(), QRect(12, 46, rightWidth - 24, 40), 30);
    Label20 = label(Panel4, QString(), QRect(12, 88, rightWidth - 24, 40), 30);
    Label21 = label(Panel4, QString(), QRect(12, 132, rightWidth - 24, 36), 24, false);
}

void TForm6::buildStartPanel() {
    Panel2 = panel(client(), QRect(rightLeft, 184, rightWidth, 268));
    Label23 = label(Panel2, QString(), QRect(12, 8, rightWidth - 24, 32), 22);
    Label2 = label(Panel2, QString(), QRect(12, 48, rightWidth - 24, 60), 44);
    Label1 = label(Panel2, QString(), QRect(12, 112, rightWidth - 24, 40), 28, false);
    Label3 = label(Panel2, QString(), QRect(12, 168, 300, 44), 32);
    // Right-aligned in a wide box, so a clock that grows from "9:59" to "10:00" keeps its right
    // edge still.
    Label24 = label(Panel2, QStringLiteral("0:00"), QRect(rightWidth - 232, 160, 220, 96), 72);
    Label24->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TForm6::buildRunPanel() {
    Panel3 = panel(client(), QRect(rightLeft, 456, rightWidth, 229));
    const QStringList titles{QStringLiteral("Training:"), QStringLiteral("Lauf 1"), QStringLiteral("Lauf 2"),
                             QStringLiteral("Gesamt:")};
    ui::Label** const titleLabels[] = {&Label7, &Label8, &Label9, &Label10};
    ui::Label** const valueLabels[] = {&Label4, &Label5, &Label6, &Label11};
    for (int row = 0; row < titles.size(); ++row) {
        // The rows start at y 10, 64, 118 and 172; the last one ends at 220, inside the panel's
        // 229-pixel height.
        const int y = 10 + row * 54;
        *titleLabels[row] = label(Panel3, titles[row], QRect(12, y, 200, 48), 34);
        *valueLabels[row] = label(Panel3, QString(), QRect(224, y, rightWidth - 236, 48), 34);
    }
    // The titles and results blink and turn white by their own colour.
    for (ui::Label* l : {Label7, Label8, Label9, Label4, Label5, Label6}) l->setColor(ui::clBtnFace);
}

void TForm6::buildTimers() {
    const std::pair<QTimer**, void (TForm6::*)()> timers[] = {
        {&Timer1, &TForm6::Timer1Timer},
        {&Timer2, &TForm6::Timer2Timer},
        {&Timer3, &TForm6::Timer3Timer},
        {&Timer4, &TForm6::Timer4Timer},
    };
    for (const auto& [timer, handler] : timers) {
        *timer = new QTimer(this);
        (*timer)->setInterval(1000);
        // ui::guarded wraps each handler; the init-capture copies the member pointer out of the
        // loop variable so every connection calls its own handler.
        connect(*timer, &QTimer::timeout, this, ui::guarded([this, h = handler](auto&&...) { (this->*h)(); }));
    }
}

void TForm6::FormCreate() {
    // Only the value captions are cleared. The run titles, the column headings, Label22 and the
    // clock's "0:00" keep their text.
    for (ui::Label* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label11, Label19, Label20, Label21, Label23})
        l->setCaption(QString());
}

namespace {

// Any colour other than white becomes white, so a title in a third colour turns white on the first
// tick and then alternates with button face.
void toggleWhite(ui::Label* title) { title->setColor(title->Color() != ui::clWhite ? ui::clWhite : ui::clBtnFace); }

}  // namespace

void TForm6::Timer1Timer() { toggleWhite(Label7); }
void TForm6::Timer2Timer() { toggleWhite(Label8); }
void TForm6::Timer3Timer() { toggleWhite(Label9); }

void TForm6::Timer4Timer() {
    ++clockSeconds;
    // Carries over at 60 seconds: from 0:59 the next tick shows 1:00.
    if (clockSeconds > 59) {
        clockSeconds = 0;
        ++clockMinutes;
    }
    Label24->setCaption(infoClockText(clockMinutes, clockSeconds));
}
