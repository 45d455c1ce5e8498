// Storing a run from the keyboard: what reaches the table, what never may,
// and what the operator is told.

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "platform/ui/form.h"
#include "tests/windows/mainwindow/keyboard.h"
#include "tests/windows/mainwindow/raceday.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

using keyboard::focused;
using keyboard::press;
using keyboard::type;

const QStringList resultFields = {"training", "straftr", "traing", "zeit1",  "straf1",    "lauf_1",
                                  "zeit2",    "straf2",  "lauf_2", "gesamt", "zeitgleich"};

class StoringTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.showActive()); }

    void load(int startnr) {
        form.Edit1->setText(QString::number(startnr));
        form.ergebnII();
    }
    // Minutes, seconds and penalty typed as the operator does, each field
    // confirmed with Enter; the last Enter stores.
    void typeRun(const QString& minutes, const QString& seconds, const QString& penalty) {
        ui::setFocus(form.Edit2);
        type(minutes);
        ASSERT_EQ(focused(), form.Edit3);
        type(seconds);
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit4);
        type(penalty);
        press(Qt::Key_Return);
    }
    std::vector<double> results(int startnr) {
        std::vector<double> values;
        for (const QString& f : resultFields) values.push_back(value(startnr, f));
        return values;
    }
    double value(int startnr, const QString& field) { return window.folder().value(startnr, field); }

    mainfixture::MainWindow window{raceday::everyStage()};
    TForm1& form = window.form();
};

TEST_F(StoringTest, TrainingIsStoredAndLogged) {
    load(1);
    typeRun("1", "02,35", "2");
    EXPECT_DOUBLE_EQ(value(1, "training"), 62.35);
    EXPECT_DOUBLE_EQ(value(1, "straftr"), 2);
    EXPECT_DOUBLE_EQ(value(1, "traing"), 64.35);
    const QStringList log = mainfixture::readLog(logs::timeProtocolLogPath()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().endsWith(" -- 1:02,35 / Punkte: 2  -- Stnr. 1  eingetragen")) << log.last().toStdString();
    // Ready for the next start number (the proposal of the next driver).
    EXPECT_EQ(focused(), form.Edit1);
    EXPECT_EQ(form.Edit2->Text(), "0");
    EXPECT_EQ(form.Edit3->Text(), "00,00");
    EXPECT_EQ(form.Edit4->Text(), "0");
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

TEST_F(StoringTest, Run1AndRun2WithTotalAndTieBreak) {
    load(2);
    typeRun("0", "41,00", "1");
    EXPECT_DOUBLE_EQ(value(2, "zeit1"), 41);
    EXPECT_DOUBLE_EQ(value(2, "straf1"), 1);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 42);
    load(2);
    typeRun("1", "05,50", "0");
    EXPECT_DOUBLE_EQ(value(2, "lauf_2"), 65.5);
    EXPECT_DOUBLE_EQ(value(2, "gesamt"), 107.5);
    EXPECT_DOUBLE_EQ(value(2, "zeitgleich"), 42);
    EXPECT_EQ(form.Label9->Caption(), "Fertig!");
    EXPECT_EQ(form.Label10->Caption(), "1:47,50 (1)");
}

// A finished participant keeps the run code of the one loaded before him;
// a time assigned to him by a mistyped start number must not reach his row.
TEST_F(StoringTest, FinishedParticipantKeepsHisRuns) {
    const std::pair<int, const char*> before[] = {
        {1, "der Trainingslauf"}, {2, "der 1. Wertungslauf"}, {3, "der 2. Wertungslauf"}};
    const std::vector<double> stored = results(4);
    for (const auto& [previous, runName] : before) {
        window.dialogs().clear();
        const double fastest = pub_bestzeit;
        load(previous);
        load(4);
        ASSERT_EQ(form.Label9->Caption(), "Fertig!");
        typeRun("0", "30,00", "0");
        EXPECT_EQ(results(4), stored) << runName;
        EXPECT_EQ(window.dialogs().texts(),
                  QStringList{QString("Für die Startnummer 4 ist %1 bereits gespeichert. Die Zeit wurde nicht "
                                      "gespeichert, der gespeicherte Lauf bleibt unverändert.")
                                  .arg(runName)});
        EXPECT_DOUBLE_EQ(pub_bestzeit, fastest) << runName;
    }
    EXPECT_DOUBLE_EQ(value(1, "traing"), 0);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 0);
}

TEST_F(StoringTest, TimeForAStartNumberNotEnteredIsReported) {
    load(2);
    form.Edit1->setText("99");
    ui::setFocus(form.Edit4);
    form.Edit3->setText("45,00");
    press(Qt::Key_Return);
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Die Startnummer 99 ist nicht erfasst. Die Zeit wurde nicht gespeichert."});
}

