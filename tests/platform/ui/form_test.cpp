/*
 * Tests of the window kit's forms: activation order, key preview, modal results, guarded handlers,
 * labels, panels and window colours. Each test drives real windows with Qt's test functions. It
 * then compares a shared log, in which each RecordingForm notes "name:event", and the lists that
 * control handlers fill. The fixtures hold a ScopedDialogs over a ScriptedDialogs, so dialogs
 * raised during a test go to the scripted set, whose texts() the guarded-handler test reads. Waits
 * such as qWaitForWindowActive and qWaitFor cover what the desktop delivers later. Checks made
 * right after a call cover what the kit does before that call returns.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <stdexcept>
#include "kittest.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

using kittest::add;

// Two recording windows write into one log, so the order of events across windows can be compared.
// Each gets an edit field, which gives it a control that can take the focus.
class ActivationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        main.name = "main";
        second.name = "second";
        // One list for both windows: entries are told apart only by the "main:" and "second:"
        // prefixes set just above.
        main.log = second.log = &log;
        add<ui::Edit>(main);
        add<ui::Edit>(second);
    }
    void TearDown() override {
        second.Hide();
        main.Hide();
    }
    // Members are built in declaration order and destroyed in reverse, so boxes exists before
    // useBoxes refers to it and outlives it.
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes{boxes};
    QStringList log;
    kittest::RecordingForm main;
    kittest::RecordingForm second;
};

// Show logs both show and activate synchronously: the log is complete before the window is even
// confirmed active. A second Show on the already active window adds nothing.
TEST_F(ActivationTest, ShowRunsShowThenActivateBeforeItReturns) {
    main.Show();
    EXPECT_EQ(log, QStringList({"main:show", "main:activate"}));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.Show();  // already the active window
    EXPECT_EQ(log, QStringList({"main:show", "main:activate"}));
    EXPECT_TRUE(main.Active());
}

// Each switch logs exactly one activate. Going back to main adds one more "main:activate" and no
// second show.
TEST_F(ActivationTest, SwitchingBetweenOurWindowsActivatesEachOnce) {
    ASSERT_TRUE(kittest::showActive(main));
    ASSERT_TRUE(kittest::showActive(second));
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(log, QStringList({"main:show", "main:activate", "second:show", "second:activate", "main:activate"}));
}

// Sending the deactivate/activate pair by hand stands for coming back from another program. The
// log is cleared first, so the show and activate from showActive are not counted.
TEST_F(ActivationTest, ComingBackFromAnotherProgramOrAMessageBoxActivatesNothing) {
    ASSERT_TRUE(kittest::showActive(main));
    log.clear();
    QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
    QApplication::sendEvent(&main, &deactivate);
    QApplication::sendEvent(&main, &activate);
    static ui::MessageBoxDialogs messageBoxes;
    ui::ScopedDialogs useReal(messageBoxes);
    // The timer fires inside the modal loop of information() and closes whatever modal widget is
    // active then, so the call returns and the test goes on.
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    ui::dialogs().information("Vorhandene Datei wurde in Papierkorb verschoben...");
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
}

// Once second is closed, activating main logs its activate again: the kit does not keep treating
// main as the window already active.
TEST_F(ActivationTest, HidingTheActiveWindowLetsTheOtherBeActivatedAgain) {
    ASSERT_TRUE(kittest::showActive(main));
    ASSERT_TRUE(kittest::showActive(second));
    log.clear();
    second.Close();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(log, QStringList({"second:close", "main:activate"}));
    EXPECT_FALSE(second.isVisible());
}

// setFocus on a field of the inactive window logs the activation synchronously. The field's focus
// itself arrives through the desktop, hence the wait.
TEST_F(ActivationTest, FocusingAControlOfAnotherWindowActivatesIt) {
    ASSERT_TRUE(kittest::showActive(main));
    ASSERT_TRUE(kittest::showActive(second));
    log.clear();
    auto* edit = main.client()->findChild<ui::Edit*>();
    ui::setFocus(edit);
    EXPECT_EQ(log, QStringList({"main:activate"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 1000));
}

// A window that puts the focus into its first field whenever it opens.
class FirstFieldForm : public kittest::RecordingForm {
  public:
    // Members initialise in declaration order, so first is added above last, and Tab moves from
    // first to last.
    ui::Edit* first = add<ui::Edit>(*this);
    ui::Edit* last = add<ui::Edit>(*this);
    void FormActivate() override {
        // The base call keeps the "activate" entry in the log before the focus moves.
        RecordingForm::FormActivate();
        ui::setFocus(first);
    }
};

// Closed and opened again, a window starts afresh: the field the focus was
// in when it closed is not left a second time when the window opens on its
// first field, whether it was closed by Esc or hidden by the program.
TEST_F(ActivationTest, AWindowOpenedAgainDoesNotLeaveTheFieldItClosedIn) {
    FirstFieldForm entry;
    entry.setKeyPreview(true);
    // With EscCloses, Esc on any field closes the window through the key preview.
    entry.setPreviewKeys(ui::EscCloses);
    entry.log = &log;
    entry.last->OnExit = [&] { log << "exit last"; };
    entry.first->OnEnter = [&] { log << "enter first"; };
    ASSERT_TRUE(kittest::showActive(main));
    // The loop runs once closing by Esc and once by Hide. SCOPED_TRACE labels each failure with
    // its case.
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc);
        ASSERT_TRUE(kittest::showActive(entry));
        ASSERT_TRUE(QTest::qWaitFor([&] { return entry.first->hasFocus(); }, 2000));
        // Tab leaves the focus in last, the field the window closes in.
        QTest::keyClick(entry.first, Qt::Key_Tab);
        ASSERT_TRUE(entry.last->hasFocus());
        if (byEsc)
            QTest::keyClick(entry.last, Qt::Key_Escape);
        else
            entry.Hide();
        ASSERT_FALSE(entry.isVisible());
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        // Only what the reopening does is checked: "exit last" would mean the field focused at
        // closing was left again.
        log.clear();
        ASSERT_TRUE(kittest::showActive(entry));
        EXPECT_TRUE(QTest::qWaitFor([&] { return entry.first->hasFocus(); }, 2000));
        EXPECT_FALSE(log.contains("exit last")) << log.join(",").toStdString();
        EXPECT_TRUE(log.contains("enter first")) << log.join(",").toStdString();
        // Hiding entry and reactivating main restores the starting state for the next round.
        entry.Hide();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
}

// A secondary window with key preview: Enter moves on, Esc closes.
class PreviewForm : public kittest::RecordingForm {
  public:
    QStringList* keys = nullptr;
    // Setting key to 0 swallows it. For F5 the control then sees neither stage.
    void FormKeyDown(int& key, Qt::KeyboardModifiers) override {
        keys->append(QString("form down %1").arg(key));
        if (key == Qt::Key_F5) key = 0;
    }
    void FormKeyPress(QChar& key) override { keys->append(QString("form press %1").arg(key.unicode())); }
};

// Three edits, with only the middle one recording into keys. The window and that control write to
// one list, which shows who saw each key stage first.
class KeyPreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.keys = &keys;
        form.log = &log;
        form.setKeyPreview(true);
        form.setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);
        // The reference binding stores each new edit into the array itself.
        for (auto*& edit : edits) edit = add<ui::Edit>(form);
        edits[1]->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { keys << QString("edit down %1").arg(key); };
        edits[1]->OnKeyPress = [&](QChar& key) { keys << QString("edit press %1").arg(key.unicode()); };
        ASSERT_TRUE(kittest::showActive(form));
        // The middle edit has a field on each side, so Enter can move forward and Shift+Enter
        // back.
        edits[1]->setFocus();
        log.clear();
    }
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes{boxes};
    PreviewForm form;
    ui::Edit* edits[3] = {};
    QStringList keys, log;
};

// Expected order: window down, control down, window press, control press. 97 is the character code
// of 'a', and the text "a" shows the key still reached the field.
TEST_F(KeyPreviewTest, TheWindowSeesEachStageBeforeTheControl) {
    QTest::keyClick(edits[1], Qt::Key_A);
    EXPECT_EQ(keys, QStringList({QString("form down %1").arg(Qt::Key_A), QString("edit down %1").arg(Qt::Key_A),
                                 "form press 97", "edit press 97"}));
    EXPECT_EQ(edits[1]->Text(), "a");
}

// An edit field ignores Esc and F2; Qt hands an ignored key on to the
// parents, which must not make the window see it once per parent.
TEST_F(KeyPreviewTest, AKeyTheControlIgnoresReachesTheWindowOnce) {
    // Esc closing is turned off here, so Esc is not swallowed by the window and can reach the
    // ignoring control.
    form.setPreviewKeys(ui::EnterMovesFocus);
    // The plain QWidget adds one more parent between the field and the client area, one more place
    // Qt could pass the ignored key through.
    auto* panel = new QWidget(form.client());
    auto* nested = new ui::Edit(panel);
    nested->setFocus();
    QTest::keyClick(nested, Qt::Key_Escape);
    // 27 is Esc's character code. F2 has no character, so only its down stage is logged.
    EXPECT_EQ(keys.join(", "), QString("form down %1, form press 27").arg(Qt::Key_Escape));
    keys.clear();
    QTest::keyClick(nested, Qt::Key_F2);
    EXPECT_EQ(keys.join(", "), QString("form down %1").arg(Qt::Key_F2));
}

TEST_F(KeyPreviewTest, AKeySwallowedByTheWindowNeverReachesTheControl) {
    QTest::keyClick(edits[1], Qt::Key_F5);
    EXPECT_EQ(keys, QStringList({QString("form down %1").arg(Qt::Key_F5)}));
}

TEST_F(KeyPreviewTest, EnterMovesToTheNextControlAndShiftEnterBack) {
    QTest::keyClick(edits[1], Qt::Key_Return);
    EXPECT_TRUE(edits[2]->hasFocus());
    // The control saw the key down but not the swallowed character.
    EXPECT_FALSE(keys.contains("edit press 13"));
    EXPECT_TRUE(keys.contains(QString("edit down %1").arg(Qt::Key_Return)));
    // Shift+Enter twice walks back from edits[2] to edits[1] and then to edits[0].
    QTest::keyClick(edits[2], Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(edits[1], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(edits[0]->hasFocus());
}

// Enter on a focused button presses it, whether or not the window moves
// the focus on Enter, and the window's handlers still see the key first;
// Shift+Enter goes back as from any control.
TEST_F(KeyPreviewTest, EnterOnAFocusedButtonPressesIt) {
    // The button is added after the three edits, so it is last in the client area, and Shift+Enter
    // from it lands on edits[2].
    auto* button = add<ui::Button>(form);
    button->show();
    int pressed = 0;
    button->OnClick = [&] { ++pressed; };
    // All four combinations run: both preview settings, and Return and keypad Enter (with
    // KeypadModifier, as keypad keys carry it). Either key must press the button exactly once and
    // leave the focus on it.
    for (const int previewKeys : {int(ui::EnterMovesFocus | ui::EscCloses), int(ui::NoPreviewKeys)})
        for (const auto& [key, mods] :
             {std::pair{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}}) {
            SCOPED_TRACE(QString("preview %1, key %2").arg(previewKeys).arg(key).toStdString());
            form.setPreviewKeys(previewKeys);
            button->setFocus();
            keys.clear();
            pressed = 0;
            QTest::keyClick(button, key, mods);
            EXPECT_EQ(pressed, 1);
            EXPECT_TRUE(button->hasFocus());
            EXPECT_TRUE(keys.contains("form press 13")) << keys.join(", ").toStdString();
        }
    form.setPreviewKeys(ui::EnterMovesFocus);
    pressed = 0;
    QTest::keyClick(button, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(edits[2]->hasFocus());
}

// Switching the preview off during the key down stage hands the press stage to the control alone,
// so the focus stays put.
TEST_F(KeyPreviewTest, AControlSwitchingThePreviewOffKeepsItsEnter) {
    edits[1]->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return) form.setKeyPreview(false);
    };
    QTest::keyClick(edits[1], Qt::Key_Return);
    EXPECT_TRUE(edits[1]->hasFocus());
    EXPECT_TRUE(keys.contains("edit press 13"));
    EXPECT_FALSE(keys.contains("form press 13"));
}

TEST_F(KeyPreviewTest, EscClosesTheWindowAndTheControlSeesNoEscape) {
    QTest::keyClick(edits[1], Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    // "Form" is RecordingForm's default name, since this fixture never renames the window.
    EXPECT_EQ(log, QStringList({"Form:close"}));
    EXPECT_EQ(keys, QStringList({QString("form down %1").arg(Qt::Key_Escape)}));
}

TEST_F(KeyPreviewTest, WithPreviewOffTheControlAloneHandlesKeys) {
    form.setKeyPreview(false);
    QTest::keyClick(edits[1], Qt::Key_Return);
    EXPECT_TRUE(edits[1]->hasFocus());
    EXPECT_EQ(keys, QStringList({QString("edit down %1").arg(Qt::Key_Return), "edit press 13"}));
}

// The preview is off, so only the field handlers log. The empty check right after the call shows
// that the Return is not delivered synchronously. It goes to edits[2], the field focused when it
// arrives.
TEST_F(KeyPreviewTest, PressReturnLaterGoesToTheControlFocusedWhenItIsDelivered) {
    form.setKeyPreview(false);
    edits[2]->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { keys << QString("edit2 down %1").arg(key); };
    ui::pressReturnLater();
    edits[2]->setFocus();  // the handler moves the focus after asking for the key
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !keys.isEmpty(); }, 1000));
    EXPECT_EQ(keys, QStringList({QString("edit2 down %1").arg(Qt::Key_Return)}));
}

// Both clicks are queued with a zero timer, so they run inside ShowModal's loop. A result set in a
// handler ends the loop and hides the window. Closing without a result gives mrCancel.
TEST(ModalForm, ShowModalReturnsTheResultSetInside) {
    kittest::RecordingForm dialog;
    auto* ok = add<ui::Button>(dialog);
    ok->OnClick = [&] { dialog.setModalResult(ui::mrOk); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(dialog.ShowModal(), ui::mrOk);
    EXPECT_FALSE(dialog.isVisible());
    QTimer::singleShot(0, [&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
}

// Both handlers throw: each error reaches the dialogs with the "ERROR: " prefix, and the second
// click is still handled after the first throw.
TEST(GuardedHandlers, AnExceptionInAHandlerShowsTheErrorAndTheWindowGoesOn) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes(boxes);
    kittest::RecordingForm form;
    auto* label = add<ui::Label>(form);
    auto* button = add<ui::Button>(form);
    label->setCaption("Klasse 1");
    label->OnClick = [] { throw std::runtime_error("Klasse fehlt"); };
    button->OnClick = [] { throw std::runtime_error("Taste kaputt"); };
    ASSERT_TRUE(kittest::showActive(form));
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList({"ERROR: Klasse fehlt", "ERROR: Taste kaputt"}));
}

TEST(LabelsAndPanels, ClickHoverAndColour) {
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes(boxes);
    kittest::RecordingForm form;
    auto* label = add<ui::Label>(form);
    auto* panel = add<ui::Panel>(form);
    label->setCaption("<b>&Meier</b>");
    panel->setCaption("Klasse 3");
    // A panel without a minimum height could get no area in the layout to click.
    panel->setMinimumHeight(30);
    QStringList events;
    label->OnMouseMove = [&](const QPoint&) { events << "label hover"; };
    panel->OnClick = [&] { events << "panel click"; };
    panel->OnDblClick = [&] { events << "panel dblclick"; };
    ASSERT_TRUE(kittest::showActive(form));
    QTest::mouseMove(label);
    // The hover arrives through the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return events.contains("label hover"); }, 1000));
    events.clear();
    QTest::mouseClick(panel, Qt::LeftButton);
    QTest::mouseDClick(panel, Qt::LeftButton);
    EXPECT_EQ(events, QStringList({"panel click", "panel dblclick"}));
    // Markup and the ampersand stay as given: the caption is shown as plain text, with no rich
    // text or mnemonic.
    EXPECT_EQ(label->text(), "<b>&Meier</b>");  // shown as plain text
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Both a named colour and the system colour clBtnFace are read back exactly as set.
    panel->setColor(ui::clYellow);
    EXPECT_EQ(panel->Color(), ui::clYellow);
    panel->setColor(ui::clBtnFace);
    EXPECT_EQ(panel->Color(), ui::clBtnFace);
}

// A window's colour paints the window; its edit fields and buttons keep the
// desktop's colours, so that their texts (also of a disabled button) stay
// readable on navy, aqua, lime or red.
TEST(WindowColour, PaintsTheWindowButNotItsFieldsAndButtons) {
    // A fresh window per colour, so no colour carries over from the round before.
    for (ui::TColor colour : {ui::clNavy, ui::clAqua, ui::clLime, ui::clRed}) {
        kittest::RecordingForm form;
        auto* edit = add<ui::Edit>(form);
        auto* button = add<ui::Button>(form);
        auto* panel = add<ui::Panel>(form);
        button->setCaption("Übernehmen");
        button->setEnabled(false);
        panel->setMinimumHeight(20);
        form.setColor(colour);
        ASSERT_TRUE(kittest::showActive(form));
        const QColor painted = ui::qColor(colour);
        // grab() renders the widget, and its centre pixel must differ from the window colour for
        // the edit and the disabled button.
        const auto centre = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            return image.pixelColor(image.rect().center());
        };
        EXPECT_NE(centre(edit), painted) << int(colour);
        EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        EXPECT_NE(centre(button), painted) << int(colour);
        EXPECT_EQ(button->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
        // Only the client area's window role takes the form colour, compared through the kit's own
        // conversion qColor.
        EXPECT_EQ(form.client()->palette().color(QPalette::Window), painted);
        form.Hide();
    }
}

}  // namespace
