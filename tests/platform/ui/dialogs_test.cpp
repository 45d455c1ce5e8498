/*
 * Tests the dialog layer. ui::dialogs() returns the object installed by a ScopedDialogs: either a
 * ScriptedDialogs, which records each box and answers from a queue, or the real MessageBoxDialogs.
 * A question with no queued answer takes its box's default button. A queued answer that the box's
 * buttons do not offer becomes an error box. ui::guard turns an exception into an error box and
 * returns false.
 */
#include "platform/ui/dialogs.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include "platform/ui/guard.h"
#include "platform/ui/scripteddialogs.h"

namespace {

TEST(ScriptedDialogs, AnswersQuestionsInOrderAndRecordsVerbatimTexts) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs use(boxes);
    boxes.answerNext(ui::Answer::No);
    boxes.answerNext(ui::Answer::Cancel);
    // Texts are recorded verbatim, so this \n\r pair stays as passed; only displayText turns it
    // into a line feed.
    ui::dialogs().information("a\n\rb");
    EXPECT_FALSE(ui::dialogs().yesNo("Weiter?? "));
    EXPECT_EQ(ui::dialogs().yesNoCancel("Speichern?"), ui::Answer::Cancel);
    EXPECT_TRUE(ui::dialogs().yesNo("ohne Skript"));  // default button is Yes
    EXPECT_EQ(boxes.texts(), QStringList({"a\n\rb", "Weiter?? ", "Speichern?", "ohne Skript"}));
    EXPECT_EQ(boxes.boxes().at(0).type, ui::MsgType::Information);
    EXPECT_EQ(boxes.boxes().at(1).buttons, ui::Buttons::YesNo);
}

// Return in the real box answers with its default button: "Nein" where
// Yes would delete, "Ja" elsewhere.
TEST(MessageBoxDialogs, ReturnKeepsTheDataInADeletingQuestion) {
    ui::MessageBoxDialogs real;
    // ask does not return until the modal box closes, so the zero timer is set first and runs
    // inside the box's own event loop, where it presses Return.
    const auto pressReturnInTheBox = [] {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    pressReturnInTheBox();
    // With YesNoDefaultNo, Return gives No; with YesNo it gives Yes.
    EXPECT_EQ(real.ask(ui::MsgType::Warning, "Achtung! Sie löschen ...", ui::Buttons::YesNoDefaultNo), ui::Answer::No);
    pressReturnInTheBox();
    EXPECT_EQ(real.ask(ui::MsgType::Confirmation, "Weiter?", ui::Buttons::YesNo), ui::Answer::Yes);
}

TEST(ScriptedDialogs, ADeletingQuestionWithoutScriptIsAnsweredNo) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs use(boxes);
    // The empty queue makes the default button answer, and that button is No for this button set.
    EXPECT_FALSE(ui::dialogs().yesNoDefaultNo("Achtung! Sie löschen den Club X", ui::MsgType::Warning));
    boxes.answerNext(ui::Answer::Yes);
    EXPECT_TRUE(ui::dialogs().yesNoDefaultNo("Achtung! Sie löschen den Club Y", ui::MsgType::Warning));
    EXPECT_EQ(boxes.boxes().at(0).buttons, ui::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.boxes().at(0).type, ui::MsgType::Warning);
}

TEST(ScriptedDialogs, AnAnswerTheBoxDoesNotOfferIsReportedAsError) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs use(boxes);
    boxes.answerNext(ui::Answer::No);
    // guard catches the failure caused by the No answer, which yesCancel does not offer, and shows
    // it as the single recorded box, an error.
    ui::guard([] { ui::dialogs().yesCancel("Neu erfassen?"); });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).type, ui::MsgType::Error);
    EXPECT_TRUE(boxes.boxes().at(0).text.startsWith("ERROR: "));
}

TEST(Guard, ExceptionEndsInErrorBoxAndTheProgramGoesOn) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs use(boxes);
    const bool ok = ui::guard([] { throw std::runtime_error("Tabelle nicht gefunden: fahrer"); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The error box text is the exception message with the ERROR: prefix in front.
    EXPECT_EQ(boxes.boxes().at(0).text, "ERROR: Tabelle nicht gefunden: fahrer");
    EXPECT_EQ(boxes.boxes().at(0).type, ui::MsgType::Error);
    // A call that throws nothing makes guard return true.
    EXPECT_TRUE(ui::guard([] {}));
}

// Each of \n\r, \r\n and a lone \r becomes a single line feed.
TEST(DisplayText, ProgramLineBreaksBecomeLineFeeds) { EXPECT_EQ(ui::displayText("a\n\rb\r\nc\rd"), "a\nb\nc\nd"); }

}  // namespace
