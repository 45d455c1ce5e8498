// The main window's scoring-state changes and deletions: menu entries
// triggered, questions answered Yes and No, rows read back from the table.

#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "tests/support/mainfixture.h"
#include "tests/windows/mainwindow/shownparticipant.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QProcess>
#include <QTest>

namespace {

using mainfixture::Participant;
using ui::Answer;

// Builds a participant in the given class with the first name "Vor" and has mainfixture::finished
// add the two run times.
Participant finished(int startnr, int klasse, const char* name, double lauf1, double lauf2) {
    return mainfixture::finished({.startnr = startnr, .klasse = klasse, .name = name, .vorname = "Vor"}, lauf1, lauf2);
}

// Class 1: 1 finished, 2 after run 1, 5 out of the scoring; class 3: 3
// finished, 4 after training.
std::vector<Participant> raceDay() {
    // No class is given here, so Dorn stays in the default class. training and traing both hold
    // 50, zeit1 and lauf_1 both hold 70, and no run 2 is set.
    Participant afterRun1{.startnr = 2, .name = "Dorn", .vorname = "Ben"};
    afterRun1.training = afterRun1.traing = 50;
    afterRun1.zeit1 = afterRun1.lauf_1 = 70;
    Participant afterTraining{.startnr = 4, .klasse = 3, .name = "Fink", .vorname = "Clara"};
    afterTraining.training = afterTraining.traing = 48;
    // A gesamt of 9998 is the code for "out of the scoring" that the tests below expect and
    // restore.
    Participant outOfScoring = finished(5, 1, "Gast", 64, 66);
    outOfScoring.gesamt = 9998;
    return {finished(1, 1, "Berg", 62, 65.5), afterRun1, finished(3, 3, "Eck", 60, 61), afterTraining, outOfScoring};
}

// The dialog record is cleared after showing the window, so boxes() holds only what each test
// causes.
class ScoringStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(main.showActive());
        main.dialogs().clear();
    }
    TForm1& form() { return main.form(); }
    void show(int startnr, const QString& name = "Anna Berg") { scoringtest::showParticipant(form(), startnr, name); }
    // The table is read from disk on every call, so each check sees what the window last stored.
    std::map<int, mainfixture::DbfRow> rows() { return main.folder().readTeilnehmer(); }
    double field(int startnr, const char* name) { return rows().at(startnr).value(name).toDouble(); }
    QStringList boxes() { return main.dialogs().texts(); }

    mainfixture::MainWindow main{raceDay()};
};

struct TotalCase {
    const char* entry;
    int startnr;
    double gesamt;
};

// The cases run in order, and each builds on the state the previous one left. Taking 1 out gives
// 9998, and putting it back gives 62 + 65.5 = 127.5. Putting 5 back gives 64 + 66 = 130. Excluding
// 2, which has no run 2, gives 9999.99, and putting it back gives 0.
TEST_F(ScoringStateTest, TotalCodesAndBackIntoTheScoring) {
    const std::map<QString, QAction*> entries = {{"ausWertungnehmen1", form().ausWertungnehmen1},
                                                 {"ausWertung1", form().ausWertung1},
                                                 {"WertungsAusschluss1", form().WertungsAusschluss1},
                                                 {"inWertungzurck1", form().inWertungzurck1},
                                                 {"inWertung1", form().inWertung1}};
    const TotalCase cases[] = {
        {"ausWertungnehmen1", 1, 9998},
        {"inWertungzurck1", 1, 127.5},  // back: run 1 + run 2
        {"ausWertung1", 3, 9998},
        {"inWertung1", 5, 130},
        {"WertungsAusschluss1", 2, 9999.99},  // no run 2: he leaves the still-to-drive list
        {"inWertungzurck1", 2, 0},            // back without run 2: on the list again
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.startnr));
        show(c.startnr);
        // Set before every entry, so the check below shows that out-entries switch the sort to
        // gesamt while back-entries leave it alone.
        pub_sortfeld = "lauf_1";
        entries.at(c.entry)->trigger();
        EXPECT_NEAR(field(c.startnr, "gesamt"), c.gesamt, 0.001);
        EXPECT_EQ(pub_startnr, c.startnr);
        // Only inWertungzurck1 and inWertung1 start with "in", and they are the back-entries.
        const bool back = QString(c.entry).startsWith("in");
        EXPECT_EQ(pub_sortfeld, back ? "lauf_1" : "gesamt");
    }
    EXPECT_NEAR(field(1, "zeitgleich"), 62, 0.001);
    EXPECT_TRUE(boxes().isEmpty());
}

