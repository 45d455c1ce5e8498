// What the overall list shows after a run 2 is stored by keys: the interim
// standings of the next driver proposed while he still has his run 2 to
// drive, the overall ranking once nobody has.

#include "core/data/mainstate.h"
#include "tests/windows/mainwindow/keyboard.h"
#include "tests/windows/mainwindow/raceday.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace {

using keyboard::focused;
using keyboard::press;
using keyboard::type;

// Class 1 after run 1, nobody with a run 2 yet; 13 is a lady.
std::vector<mainfixture::Participant> run2Ahead() {
    std::vector<mainfixture::Participant> day;
    for (const auto& [startnr, name] : {std::pair{11, "Adler"}, {12, "Bauer"}, {13, "Christ"}})
        day.push_back(raceday::afterRun1(startnr, name));
    day.back().sex = QStringLiteral("w");
    return day;
}

// Every change the list's lines go through.
class ListChanges {
  public:
    explicit ListChanges(ui::ListBox* box)
        : inserted_(box->model(), &QAbstractItemModel::rowsInserted),
          removed_(box->model(), &QAbstractItemModel::rowsRemoved),
          changed_(box->model(), &QAbstractItemModel::dataChanged),
          reset_(box->model(), &QAbstractItemModel::modelReset) {}
    qsizetype count() const { return inserted_.count() + removed_.count() + changed_.count() + reset_.count(); }

  private:
    QSignalSpy inserted_, removed_, changed_, reset_;
};

class StoringRankings : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.showActive()); }

    // The start number and Enter, then minutes, seconds and penalty, each
    // confirmed with Enter: the last Enter stores.
    void storeRun(int startnr, const QString& seconds) {
        ui::setFocus(form.Edit1);
        form.Edit1->setText(QString());
        type(QString::number(startnr));
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit2);
        type("1");
        type(seconds);
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit4);
        type("0");
        press(Qt::Key_Return);
        ASSERT_GT(window.folder().value(startnr, "lauf_2"), 0);
    }

    mainfixture::MainWindow window{run2Ahead()};
    TForm1& form = window.form();
};

TEST_F(StoringRankings, TheInterimStandingsStayWhileRun2IsStillToDrive) {
    storeRun(11, "05,00");
    ASSERT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    const QStringList interim = form.ListBox3->Items().all();
    ASSERT_EQ(interim.size(), 3);
    const ListChanges changes(form.ListBox3);

    storeRun(12, "04,00");
    EXPECT_EQ(form.Edit1->Text(), "13");  // proposed next, his run 2 ahead
    EXPECT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");
    EXPECT_EQ(form.ListBox3->tabStops(), (QList<int>{3, 13, 26, 120, 125, 155, 170}));
    EXPECT_EQ(form.ListBox3->Items().all(), interim);
    // Its lines were never swapped for the overall ranking's and back.
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(form.ListBox4->Items().all().isEmpty());
}

TEST_F(StoringRankings, TheOverallRankingFollowsTheLastRun2) {
    storeRun(11, "05,00");
    storeRun(12, "04,00");
    storeRun(13, "03,00");
    EXPECT_EQ(form.Label29->Caption(), "Gesamtwertung (alle Klassen)");
    EXPECT_EQ(form.ListBox3->tabStops(), (QList<int>{18, 35, 100, 160, 180}));
    const QStringList overall = form.ListBox3->Items().all();
    ASSERT_EQ(overall.size(), 4);
    EXPECT_EQ(overall[0], "Pl\tNr\tNAME\tCLUB\tKl.\tZEIT");
    EXPECT_EQ(overall[1], "1.\t13\tChrist Jörg\tMSC 1\t1\t1:44,00 (1)");
    EXPECT_EQ(overall[3], "3.\t11\tAdler Jörg\tMSC 1\t1\t1:46,00 (1)");
    // The line of the one just stored is chosen.
    EXPECT_EQ(form.ListBox3->ItemIndex(), 1);
    EXPECT_EQ(form.ListBox4->Items().all(), QStringList{"\t1\t13\tChrist Jörg\tMSC 1\t1:44,00 (1)"});
}

}  // namespace
