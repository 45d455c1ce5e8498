// After every change of stored results the main window's lists and the
// fastest run of the day show what the table holds, whatever view of the
// class standings is on: a correction, a scoring-state change, a class
// change, deleting a participant, a class's times or the whole day. Each
// change is made through its menu entry or dialog, then the lists are read.
#include "core/correction/correctionfields.h"
#include "core/data/mainstate.h"
#include "core/lists/interimreader.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingline.h"
#include "core/lists/stilltodrivereader.h"
#include "tests/support/mainfixture.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/timecorrection/timecorrectiondialog.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <functional>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

namespace {

using mainfixture::Participant;
using ui::Answer;

Participant finished(int startnr, int klasse, const char* name, const char* vorname, const char* sex, double lauf1,
                     double lauf2) {
    return mainfixture::finished({.startnr = startnr, .klasse = klasse, .name = name, .vorname = vorname, .sex = sex},
                                 lauf1, lauf2);
}

// Class 1: Adam and Brandt finished. Class 3: Conrad finished with the
// fastest run of the day (45,5), Dietz excluded, Ernst after run 1.
std::vector<Participant> raceDay() {
    Participant excluded = finished(32, 3, "Dietz", "Eva", "w", 50, 51);
    excluded.gesamt = 9999.99;
    Participant afterRun1{.startnr = 33, .klasse = 3, .name = "Ernst", .vorname = "Finn"};
    afterRun1.training = afterRun1.traing = 52;
    afterRun1.zeit1 = afterRun1.lauf_1 = 55;
    return {finished(1, 1, "Adam", "Ben", "m", 61, 62), finished(2, 1, "Brandt", "Carla", "w", 60, 65),
            finished(31, 3, "Conrad", "Dora", "w", 45.5, 47), excluded, afterRun1};
}

const QString heading = "Pl\tNr\tNAME\tCLUB\tKl.\tZEIT";
const QString adam = "\t1\tAdam Ben\tMSC 1\t1\t2:03,00";
const QString brandt = "\t2\tBrandt Carla\tMSC 1\t1\t2:05,00";
const QString conrad = "\t31\tConrad Dora\tMSC 1\t3\t1:32,50";
const QString dietzExcluded = "--.\t32\tDietz Eva\tMSC 1\t3\tAusschl.";

struct Change {
    const char* what;
    std::function<void(TForm1&, ui::ScriptedDialogs&)> make;
    double fastest;  // 0: none
    QString fastestHolder;
    QString fastestTime;
    QStringList overall;
    QStringList ladies;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.what; }

class ListsAfterChanges : public ::testing::TestWithParam<Change> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(window.showActive());
        ASSERT_EQ(form.Label38->Caption(), "0:45,50");
    }
    mainfixture::MainWindow window{raceDay()};
    TForm1& form = window.form();
};

// The start number typed into its field and Enter: the participant is shown.
void show(TForm1& form, int startnr) {
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    QTest::keyClicks(form.Edit1, QString::number(startnr));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    ASSERT_EQ(form.Label8->Caption(), QString::number(startnr));
}

// The correction dialog for run 1 of the participant shown, worked by keys.
void correctRun1(TForm1& form, int startnr, const QString& seconds) {
    show(form, startnr);
    form.Korrekt1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() == Form9->Edit2; }));
    Form9->Edit3->setFocus();
    Form9->Edit3->selectAll();
    QTest::keyClicks(Form9->Edit3, seconds);
    QTest::mouseClick(Form9->Button1, Qt::LeftButton);
}

const Change changes[] = {
    {"times of class 3 deleted",
     [](TForm1& f, ui::ScriptedDialogs& d) {
         d.answerNext(Answer::Yes);
         f.Klasse36->trigger();
     },
     60, "2   Brandt Carla", "1:00,00", QStringList{heading, "1." + adam, "2." + brandt},
     QStringList{"\t1\t2\tBrandt Carla\tMSC 1\t2:05,00"}},
    {"the holder of the fastest run deleted",
     [](TForm1& f, ui::ScriptedDialogs& d) {
         show(f, 31);
         d.answerNext(Answer::Yes);
         f.Teilnehmerlschen1->trigger();
     },
     50, "32   Dietz Eva", "0:50,00", QStringList{heading, "1." + adam, "2." + brandt, dietzExcluded},
     QStringList{"\t1\t2\tBrandt Carla\tMSC 1\t2:05,00", "\t--.\t32\tDietz Eva\tMSC 1\tAusschl."}},
    {"the whole day deleted",
     [](TForm1& f, ui::ScriptedDialogs& d) {
         d.answerNext(Answer::Yes);
         f.Tageswertunglschen1->trigger();
     },
     0, "", "", QStringList{heading}, QStringList{}},
    {"back into the scoring in the run-1 view",
     [](TForm1& f, ui::ScriptedDialogs&) {
         show(f, 32);
         f.Panel19Click();  // the view chooser's "nach Lauf 1"
         ASSERT_EQ(pub_sortfeld, "lauf_1");
         f.inWertungzurck1->trigger();
     },
     45.5, "31   Conrad Dora", "0:45,50",
     QStringList{heading, "1." + conrad, "2.\t32\tDietz Eva\tMSC 1\t3\t1:41,00", "3." + adam, "4." + brandt},
     QStringList{"\t1\t31\tConrad Dora\tMSC 1\t1:32,50", "\t2\t32\tDietz Eva\tMSC 1\t1:41,00",
                 "\t3\t2\tBrandt Carla\tMSC 1\t2:05,00"}},
    {"a class change",
     [](TForm1& f, ui::ScriptedDialogs&) {
         show(f, 1);
         f.Klasse23->trigger();
     },
     45.5, "31   Conrad Dora", "0:45,50",
     QStringList{heading, "1." + conrad, "2.\t1\tAdam Ben\tMSC 1\t2\t2:03,00", "3." + brandt, dietzExcluded},
     QStringList{"\t1\t31\tConrad Dora\tMSC 1\t1:32,50", "\t2\t2\tBrandt Carla\tMSC 1\t2:05,00",
                 "\t--.\t32\tDietz Eva\tMSC 1\tAusschl."}},
    {"run 1 of the fastest corrected", [](TForm1& f, ui::ScriptedDialogs&) { correctRun1(f, 31, "58,50"); }, 47,
     "31   Conrad Dora", "0:47,00",
     QStringList{heading, "1.\t31\tConrad Dora\tMSC 1\t3\t1:45,50", "2." + adam, "3." + brandt, dietzExcluded},
     QStringList{"\t1\t31\tConrad Dora\tMSC 1\t1:45,50", "\t2\t2\tBrandt Carla\tMSC 1\t2:05,00",
                 "\t--.\t32\tDietz Eva\tMSC 1\tAusschl."}},
};