// The popup of the standings acts on the participant shown: a right-click
// on another line opens it without moving the highlight to that line.
TEST_F(ScoringStateTest, ARightClickOnAnotherLineLeavesTheShownParticipant) {
    ui::ListBox* list = form().ListBox1;
    // Returns the first list row containing the name, or -1 if none does.
    const auto rowOf = [list](const QString& name) {
        const QStringList lines = list->Items().all();
        for (int row = 0; row < lines.size(); ++row)
            if (lines[row].contains(name)) return row;
        return -1;
    };
    const auto centre = [list](int row) { return list->lineRect(row).center(); };
    const int berg = rowOf("Berg");
    ASSERT_GE(berg, 0);
    ASSERT_GT(list->count(), 1);
    // Any row other than Berg's will do, so row 1 is used when Berg is on row 0.
    const int other = berg == 0 ? 1 : 0;
    auto before = rows();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre(berg));
    ASSERT_EQ(form().Label8->Caption(), "1");

    // A right click from QTest sends no context menu event, so one is sent to the viewport by hand
    // at the same point.
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, centre(other));
    QContextMenuEvent menuKey(QContextMenuEvent::Mouse, centre(other), list->viewport()->mapToGlobal(centre(other)));
    QApplication::sendEvent(list->viewport(), &menuKey);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().PopupMenu3->isVisible(); }));
    // The highlight and Label8 must still show participant 1, and the popup's entry acts on that
    // participant.
    EXPECT_EQ(list->ItemIndex(), berg);
    EXPECT_EQ(form().Label8->Caption(), "1");
    form().ausWertungnehmen1->trigger();
    form().PopupMenu3->close();
    auto after = rows();
    EXPECT_NEAR(after.at(1).value("gesamt").toDouble(), 9998, 0.001);
    // Once row 1 is removed from both snapshots, the maps must be equal, which shows that no other
    // row changed.
    before.erase(1);
    after.erase(1);
    EXPECT_EQ(after, before);
}

TEST_F(ScoringStateTest, ALabelWithoutStartNumberEndsWithTheErrorDisplay) {
    const auto before = rows();
    // An empty start-number label makes each of the three entries fail its integer parse and show
    // the same error box. The table stays as it was.
    form().Label8->setCaption(QString());
    form().ausWertungnehmen1->trigger();
    form().Klasse23->trigger();
    form().Teilnehmerlschen1->trigger();
    EXPECT_EQ(boxes(), QStringList(3, QStringLiteral("ERROR: „“ ist kein gültiger ganzzahliger Wert.")));
    EXPECT_EQ(rows(), before);
}

TEST_F(ScoringStateTest, ClassChangeMovesTheShownParticipantAndTheView) {
    // Two menus set the class: the first covers classes 1 to 6, the second covers 1 to 5. Each
    // entry moves participant 2 and the view to its class.
    const std::vector<std::pair<QAction*, int>> entries = {
        {form().Klasse12, 1}, {form().Klasse23, 2}, {form().Klasse33, 3}, {form().Klasse43, 4},
        {form().Klasse53, 5}, {form().Klasse65, 6}, {form().Klas1, 1},    {form().Klasse24, 2},
        {form().Klasse34, 3}, {form().Klasse44, 4}, {form().Klasse54, 5}};
    show(2);
    for (const auto& [entry, klasse] : entries) {
        SCOPED_TRACE(klasse);
        entry->trigger();
        EXPECT_EQ(field(2, "klasse"), klasse);
        EXPECT_EQ(pub_klasse, klasse);
    }
    // Changing the class keeps run 1.
    EXPECT_EQ(field(2, "lauf_1"), 70);
    // There is no participant 99, so class 6 is not applied and pub_klasse keeps the 5 left by the
    // last loop entry.
    show(99);
    form().Klasse65->trigger();
    EXPECT_EQ(pub_klasse, 5);
}