TEST_F(StoringTest, SecondsFormatErrorStoresNothingUntilCorrected) {
    load(2);
    ui::setFocus(form.Edit2);
    type("1");
    type("12345");
    press(Qt::Key_Return);
    EXPECT_EQ(form.Label9->Caption(), "Fehler!");
    EXPECT_EQ(focused(), form.Edit3);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.Edit3);
    // Moving past the seconds without confirming them stores nothing either.
    ui::setFocus(form.Edit4);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), form.Edit3);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 0);

    form.Edit3->SelectAll();
    type("1234");
    press(Qt::Key_Return);
    EXPECT_EQ(form.Edit3->Text(), "12,34");
    ASSERT_EQ(focused(), form.Edit4);
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 72.34);
}

// The fastest run of the day comes from the table when the window is
// activated (3: run 1 of 41 s) and is lowered by stored runs only.
TEST_F(StoringTest, FastestRunIsLoweredOnlyByAStoredRun) {
    ASSERT_DOUBLE_EQ(pub_bestzeit, 41);
    load(1);
    typeRun("0", "20,00", "0");  // a training never counts
    EXPECT_DOUBLE_EQ(pub_bestzeit, 41);

    load(3);
    typeRun("0", "00,00", "5");  // run 2 without a time is not stored
    EXPECT_DOUBLE_EQ(value(3, "lauf_2"), 0);
    EXPECT_DOUBLE_EQ(pub_bestzeit, 41);

    load(2);
    typeRun("0", "40,00", "0");
    EXPECT_DOUBLE_EQ(pub_bestzeit, 40);
    EXPECT_EQ(form.Label36->Caption(), "Jörg Bauer");
    EXPECT_EQ(form.Label38->Caption(), "0:40,00");

    load(2);
    typeRun("0", "45,00", "0");  // slower: stays
    EXPECT_DOUBLE_EQ(pub_bestzeit, 40);
}

// A training refused (stored already) is not written to the time log as
// entered.
TEST_F(StoringTest, ARefusedTrainingIsNotLoggedAsEntered) {
    const QString logged = mainfixture::readLog(logs::timeProtocolLogPath());
    load(1);
    load(4);  // finished: keeps the training run code of 1
    ASSERT_EQ(form.Label9->Caption(), "Fertig!");
    typeRun("0", "30,00", "0");
    EXPECT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_EQ(mainfixture::readLog(logs::timeProtocolLogPath()), logged);
}

// Refused seconds keep the penalty typed before them.
TEST_F(StoringTest, RefusedSecondsKeepTheTypedPenalty) {
    load(2);
    ui::setFocus(form.Edit2);
    type("1");
    type("1234");
    ui::setFocus(form.Edit4);  // past the seconds without confirming them
    form.Edit4->SelectAll();
    type("3");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), form.Edit3);
    EXPECT_EQ(form.Label9->Caption(), "Fehler!");
    EXPECT_EQ(form.Edit4->Text(), "3");
    form.Edit3->SelectAll();
    type("12,34");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), form.Edit4);
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 75.34);
}

// Another program damages the table (its header counts a record the file
// does not hold): the store fails, and time and penalty stay in the fields
// for the operator, who mends the table and presses Return again.
TEST_F(StoringTest, AFailedStoreKeepsTimeAndPenaltyUntilTheTableIsMended) {
    QFile table(window.folder().path() + "/teilnehmer.dbf");
    load(2);
    ui::setFocus(form.Edit2);
    type("1");
    type("05,25");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), form.Edit4);
    form.Edit4->SelectAll();
    type("4");

    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    const QByteArray header = table.read(8);
    QByteArray damaged = header;
    damaged[4] = char(damaged[4] + 1);
    ASSERT_TRUE(table.seek(0) && table.write(damaged) == 8 && table.flush());
    press(Qt::Key_Return);
    ASSERT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_TRUE(window.dialogs().texts()[0].startsWith("Die Zeit für die Startnummer 2 konnte nicht"))
        << window.dialogs().texts()[0].toStdString();
    EXPECT_EQ(form.Edit1->Text(), "2");
    EXPECT_EQ(form.Edit2->Text(), "1");
    EXPECT_EQ(form.Edit3->Text(), "05,25");
    EXPECT_EQ(form.Edit4->Text(), "4");

    ASSERT_TRUE(table.seek(0) && table.write(header) == 8 && table.flush());
    table.close();
    ui::setFocus(form.Edit4);
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(value(2, "zeit1"), 65.25);
    EXPECT_DOUBLE_EQ(value(2, "straf1"), 4);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 69.25);
}

TEST_F(StoringTest, PenaltyXCancelsTheStore) {
    load(2);
    form.Edit3->setText("41,00");
    ui::setFocus(form.Edit4);
    form.Edit4->setText("x");
    press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(value(2, "lauf_1"), 0);
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

}  // namespace
