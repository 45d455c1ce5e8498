// The live lists of the main window over a temporary event folder: the
// class standings in three views and their mirror on the info screen, the
// still-to-drive list, the overall and ladies' rankings, the interim
// standings and the fastest run of the day.
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTest>

namespace {

using mainfixture::Participant;

// Run 1 and the single-run time take zeitgleich, run 2 takes the rest of the total, and training
// is 30 s. For example, total(11, "Anton", 80.1, 40.05) gives run 2 as 40.05.
Participant total(int startnr, const char* name, double gesamt, double zeitgleich, const char* sex = "m") {
    Participant p;
    p.startnr = startnr;
    p.name = QString::fromUtf8(name);
    p.vorname = QStringLiteral("V");
    p.sex = QString::fromLatin1(sex);
    p.training = p.traing = 30;
    p.zeit1 = p.lauf_1 = zeitgleich;
    p.zeit2 = p.lauf_2 = gesamt - zeitgleich;
    p.gesamt = gesamt;
    p.zeitgleich = zeitgleich;
    return p;
}

// Class 1: equal totals of 80.1 (the better single run first), one of 81.0,
// one taken out of the scoring with penalties 1 and 2, one excluded, one
// still to drive; class 2: one woman with a total.
std::vector<Participant> raceDay() {
    // Dorn's total of 9998 with penalties 1 and 2 reads as "nicht gew" in the class standings.
    // Emil's 9999.99 reads as "Ausschluss".
    Participant out = total(14, "Dorn", 9998, 41);
    out.straf1 = 1;
    out.straf2 = 2;
    // Otto has only a training time, so he is the class's one participant still to drive.
    Participant open;
    open.startnr = 20;
    open.name = QStringLiteral("Offen");
    open.vorname = QStringLiteral("Otto");
    open.training = open.traing = 31;
    Participant lady = total(30, "Frau", 85.5, 42, "w");
    lady.klasse = 2;
    return {total(11, "Anton", 80.1, 40.05),
            total(12, "Berta", 80.1, 40.0, "w"),
            total(13, "Cäsar", 81.0, 40.5),
            out,
            total(15, "Emil", 9999.99, 41),
            open,
            lady};
}

// The fields of a list line, the name column trimmed (its padding depends
// on the font).
QStringList fields(const QString& line, int nameColumn) {
    QStringList f = line.split('\t');
    // Only the name column is trimmed, and only when the line has that many fields.
    if (nameColumn < f.size()) f[nameColumn] = f[nameColumn].trimmed();
    return f;
}

QStringList column(const ui::ListBox* box, int index) {
    QStringList values;
    // For the blank separator row " ", any index of 1 or more gives "".
    for (int i = 0; i < box->count(); ++i) values << box->Items().text(i).section('\t', index, index);
    return values;
}

// A desktop whose own font is larger than the one the lists were laid out
// for; set before the windows are created, as the desktop's is.
class DesktopFont {
  public:
    // Copies the current application font with a new point size. The destructor puts the saved
    // font back, and copying is deleted so the restore happens exactly once.
    explicit DesktopFont(int points) : saved_(QApplication::font()) {
        QFont large = saved_;
        large.setPointSize(points);
        QApplication::setFont(large);
    }
    ~DesktopFont() { QApplication::setFont(saved_); }
    DesktopFont(const DesktopFont&) = delete;
    DesktopFont& operator=(const DesktopFont&) = delete;

  private:
    QFont saved_;
};

class ListsWindow : public ::testing::Test {
  protected:
    mainfixture::MainWindow window{raceDay()};
    TForm1& form = window.form();

