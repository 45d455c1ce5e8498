/*
 * Builds the team scoring window. "Wertung erstellen" empties the lists and then runs three steps
 * in order: it counts the starters, lists the clubs of the day while computing the teams, and
 * shows the ranking. starters_ carries the counts from the first step to the second, so that order
 * is required. Of the class boxes, only class 6 can be changed, and it decides whether that class
 * is counted. "Ausdruck" is enabled only after a computation, and every activation disables it
 * again.
 */
#include "windows/teamscoring/teamscoringwindow.h"

#include "output/teams/teamprint.h"
#include "output/teams/teamsql.h"
#include "platform/dbase/database.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/teamscoring/teamprintdialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

void fill(ui::ListBox* box, const QStringList& lines) {
    for (const QString& line : lines) box->Items().add(line);
}

// These stops are shared by the ranking list's minimum width and its display.
const QList<int> rankingTabStops = {20, 140, 190, 160};

}  // namespace

TForm24::TForm24(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    Button1->OnClick = [this] { Button1Click(); };
    Button2->OnClick = [this] { Button2Click(); };
    Button3->OnClick = [this] { Button3Click(); };
    QB_NAME_OBJECTS(Panel1, Panel2, Panel3, Panel4, Button1, Button2, Button3, ListBox1, ListBox2, ListBox3, ListBox4,
                    ListBox5, CheckBox6);
    runFormCreate();
}

TForm24::~TForm24() = default;

void TForm24::buildLayout() {
    setCaption(QStringLiteral("Mannschafts-Wertung"));
    setKeyPreview(true);
    auto* grid = new QGridLayout(client());
    Panel1 = new ui::Panel(client());
    Panel2 = new ui::Panel(client());
    Panel3 = new ui::Panel(client());
    Panel4 = new ui::Panel(client());
    grid->addWidget(Panel1, 0, 0, 2, 1);
    grid->addWidget(Panel2, 0, 1);
    grid->addWidget(Panel3, 1, 1);
    grid->addWidget(Panel4, 0, 2, 2, 1);
    grid->setColumnStretch(1, 3);
    buildStatisticsPanel();
    buildRankingPanel();
    buildClassPanel();
    buildClubPanel();
    resize(1100, 640);
}

void TForm24::buildStatisticsPanel() {
    auto* box = new QVBoxLayout(Panel1);
    Button1 = new ui::Button(QStringLiteral("Wertung erstellen"), Panel1);
    Button2 = new ui::Button(QStringLiteral("Ausdruck"), Panel1);
    Button2->setEnabled(false);
    ListBox1 = new ui::ListBox(Panel1);
    ListBox3 = new ui::ListBox(Panel1);
    box->addWidget(Button1);
    box->addWidget(Button2);
    box->addWidget(new ui::Label(QStringLiteral("Statistik"), Panel1));
    box->addWidget(ListBox1);
    box->addWidget(new ui::Label(QStringLiteral("Starter je Club"), Panel1));
    box->addWidget(ListBox3);
}

void TForm24::buildRankingPanel() {
    auto* box = new QVBoxLayout(Panel2);
    ListBox2 = new ui::ListBox(Panel2);
    ListBox2->setTabStops(rankingTabStops);
    // The team's points stand at the third tab stop: the list is never
    // narrower than that column with a four-digit total.
    const int pointsEnd = ListBox2->pieceOffsets(QStringLiteral("1.\tTeam\t\t9999,99")).last() +
                          ListBox2->fontMetrics().horizontalAdvance(QStringLiteral("9999,99"));
    // Beyond the end of the points column, the width adds both frame edges, the width of a
    // vertical scroll bar and 8 pixels of margin.
    ListBox2->setMinimumWidth(pointsEnd + 2 * ListBox2->frameWidth() +
                              ListBox2->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8);
    Button3 = new ui::Button(QStringLiteral("Testcode"), Panel2);
    // "Testcode" stays hidden. Its handler fills the ranking list with the club numbers of the
    // day.
    Button3->setVisible(false);
    box->addWidget(new ui::Label(QStringLiteral("Mannschaftswertung"), Panel2));
    box->addWidget(ListBox2);
    box->addWidget(Button3);
}