TEST_P(ListsAfterChanges, EveryListShowsWhatTheTableHolds) {
    const Change& change = GetParam();
    change.make(form, window.dialogs());
    EXPECT_EQ(form.Label36->Caption(), change.fastestHolder);
    EXPECT_EQ(form.Label38->Caption(), change.fastestTime);
    EXPECT_DOUBLE_EQ(pub_bestzeit, change.fastest > 0 ? change.fastest : coredata::noFastestRun);
    EXPECT_EQ(form.ListBox3->Items().all(), change.overall);
    EXPECT_EQ(form.ListBox4->Items().all(), change.ladies);
    // The info screen mirrors the class standings whatever changed them.
    EXPECT_EQ(Form6->ListBox1->Items().all(), form.ListBox1->Items().all());
}

INSTANTIATE_TEST_SUITE_P(EveryChange, ListsAfterChanges, ::testing::ValuesIn(changes),
                         [](const ::testing::TestParamInfo<Change>& info) {
                             QString name = QString::fromUtf8(info.param.what);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

// The times of a class are deleted while the overall list shows the
// interim standings after run 1 of that class (its next participant is on
// run 2): they stay there and are read anew, and the ladies' list loses
// what was deleted.
TEST_F(ListsAfterChanges, InterimStandingsStayAndAreReadAnew) {
    show(form, 33);
    ASSERT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    ASSERT_EQ(form.ListBox3->count(), 3);
    window.dialogs().answerNext(Answer::Yes);
    form.zeitenLoeschen(3);
    EXPECT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    EXPECT_TRUE(form.ListBox3->Items().all().isEmpty());
    EXPECT_EQ(form.ListBox4->Items().all(), QStringList{"\t1\t2\tBrandt Carla\tMSC 1\t2:05,00"});
}

// The class lists as a fill from nothing builds them from the table: a new
// reader has kept nothing and reads them in full.
QStringList freshInterimLines(TForm1& form, int klasse) {
    QStringList lines;
    lists::InterimReader().forEach(*form.Query1, klasse, [&](const lists::InterimRow& r) {
        lines << lists::interimLine(int(lines.size()) + 1, r.startnr, r.name, r.zeit1, r.straf1);
    });
    return lines;
}
QStringList freshStillToDriveLines(TForm1& form, int klasse) {
    QStringList lines;
    lists::StillToDriveReader().forEach(*form.Query1, klasse, [&](const std::optional<lists::StillToDriveRow>& r) {
        if (r) lines << lists::stillToDriveLine(*r);
    });
    return lines;
}

// Lists that keep the lines of their last fill show, after a run 1 of a
// shown line is corrected twice, the lines a fill from nothing shows: the
// corrected line with its new time and place, the others as they were.
TEST_F(ListsAfterChanges, KeptLinesShowWhatAFreshFillShows) {
    show(form, 33);
    ASSERT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    ASSERT_EQ(form.ListBox3->count(), 3);
    for (const char* seconds : {"40,00", "41,00"}) {
        correctRun1(form, 33, seconds);
        ASSERT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
        EXPECT_EQ(form.ListBox3->Items().all(), freshInterimLines(form, 3)) << seconds;
        EXPECT_EQ(form.ListBox2->Items().all(), freshStillToDriveLines(form, 3)) << seconds;
    }
    EXPECT_TRUE(form.ListBox3->Items().text(0).contains("\t33\tErnst Finn"))
        << form.ListBox3->Items().text(0).toStdString();
    EXPECT_TRUE(form.ListBox3->Items().text(0).endsWith("0:41,00")) << form.ListBox3->Items().text(0).toStdString();
}

}  // namespace