    // Sets the class, view and start number globals and the field, then rebuilds the class
    // standings for that view.
    void showClass(int klasse, const QString& sortfeld, const QString& startnr) {
        pub_klasse = klasse;
        pub_sortfeld = sortfeld;
        form.Edit1->setText(startnr);
        form.lb1result(sortfeld);
    }
    QString line(int index) const { return form.ListBox1->Items().text(index); }
};

// Berta and Anton both total 80.1; Berta is first on her better single run (40.0 against 40.05).
// Both get "1.", so Cäsar follows as "3.". Dorn's run 2 of 9998 − 41 = 9957 s reads 2:45:57,00.
// Row 2 is Cäsar, start number 13, which is selected, and his place, 3, lands in pub_platzwahl.
TEST_F(ListsWindow, TotalViewLinesSharedPlacesAndCodes) {
    showClass(1, "gesamt", "13");
    ASSERT_EQ(form.ListBox1->count(), 6);  // five rows and the blank after the fifth
    EXPECT_EQ(fields(line(0), 3),
              (QStringList{"", "1.", "12", "Berta V", "0:30,00", "0:40,00", "0:40,10", "1:20,10", ""}));
    EXPECT_EQ(fields(line(3), 3),
              (QStringList{"", "--.", "14", "Dorn V", "0:30,00", "0:41,00 +1", "2:45:57,00 +2", "nicht gew", ""}));
    EXPECT_EQ(column(form.ListBox1, 1), (QStringList{"1.", "1.", "3.", "--.", "--.", ""}));
    EXPECT_EQ(column(form.ListBox1, 7).mid(3, 2), (QStringList{"nicht gew", "Ausschluss"}));
    EXPECT_EQ(line(5), " ");
    EXPECT_GE(form.textBreite(line(0).section('\t', 3, 3)), 90);
    EXPECT_EQ(form.ListBox1->ItemIndex(), 2);
    EXPECT_EQ(pub_platzwahl, 3);
    for (ui::Label* shown : {form.Label15, form.Label16, form.Label17, form.Label18, form.Label19})
        EXPECT_FALSE(shown->isHidden());
}

// Where a piece of a line of the class standings starts and ends, in the
// coordinates of the panel that holds the list and its headings.
struct PieceSpan {
    int left, right;
};
// The left edge is the row's left plus the piece's tab offset, and the right edge adds the piece's
// text width in the list font. Both are mapped from the viewport into the parent panel, the
// coordinates the heading labels use.
PieceSpan pieceSpan(const ui::ListBox* box, int row, int piece) {
    const QString text = box->Items().text(row);
    const QRect rect = box->lineRect(row);
    const int left = rect.left() + box->pieceOffsets(text)[piece];
    const int width = QFontMetrics(box->font()).horizontalAdvance(text.section('\t', piece, piece));
    const QWidget* panel = box->parentWidget();
    return {box->viewport()->mapTo(panel, QPoint(left, 0)).x(),
            box->viewport()->mapTo(panel, QPoint(left + width, 0)).x()};
}

// DesktopFont is the first base, so the large font is set before ListsWindow builds the window and
// is restored only after the window is gone.
class ListsWindowOnALargeDesktopFont : private DesktopFont, public ListsWindow {
  protected:
    ListsWindowOnALargeDesktopFont() : DesktopFont(11) {}
};

// At 11 points, each time column of Dorn's row starts within 8 px of its heading, and the last
// column of the five rows ends inside the list's visible width.
TEST_F(ListsWindowOnALargeDesktopFont, StandingsColumnsStandUnderTheirHeadingsInsideTheList) {
    showClass(1, "gesamt", "13");
    const int dorn = 3;  // the widest texts: penalties and a code
    const std::pair<int, ui::Label*> columns[] = {
        {4, form.Label16}, {5, form.Label17}, {6, form.Label18}, {7, form.Label19}};
    for (const auto& [piece, heading] : columns)
        EXPECT_NEAR(pieceSpan(form.ListBox1, dorn, piece).left, heading->x(), 8) << heading->Caption().toStdString();
    const QWidget* rows = form.ListBox1->viewport();
    const int listRight = rows->mapTo(form.Panel1, QPoint(rows->width(), 0)).x();
    for (int row = 0; row < 5; ++row) EXPECT_LE(pieceSpan(form.ListBox1, row, 7).right, listRight) << row;
}

// The info screen repeats the lines under its own tab stops. Its labels show the selected row:
// Cäsar, third, with 81.0 s read as 1:21,00.
TEST_F(ListsWindow, InfoScreenMirrorsTheStandings) {
    pub_listtitel = "vorläufiges Gesamtergebnis:";
    showClass(1, "gesamt", "13");
    ASSERT_EQ(Form6->ListBox1->count(), form.ListBox1->count());
    for (int i = 0; i < form.ListBox1->count(); ++i) EXPECT_EQ(Form6->ListBox1->Items().text(i), line(i));
    EXPECT_EQ(Form6->ListBox1->tabStops(), (QList<int>{2, 20, 34, 135, 180, 225, 280, 345}));
    EXPECT_EQ(form.ListBox1->tabStops(), (QList<int>{5, 25, 45, 70, 120, 170, 220, 270}));
    EXPECT_EQ(Form6->Label22->Caption(), "vorläufiges Gesamtergebnis: Klasse 1");
    EXPECT_EQ(Form6->Label19->Caption(), "3. Platz");
    EXPECT_EQ(Form6->Label20->Caption(), "Cäsar V");
    EXPECT_EQ(Form6->Label21->Caption(), "Gesamtzeit: 1:21,00");
    EXPECT_EQ(form.Label2->Caption(), "vorläufiges Gesamtergebnis:");
    EXPECT_EQ(form.Label3->Caption(), "Klasse 1");
}

// In the run-1 view Berta (40.0), Anton (40.05) and Cäsar (40.5) are 1. to 3., and Anton, index 1,
// is selected. In the training view the five with 30 s share "1.", and Otto with 31 s is "6."
// after the blank row. Order among the equal rows is not fixed, so Anton's row is looked up by
// number.
TEST_F(ListsWindow, RunOneAndTrainingViews) {
    showClass(1, "lauf_1", "11");
    EXPECT_EQ(fields(line(0), 3), (QStringList{"", "1.", "12", "Berta V", "0:30,00", "0:40,00", "", "", ""}));
    // In the run-1 view the total decides the code: no place for those out.
    EXPECT_EQ(column(form.ListBox1, 1), (QStringList{"1.", "2.", "3.", "--.", "--.", ""}));
    EXPECT_EQ(form.ListBox1->ItemIndex(), 1);
    EXPECT_TRUE(form.Label18->isHidden());
    EXPECT_FALSE(form.Label17->isHidden());

    showClass(1, "traing", "20");
    const int anton = int(column(form.ListBox1, 2).indexOf("11"));
    ASSERT_GE(anton, 0);
    EXPECT_EQ(fields(line(anton), 3), (QStringList{"", "1.", "11", "Anton V", "0:30,00", "", "", "", ""}));
    EXPECT_EQ(column(form.ListBox1, 1), (QStringList{"1.", "1.", "1.", "1.", "1.", "", "6."}));
    EXPECT_EQ(form.ListBox1->ItemIndex(), 6);
    EXPECT_TRUE(form.Label17->isHidden());
}

// A start number that is not a number selects row 0 in every view and shows no dialog. "020" is
// read as 20 and selects Otto at index 6.
TEST_F(ListsWindow, StartNumberFieldThatIsNoNumberMatchesNoRow) {
    for (const char* text : {"", "abc", "7,5"})
        for (const char* view : {"traing", "lauf_1", "gesamt"}) {
            showClass(1, view, text);
            EXPECT_EQ(form.ListBox1->ItemIndex(), 0) << text << " " << view;
        }
    showClass(1, "traing", "020");
    EXPECT_EQ(form.ListBox1->ItemIndex(), 6);
    EXPECT_TRUE(window.dialogs().boxes().isEmpty());
}

TEST_F(ListsWindow, ActivationWithAWrongStartNumberShowsNoError) {
    pub_sortfeld = "traing";
    form.Edit1->setText("abc");
    ASSERT_TRUE(window.showActive());
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join('|').toStdString();
    EXPECT_GT(form.ListBox1->count(), 0);
}

// Each still-to-drive line is the start number, the name, then "x" or "--" for training, run 1 and
// run 2; Gustav has training and run 1. Label39 counts the lines. Choosing an unknown start number
// falls back to row 0, and class 3 has nobody left to drive.
TEST_F(ListsWindow, StillToDriveList) {
    Participant trained;
    trained.startnr = 21;
    trained.name = "Gustav";
    trained.vorname = "G";
    trained.training = trained.traing = 33;
    trained.zeit1 = trained.lauf_1 = 40;
    window.folder().add({trained});
    pub_klasse = 1;
    form.Edit1->setText("21");
    form.lb2result();
    EXPECT_EQ(form.ListBox2->Items().all(), (QStringList{"20\tOffen Otto\tx\t--\t--", "21\tGustav G\tx\tx\t--"}));
    EXPECT_EQ(form.Label39->Caption(), "2");
    EXPECT_EQ(form.Label26->Caption(), "Klasse 1:");
    EXPECT_EQ(form.ListBox2->ItemIndex(), 1);
    EXPECT_EQ(form.ListBox2->tabStops(), (QList<int>{4, 15, 80, 90, 100}));

    form.waehleListBox2Startnr("20");
    EXPECT_EQ(form.ListBox2->ItemIndex(), 0);
    form.waehleListBox2Startnr("21");
    EXPECT_EQ(form.ListBox2->ItemIndex(), 1);
    form.waehleListBox2Startnr("99");
    EXPECT_EQ(form.ListBox2->ItemIndex(), 0);

    pub_klasse = 3;
    form.lb2result();
    EXPECT_EQ(form.ListBox2->count(), 0);
    EXPECT_EQ(form.Label39->Caption(), "0");
}

// A start number without a driver shows "--" as its name, the warning panel and a yellow list, and
// Edit1 jumps to 22. Building the still-to-drive list also logs error 504. A later rebuild for a
// named participant hides the panel and turns the list white again.
TEST_F(ListsWindow, ParticipantWithoutDriverIsShownAndLogged) {
    Participant orphan;
    orphan.startnr = 22;
    orphan.withDriver = false;
    orphan.training = orphan.traing = 29;
    window.folder().add({orphan});
    showClass(1, "traing", "11");
    EXPECT_EQ(line(0).section('\t', 3, 3), "--");
    EXPECT_FALSE(form.Panel10->isHidden());
    EXPECT_EQ(form.Label47->Caption(), "Der StartNr. 22 ist kein Name zugeordnet!");
    EXPECT_EQ(form.Label49->Caption(), "22");
    EXPECT_EQ(form.Edit1->Text(), "22");
    EXPECT_EQ(form.ListBox1->Color(), ui::clYellow);

    form.lb2result();
    EXPECT_TRUE(form.ListBox2->Items().all().contains("22\t--\tx\t--\t--"));
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler 504 - lb2result Datenübernahme zname"));

    form.Edit1->setText("11");
    form.lb1result("gesamt");
    EXPECT_TRUE(form.Panel10->isHidden());
    EXPECT_EQ(form.ListBox1->Color(), ui::clWhite);
}

// The overall ranking starts with a heading line. Berta and Anton's equal 1:20,10 get places 1 and
// 2 here, not a shared place. Dorn reads "n. gew (3)", his penalties 1 + 2. Row 4, Frau (30), is
// selected. The ladies' list numbers its own places.
TEST_F(ListsWindow, OverallAndLadiesRankings) {
    pub_sortfeld = "gesamt";
    form.Edit1->setText("30");
    form.ergebnis();
    const QStringList overall = form.ListBox3->Items().all();
    ASSERT_EQ(overall.size(), 7);
    EXPECT_EQ(overall[0], "Pl\tNr\tNAME\tCLUB\tKl.\tZEIT");
    EXPECT_EQ(overall[1], "1.\t12\tBerta V\tMSC 1\t1\t1:20,10");
    EXPECT_EQ(overall[2], "2.\t11\tAnton V\tMSC 1\t1\t1:20,10");
    EXPECT_EQ(overall[3], "3.\t13\tCäsar V\tMSC 1\t1\t1:21,00");
    EXPECT_EQ(overall[4], "4.\t30\tFrau V\tMSC 1\t2\t1:25,50");
    EXPECT_EQ(overall[5], "--.\t14\tDorn V\tMSC 1\t1\tn. gew (3)");
    EXPECT_EQ(overall[6], "--.\t15\tEmil V\tMSC 1\t1\tAusschl.");
    EXPECT_EQ(form.ListBox3->ItemIndex(), 4);
    EXPECT_EQ(form.ListBox4->Items().all(),
              (QStringList{"\t1\t12\tBerta V\tMSC 1\t1:20,10", "\t2\t30\tFrau V\tMSC 1\t1:25,50"}));
    EXPECT_EQ(form.Label29->Caption(), "Gesamtwertung (alle Klassen)");
    EXPECT_EQ(form.ListBox3->tabStops(), (QList<int>{18, 35, 100, 160, 180}));
    EXPECT_EQ(form.ListBox4->tabStops(), (QList<int>{2, 12, 25, 96, 110, 170, 180}));
}

// Without clubs.dbf the ranking logs error 101, keeps only the heading line and shows no dialog.
TEST_F(ListsWindow, RankingFailureIsLoggedAndShowsNothing) {
    pub_sortfeld = "gesamt";
    ASSERT_TRUE(QFile::remove(window.folder().path() + "/clubs.dbf"));
    form.ergebnis();
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler 101 - procedure ergebnis"));
    EXPECT_EQ(form.ListBox3->Items().all(), QStringList{"Pl\tNr\tNAME\tCLUB\tKl.\tZEIT"});
    EXPECT_TRUE(window.dialogs().boxes().isEmpty());
}

// Another program keeps the class as text; one participant's class is no
// number, so reading the ranking stops at his row. The rows read before it
// stay in the list, as the window shows them from start-up on.
TEST(RankingReadStoppingHalfWay, KeepsTheLinesReadSoFarAndLogsTheError) {
    // Rebuilds the participant table with klasse as a four-character text column and fills it with
    // the classes '1', 'x' and '2'. Reading stops at the 'x' row, so only Anton, read before it,
    // stays.
    const auto classAsText = [](dbase::TDatabase& db) {
        const QString folder = db.folder();
        db.Close();
        const QString table = coredata::findTableFile(folder, "teilnehmer");
        ASSERT_TRUE(QFile::remove(table));
        std::vector<dbase::FieldDef> fields = coredata::teilnehmerLayout().fields;
        for (dbase::FieldDef& f : fields)
            if (f.name == "klasse") f = {"klasse", 'C', 4, 0};
        dbase::createTable(table, fields);
        db.OpenFolder(folder);
        dbase::TQuery q(db);
        q.SQL << "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich) values "
                 "(1011, 11, '1', 80.1, 40), (1012, 12, 'x', 81, 40), (1013, 13, '2', 82, 41)";
        q.ExecSQL();
    };
    mainfixture::MainWindow window(
        {total(11, "Anton", 80.1, 40), total(12, "Berta", 81, 40), total(13, "Cäsar", 82, 41)}, classAsText);
    EXPECT_EQ(window.form().ListBox3->Items().all(),
              (QStringList{"Pl\tNr\tNAME\tCLUB\tKl.\tZEIT", "1.\t11\tAnton V\tMSC 1\t1\t1:20,10"}));
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler 101 - procedure ergebnis"));
}

// Outside the total view the list keeps the interim lines, while caption and tab stops are those
// of the overall ranking.
TEST_F(ListsWindow, RankingIsKeptOutsideTheTotalView) {
    pub_klasse = 1;
    form.zeigeZwischenstand();
    const QStringList interim = form.ListBox3->Items().all();
    pub_sortfeld = "lauf_1";
    form.ergebnis();
    EXPECT_EQ(form.ListBox3->Items().all(), interim);
    EXPECT_EQ(form.Label29->Caption(), "Gesamtwertung (alle Klassen)");
    EXPECT_EQ(form.ListBox3->tabStops(), (QList<int>{18, 35, 100, 160, 180}));
}

// Interim lines are the place with a trailing space, the start number, the name padded with 17
// spaces, an empty field and the run-1 time. Cäsar, field 13, is third and selected. Dorn and Emil
// both have 41 s and are numbered 4 and 5 in either order; only Dorn's line carries "+1".
TEST_F(ListsWindow, InterimStandingsAfterRunOne) {
    pub_klasse = 1;
    form.Edit1->setText("13");
    form.zeigeZwischenstand();
    EXPECT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    EXPECT_EQ(form.ListBox3->tabStops(), (QList<int>{3, 13, 26, 120, 125, 155, 170}));
    const QStringList lines = form.ListBox3->Items().all();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "1. \t12\tBerta V" + QString(17, ' ') + "\t\t0:40,00");
    EXPECT_EQ(lines[2], "3. \t13\tCäsar V" + QString(17, ' ') + "\t\t0:40,50");
    // Equal run-1 results are numbered on.
    EXPECT_EQ(column(form.ListBox3, 0).mid(3), (QStringList{"4. ", "5. "}));
    EXPECT_TRUE(lines[3].endsWith("\t\t0:41,00 +1") || lines[4].endsWith("\t\t0:41,00 +1"));
    EXPECT_EQ(form.ListBox3->ItemIndex(), 2);
}