void TForm24::buildClassPanel() {
    auto* grid = new QGridLayout(Panel3);
    grid->addWidget(new ui::Label(QStringLiteral("gewertet werden Teams"), Panel3), 0, 0, 1, 3);
    grid->addWidget(new ui::Label(QStringLiteral("der Klassen"), Panel3), 1, 0, 1, 3);
    for (int k = 0; k < 6; ++k) {
        auto* check = new QCheckBox(QStringLiteral("Klasse %1").arg(k + 1), Panel3);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(k + 1));
        check->setChecked(true);
        // All boxes start checked, and only class 6 can be unchecked.
        check->setEnabled(k == 5);
        // The boxes are laid out in two rows of three. For example, k = 4 goes to grid row 3,
        // column 1.
        grid->addWidget(check, 2 + k / 3, k % 3);
        CheckBoxes[k] = check;
    }
    CheckBox6 = CheckBoxes[5];
}

void TForm24::buildClubPanel() {
    auto* grid = new QGridLayout(Panel4);
    ListBox4 = new ui::ListBox(Panel4);
    ListBox5 = new ui::ListBox(Panel4);
    grid->addWidget(new ui::Label(QStringLiteral("Club-Nr"), Panel4), 0, 0);
    grid->addWidget(new ui::Label(QStringLiteral("Clubname "), Panel4), 0, 1);
    // The club-number column is as wide as its header text plus 30 pixels.
    ListBox4->setMaximumWidth(ListBox4->fontMetrics().horizontalAdvance(QStringLiteral("Club-Nr")) + 30);
    grid->addWidget(ListBox4, 1, 0);
    grid->addWidget(ListBox5, 1, 1);
    grid->setColumnStretch(1, 3);
}

dbase::TQuery& TForm24::query() {
    // The query is created on first use, on the main window's database.
    if (!Query1) Query1 = std::make_unique<dbase::TQuery>(*Form1->Database1);
    return *Query1;
}

bool TForm24::withClassSix() const { return CheckBox6->isChecked(); }

void TForm24::FormActivate() {
    // Activation clears the statistics, the ranking and the club starters. The club number and
    // club name lists are left as they are.
    ListBox1->Items().clear();
    ListBox2->Items().clear();
    ListBox3->Items().clear();
    Button2->setEnabled(false);
}

void TForm24::FormKeyDown(int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Escape) Close();
}

void TForm24::Button1Click() {
    // All five lists are emptied first, so repeated clicks replace the lines instead of adding to
    // them.
    for (ui::ListBox* box : {ListBox2, ListBox3, ListBox1, ListBox4, ListBox5}) box->Items().clear();
    starterStatistik();
    mannschaftenBerechnen();
    mannschaftswertungAnzeigen();
    Button2->setEnabled(true);
}

// Printing uses the main window's query, not this window's own query.
void TForm24::Button2Click() { druckeMannschaftswertung(*Form1->Query1, QStringLiteral("J")); }

void TForm24::Button3Click() {
    ListBox3->Items().clear();
    fill(ListBox2, teams::clubNumbersOfTheDay(query()));
}

void TForm24::starterStatistik() {
    // The tab stops are set again on every run, before the lines are filled in.
    ListBox1->setTabStops({10, 10, 35});
    ListBox1->Items().clear();
    starters_ = teams::countStarters(query());
    fill(ListBox1, teams::statisticsLines(starters_, withClassSix()));
}

void TForm24::mannschaftenBerechnen() {
    const std::vector<teams::ClubEntry> clubs = teams::clubsOfTheDay(query());
    for (const teams::ClubEntry& club : clubs) {
        // A club without a number gets an empty line, so the number and name lists stay aligned
        // row by row.
        ListBox4->Items().add(club.clubnummer ? QString::number(*club.clubnummer) : QString());
        ListBox5->Items().add(club.clubname);
    }
    // The computation uses the clubs just listed and the starter counts from starterStatistik.
    teams::mannschaftenBerechnen(query(), clubs, starters_, withClassSix());
}

void TForm24::mannschaftswertungAnzeigen() {
    ListBox2->setTabStops(rankingTabStops);
    ListBox3->setTabStops({69, 70, 190, 160});
    ListBox2->Items().clear();
    ListBox3->Items().clear();
    const std::vector<teams::Team> ranking = teams::readTeams(query());
    // The same team list feeds both the club starters and the ranking.
    fill(ListBox3, teams::clubStarterLines(ranking));
    fill(ListBox2, teams::rankingLines(ranking));
}