TEST_F(ScoringStateTest, DeletingTheShownParticipantAsksAndClearsHisTexts) {
    show(1);
    for (ui::Label* l : {form().Label5, form().Label6, form().Label7, form().Label10}) l->setCaption("1:00,00");
    // The scripted answer is used for the next question box only.
    main.dialogs().answerNext(Answer::No);
    form().Teilnehmerlschen1->trigger();
    EXPECT_EQ(rows().count(1), 1u);
    EXPECT_EQ(form().Label1->Caption(), "Anna Berg");

    main.dialogs().answerNext(Answer::Yes);
    // The second delete entry asks the same question. Its box is the second one and has the
    // Warning type.
    form().Teilnehmerlschen2->trigger();
    EXPECT_EQ(boxes(),
              QStringList(2, QStringLiteral("Achtung!\n\rSie nehmen den Teilnehmer Anna Berg\n\raus der "
                                            "Tageswertung\n\r\n\rFahrer bleibt in der Fahrerdatenbank erhalten!")));
    EXPECT_EQ(main.dialogs().boxes().value(1).type, ui::MsgType::Warning);
    EXPECT_EQ(rows().count(1), 0u);
    EXPECT_EQ(rows().size(), 4u);
    for (ui::Label* l : {form().Label1, form().Label4, form().Label33, form().Label5, form().Label6, form().Label7,
                         form().Label10, form().Label12, form().Label13, form().Label14})
        EXPECT_TRUE(l->Caption().isEmpty()) << l->Caption().toStdString();
    EXPECT_TRUE(form().Label8->isHidden());
    // The start-number field is reset to 0, focused and selected, so the next number typed
    // replaces it.
    EXPECT_EQ(form().Edit1->Text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), form().Edit1);
    EXPECT_EQ(form().Edit1->selectedText(), "0");

    // Only the day's row is gone. The driver table still has its one row with pnmr 1001.
    form().Query1->SQL = QStringList{"select count (*) as anzahl from fahrer where pnmr = 1001"};
    form().Query1->Open();
    EXPECT_EQ(form().Query1->FieldByName("anzahl").AsInteger(), 1);
    form().Query1->Close();
}

// A number typed into the start-number field but not loaded is not the
// participant the question names.
TEST_F(ScoringStateTest, DeletingTakesTheShownNumberNotTheTypedOne) {
    show(1);
    // Typed but not loaded, so participant 1 is deleted and row 2 stays.
    form().Edit1->setText("2");
    main.dialogs().answerNext(Answer::Yes);
    form().Teilnehmerlschen1->trigger();
    EXPECT_EQ(rows().count(1), 0u);
    EXPECT_EQ(rows().count(2), 1u);
}

TEST_F(ScoringStateTest, ClearingAClassShowsItAsksAndZeroesItsTimes) {
    pub_klasse = 1;
    pub_sortfeld = "traing";
    int klasseWhileAsked = 0;
    // Records pub_klasse while the question is open. It shows that the class being cleared is made
    // current before the question is asked.
    main.dialogs().whileOpen = [&](const ui::ScriptedDialogs::Box&) { klasseWhileAsked = pub_klasse; };
    // A placeholder line. When the answer is No, it must remain, which shows that the ranking was
    // not read again.
    form().ListBox3->Items().add("1.\t1\tBerg");
    const QStringList ranking = form().ListBox3->Items().all();
    main.dialogs().answerNext(Answer::No);
    form().Klasse36->trigger();
    EXPECT_EQ(klasseWhileAsked, 3);
    EXPECT_EQ(pub_sortfeld, "gesamt");
    // Answering No still switches the sort to gesamt, but class 3's total stays at 60 + 61 = 121.
    EXPECT_DOUBLE_EQ(field(3, "gesamt"), 121);
    EXPECT_EQ(form().ListBox3->Items().all(), ranking);

    main.dialogs().answerNext(Answer::Yes);
    form().Klasse36->trigger();
    EXPECT_EQ(boxes(), QStringList(2, QStringLiteral("Achtung! Sie löschen die Zeiten der Klasse 3 !! ")));
    const auto after = rows();
    for (int startnr : {3, 4})
        for (const char* f : {"traing", "lauf_1", "lauf_2", "gesamt"})
            EXPECT_EQ(after.at(startnr).value(f).toDouble(), 0);
    // zeitgleich is not among the cleared fields, so participant 3 keeps 60. Class 1's total of
    // 127.5 and all five rows also remain.
    EXPECT_DOUBLE_EQ(after.at(3).value("zeitgleich").toDouble(), 60);
    EXPECT_DOUBLE_EQ(after.at(1).value("gesamt").toDouble(), 127.5);
    EXPECT_EQ(after.size(), 5u);
    // The overall ranking is read anew: class 1 keeps its totals there.
    EXPECT_EQ(form().ListBox3->Items().all(),
              (QStringList{"Pl\tNr\tNAME\tCLUB\tKl.\tZEIT", "1.\t1\tBerg Vor\tMSC 1\t1\t2:07,50",
                           "--.\t5\tGast Vor\tMSC 1\t1\tn. gew"}));
}