// Berta's run 1 of 40.0 s is the day's lowest. The holder label reads start number, three spaces,
// then the name.
TEST_F(ListsWindow, FastestRunOnActivation) {
    ASSERT_TRUE(window.showActive());
    EXPECT_EQ(form.Label36->Caption(), "12   Berta V");
    EXPECT_EQ(form.Label38->Caption(), "0:40,00");
    EXPECT_DOUBLE_EQ(pub_bestzeit, 40.0);
}

// A run 2 of 39.5 beats a run 1 of 40. The inner scope destroys that window before the next is
// built. With training times only, both labels are empty and pub_bestzeit stays at 36000.
TEST(FastestRun, RunTwoAndNoneAtAll) {
    Participant second;
    second.startnr = 11;
    second.name = "B";
    second.vorname = "b";
    second.zeit2 = second.lauf_2 = 39.5;
    Participant first = second;
    first.startnr = 10;
    first.zeit2 = first.lauf_2 = 0;
    first.zeit1 = first.lauf_1 = 40;
    {
        mainfixture::MainWindow window({first, second});
        ASSERT_TRUE(window.showActive());
        EXPECT_EQ(window.form().Label36->Caption(), "11   B b");
        EXPECT_EQ(window.form().Label38->Caption(), "0:39,50");
    }
    Participant trainedOnly = first;
    trainedOnly.zeit1 = trainedOnly.lauf_1 = 0;
    trainedOnly.training = trainedOnly.traing = 20;
    mainfixture::MainWindow window({trainedOnly});
    ASSERT_TRUE(window.showActive());
    EXPECT_EQ(window.form().Label36->Caption(), "");
    EXPECT_EQ(window.form().Label38->Caption(), "");
    EXPECT_DOUBLE_EQ(pub_bestzeit, 36000.0);
}

// The info screen shows the club and the name, and prefixes the start number with "StartNr. ".
TEST_F(ListsWindow, ShownParticipantOnBothScreens) {
    form.zeigeFahrer("Hans Meier", "MSC 1", "7", "Klasse 2", "1007");
    EXPECT_EQ(form.Label1->Caption(), "Hans Meier");
    EXPECT_EQ(form.Label4->Caption(), "MSC 1");
    EXPECT_EQ(form.Label8->Caption(), "7");
    EXPECT_EQ(form.Label33->Caption(), "Klasse 2");
    EXPECT_EQ(form.Label32->Caption(), "1007");
    EXPECT_EQ(Form6->Label1->Caption(), "MSC 1");
    EXPECT_EQ(Form6->Label2->Caption(), "Hans Meier");
    EXPECT_EQ(Form6->Label3->Caption(), "StartNr. 7");
}

}  // namespace