TEST_F(ScoringStateTest, EveryClassEntryClearsItsOwnClass) {
    const std::vector<std::pair<QAction*, int>> entries = {{form().Klasse13, 1}, {form().Klasse26, 2},
                                                           {form().Klasse36, 3}, {form().Klasse46, 4},
                                                           {form().Klasse56, 5}, {form().Klasse64, 6}};
    for (const auto& [entry, klasse] : entries) {
        // Even when the answer is No, each entry asks about its own class and makes it current.
        main.dialogs().answerNext(Answer::No);
        entry->trigger();
        EXPECT_EQ(boxes().last(), QStringLiteral("Achtung! Sie löschen die Zeiten der Klasse %1 !! ").arg(klasse));
        EXPECT_EQ(pub_klasse, klasse);
    }
}

TEST_F(ScoringStateTest, DeletingTheDayAnsweredNoOnlyRestoresTheColour) {
    ui::TColor whileAsked = ui::clBtnFace;
    // Records the form's colour while the question is open. The form must be red while asking and
    // back to the button face afterwards.
    main.dialogs().whileOpen = [&](const ui::ScriptedDialogs::Box&) { whileAsked = form().Color(); };
    main.dialogs().answerNext(Answer::No);
    form().Tageswertunglschen1->trigger();
    EXPECT_EQ(whileAsked, ui::clRed);
    EXPECT_EQ(form().Color(), ui::clBtnFace);
    EXPECT_EQ(boxes(), QStringList{QStringLiteral("Achtung! Sie löschen die gesamte Tageswertung!! ")});
    EXPECT_EQ(rows().size(), 5u);
}

TEST_F(ScoringStateTest, DeletingTheDayRemovesEveryParticipantAndClearsTheEntry) {
    show(1);
    form().Label38->setCaption("1:00,00");
    form().Edit3->setText("12,34");
    main.dialogs().answerNext(Answer::Yes);
    form().Tageswertunglschen1->trigger();
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(form().Color(), ui::clBtnFace);
    for (ui::Label* l : {form().Label1, form().Label4, form().Label8, form().Label38})
        EXPECT_TRUE(l->Caption().isEmpty());
    EXPECT_EQ(form().Edit1->Text(), "0");
    EXPECT_EQ(form().Edit2->Text(), "0");
    // The entry fields are reset to 0, 0, 00,00 and 0, and Table1 is left closed.
    EXPECT_EQ(form().Edit3->Text(), "00,00");
    EXPECT_EQ(form().Edit4->Text(), "0");
    EXPECT_FALSE(form().Table1->Active());
}

// Another program holding the participants' table keeps the day whole.
TEST_F(ScoringStateTest, DeletingTheDayWhileAnotherProgramHoldsTheTableDeletesNothing) {
    QProcess other;
    // QB_HOLD_TABLE names a helper program. It is started with the folder, the table file and
    // "shared", and the test waits up to 10 seconds for its "bereit" line before deleting.
    other.start(QStringLiteral(QB_HOLD_TABLE), {main.folder().path(), "teilnehmer.dbf", "shared"});
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), "bereit");

    main.dialogs().answerNext(Answer::Yes);
    form().Tageswertunglschen1->trigger();

    // The helper's input is closed, and the test waits up to 10 seconds for it to finish before
    // reading the table back.
    other.closeWriteChannel();
    other.waitForFinished(10000);
    EXPECT_EQ(rows().size(), 5u);
    ASSERT_EQ(boxes().size(), 2);
    // The first box is the question. The second must be the error, and the form must get its
    // colour back.
    EXPECT_TRUE(boxes().at(1).startsWith("ERROR: Die Tageswertung wurde nicht gelöscht. "))
        << boxes().at(1).toStdString();
    EXPECT_EQ(form().Color(), ui::clBtnFace);
}

TEST_F(ScoringStateTest, TheErrorPanelDeletesItsStartNumberWithoutAsking) {
    // The shown error panel with start number 2 in Label49 deletes that row straight away, without
    // a box, and returns focus to the start-number field.
    form().Panel10->show();
    form().Label49->setCaption("2");
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(rows().count(2), 0u);
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(QApplication::focusWidget(), form().Edit1);
}

}  // namespace
