/*
 * Tests ui::Edit fields on a shown, active form. It covers the order of the key, change, enter and
 * exit handlers, and handlers swallowing or replacing a key by changing it. It also covers
 * AutoSelect, MaxLength and the caret when the window is activated again. Message boxes go to a
 * ScriptedDialogs unless a test installs the real ones. The last test counts panel paints through
 * a proxy style and grabs the backing store after each paint, to check that caret flashes repeat
 * earlier images.
 */
#include "platform/ui/edit.h"
#include <gtest/gtest.h>
#include <QBackingStore>
#include <QProxyStyle>
#include <QScopeGuard>
#include <functional>
#include <vector>
#include "kittest.h"

namespace {

using kittest::add;

class EditTest : public ::testing::Test {
  protected:
    // Each test starts with edit1 focused in an active window, so key clicks and focus moves
    // behave as they do in the running program.
    void SetUp() override {
        edit1 = add<ui::Edit>(form);
        edit2 = add<ui::Edit>(form);
        ASSERT_TRUE(kittest::showActive(form));
        edit1->setFocus();
    }
    // Members are destroyed in reverse order, so the scripted dialogs stay installed until the
    // form and its fields are gone.
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs useBoxes{boxes};
    kittest::RecordingForm form;
    ui::Edit* edit1 = nullptr;
    ui::Edit* edit2 = nullptr;
    QStringList log;
};

TEST_F(EditTest, KeyDownComesBeforeKeyPressAndBothSeeTheKey) {
    edit1->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) { log << QString("down %1").arg(key); };
    edit1->OnKeyPress = [&](QChar& key) { log << QString("press ") + key; };
    QTest::keyClick(edit1, Qt::Key_7);
    QTest::keyClick(edit1, Qt::Key_Left);  // no character: no key press
    EXPECT_EQ(log, QStringList({QString("down %1").arg(Qt::Key_7), "press 7", QString("down %1").arg(Qt::Key_Left)}));
    EXPECT_EQ(edit1->Text(), "7");
}

TEST_F(EditTest, KeyPressHandlerSwallowsOrReplacesCharacters) {
    // Setting the character to QChar(0) drops it; any other value is inserted in its place.
    edit1->OnKeyPress = [](QChar& key) {
        if (key == 'x')
            key = QChar(0);
        else if (key.isLower())
            key = key.toUpper();
    };
    QTest::keyClicks(edit1, "1x2a");
    EXPECT_EQ(edit1->Text(), "12A");
}

TEST_F(EditTest, KeyDownSwallowingAKeyKeepsTheControlFromIt) {
    edit1->setText("abc");
    edit1->setCursorPosition(3);
    // Setting the key to 0 stops the field from handling it, so Left does not move the caret from
    // 3.
    edit1->OnKeyDown = [](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Left) key = 0;
    };
    QTest::keyClick(edit1, Qt::Key_Left);
    EXPECT_EQ(edit1->cursorPosition(), 3);
}

TEST_F(EditTest, EnterAndEscapeArriveAsCharactersToo) {
    QList<ushort> chars;
    edit1->OnKeyPress = [&](QChar& key) {
        chars << key.unicode();
        key = QChar(0);
    };
    QTest::keyClick(edit1, Qt::Key_Return);
    QTest::keyClick(edit1, Qt::Key_Enter);  // the keypad's Enter is the same key
    QTest::keyClick(edit1, Qt::Key_Escape);
    QTest::keyClick(edit1, Qt::Key_Backspace);
    // Return and keypad Enter both arrive as 13, Escape as 27 and Backspace as 8.
    EXPECT_EQ(chars, QList<ushort>({13, 13, 27, 8}));
}

TEST_F(EditTest, TabIsSeenByTheHandlerBeforeTheFocusMoves) {
    int seen = 0;
    bool focusStillHere = false;
    // The handler runs while edit1 still has the focus, and zeroing Tab keeps the focus there.
    edit1->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Tab) return;
        ++seen;
        focusStillHere = edit1->hasFocus();
        key = 0;
    };
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(focusStillHere);
    EXPECT_TRUE(edit1->hasFocus());
}

TEST_F(EditTest, TabNotSwallowedMovesTheFocusAsUsual) {
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_TRUE(edit2->hasFocus());
    int shiftTab = 0;
    // Backtab reaches OnKeyDown as Key_Tab with Shift, so one check covers both directions.
    edit2->OnKeyDown = [&](int& key, Qt::KeyboardModifiers shift) {
        if (key == Qt::Key_Tab && (shift & Qt::ShiftModifier)) ++shiftTab;
    };
    QTest::keyClick(edit2, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(shiftTab, 1);
    EXPECT_TRUE(edit1->hasFocus());
}

TEST_F(EditTest, AutoSelectSelectsOnKeyboardAndProgramEntryNotOnAClick) {
    struct Case {
        const char* how;
        std::function<void(ui::Edit*)> enter;
        bool selectedWithAutoSelect;
    };
    // Tab and program focus select the whole text when AutoSelect is on; a click only places the
    // caret, so it never selects.
    const Case cases[] = {
        {"Tab", [&](ui::Edit*) { QTest::keyClick(edit1, Qt::Key_Tab); }, true},
        {"program", [](ui::Edit* e) { ui::setFocus(e); }, true},
        {"click", [](ui::Edit* e) { QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(4, e->height() / 2)); }, false},
    };
    for (const Case& c : cases) {
        for (const bool autoSelect : {true, false}) {
            SCOPED_TRACE(std::string(c.how) + (autoSelect ? " with" : " without") + " AutoSelect");
            // Each round resets edit2's text and caret, so no selection from the previous case
            // carries over.
            edit1->setFocus();
            edit2->setText("00,00");
            edit2->setCursorPosition(2);
            edit2->setAutoSelect(autoSelect);
            c.enter(edit2);
            ASSERT_TRUE(edit2->hasFocus());
            EXPECT_EQ(edit2->selectedText(), autoSelect && c.selectedWithAutoSelect ? "00,00" : "");
        }
    }
    // AutoSelect is on for a newly constructed Edit.
    EXPECT_TRUE(ui::Edit().AutoSelect());
}

TEST_F(EditTest, BacktabSelectsAndTypingReplacesTheText) {
    edit1->setText("0");
    QTest::keyClick(edit1, Qt::Key_Tab);
    // Backtab into edit1 selects its text, so typing 7 replaces the 0 instead of being added to
    // it.
    QTest::keyClick(edit2, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(edit1->hasFocus());
    QTest::keyClicks(edit1, "7");
    EXPECT_EQ(edit1->Text(), "7");
}

TEST_F(EditTest, FocusComingBackWithTheWindowKeepsTheCaret) {
    edit2->setText("Meier");
    // The click gives edit2 the focus without a selection; the caret is then set to 2 to check
    // that reactivation leaves it there.
    QTest::mouseClick(edit2, Qt::LeftButton, {}, QPoint(4, edit2->height() / 2));
    edit2->setCursorPosition(2);
    kittest::RecordingForm other;
    ASSERT_TRUE(kittest::showActive(other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(edit2->hasFocus());
    EXPECT_EQ(edit2->selectedText(), "");
    EXPECT_EQ(edit2->cursorPosition(), 2);
}

TEST_F(EditTest, AWindowOpeningSelectsTheTextOfItsFirstField) {
    kittest::RecordingForm other;
    auto* first = add<ui::Edit>(other);
    first->setText("Klasse 1");
    // Showing a window focuses its first field and selects that field's text, as a keyboard entry
    // would.
    ASSERT_TRUE(kittest::showActive(other));
    ASSERT_TRUE(first->hasFocus());
    EXPECT_EQ(first->selectedText(), "Klasse 1");
}

TEST_F(EditTest, MaxLengthLimitsTypingButNotTheProgram) {
    // With a limit of 1 only the first typed key is taken; setText is not limited and may leave
    // the text longer than that.
    edit1->setMaxLength(1);
    QTest::keyClicks(edit1, "12");
    EXPECT_EQ(edit1->Text(), "1");
    edit1->setText("01");
    EXPECT_EQ(edit1->Text(), "01");
    // Once the text is over the limit, no typed key may make it longer.
    edit1->end(false);
    QTest::keyClick(edit1, Qt::Key_3);
    EXPECT_EQ(edit1->Text(), "01");
    QTest::keyClick(edit1, Qt::Key_Backspace);  // shortening is allowed
    EXPECT_EQ(edit1->Text(), "0");
    edit1->selectAll();
    QTest::keyClick(edit1, Qt::Key_5);  // replacing within the limit too
    EXPECT_EQ(edit1->Text(), "5");
}

TEST_F(EditTest, OnChangeFiresForTypingAndForTheProgram) {
    QStringList texts;
    edit1->OnChange = [&] { texts << edit1->Text(); };
    QTest::keyClick(edit1, Qt::Key_4);
    edit1->setText("00,00");
    edit1->setText("00,00");  // the same text is no change
    EXPECT_EQ(texts, QStringList({"4", "00,00"}));
}

TEST_F(EditTest, EnterAndExitFireForMovesInsideTheWindow) {
    edit1->OnExit = [&] { log << "exit1"; };
    edit2->OnEnter = [&] { log << "enter2"; };
    edit2->OnExit = [&] { log << "exit2"; };
    edit1->OnEnter = [&] { log << "enter1"; };
    // Tab fires edit1's exit before edit2's enter, and the click back into edit1 fires the reverse
    // pair in the same order.
    QTest::keyClick(edit1, Qt::Key_Tab);
    QTest::mouseClick(edit1, Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"exit1", "enter2", "exit2", "enter1"}));
}

TEST_F(EditTest, ExitHandlerTakingTheFocusBackEntersNothing) {
    // Taking the focus back inside OnExit cancels the move: edit2 fires no enter and, never having
    // had the focus, no exit either.
    edit1->OnExit = [&] {
        log << "exit1";
        edit1->setFocus();
    };
    edit2->OnEnter = [&] { log << "enter2"; };
    edit2->OnExit = [&] { log << "exit2"; };
    edit2->setFocus();
    EXPECT_TRUE(edit1->hasFocus());
    EXPECT_EQ(log, QStringList({"exit1"}));
}

TEST_F(EditTest, ARealMessageBoxOpenedByTheHandlerFiresNoExitOrEnter) {
    static ui::MessageBoxDialogs messageBoxes;
    ui::ScopedDialogs useReal(messageBoxes);
    bool boxHadFocus = false;
    edit1->OnExit = [&] { log << "exit1"; };
    edit1->OnEnter = [&] { log << "enter1"; };
    edit1->OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Tab) return;
        key = 0;
        // information blocks in the box's own loop, so closing is scheduled first; the 50 ms delay
        // lets the box appear before it is looked up.
        QTimer::singleShot(50, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            // A window manager hands the focus to the box a moment after it shows.
            boxHadFocus = QTest::qWaitFor(
                [box] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == box; }, 3000);
            box->close();
        });
        ui::dialogs().information("zur Zeit- und Datenerfassung bitte ausschließlich \n\rbenutzen!");
    };
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_TRUE(boxHadFocus);
    // A modal box taking the focus must not count as leaving the field.
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
    // The desktop gives the window back its activation after the box.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(edit1->hasFocus());
    EXPECT_TRUE(log.isEmpty()) << log.join(",").toStdString();
}

// Counts the field panels a style paints.
class PanelCount : public QProxyStyle {
  public:
    // Only line-edit panels are counted, and every primitive is still drawn through the base
    // style.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelLineEdit) ++panels;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // It is mutable because drawPrimitive is const; the test resets it to 0 before measuring.
    mutable int panels = 0;
};

// What the window shows of a widget each time the widget was painted.
class ShownAfterPaint : public QObject {
  public:
    explicit ShownAfterPaint(QWidget& widget) : widget_(widget) { widget.installEventFilter(this); }
    std::vector<QImage> shown;

  protected:
    // Returning false lets the paint go ahead; the zero timer defers the grab until the paint has
    // reached the backing store.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { take(); });
        return false;
    }

  private:
    void take() {
        // The image is taken only when the backing store paints into a QImage; otherwise the paint
        // is not recorded.
        const auto* image = dynamic_cast<const QImage*>(widget_.backingStore()->paintDevice());
        // Cuts the widget's rectangle out of the window image at the widget's offset within its
        // window.
        if (image) shown.push_back(image->copy(QRect(widget_.mapTo(widget_.window(), QPoint()), widget_.size())));
    }
    QWidget& widget_;
};

}  // namespace

// The caret flashes while the operator waits in the start-number field:
// after the first two flashes it shows its kept looks instead of painting
// the field again, and the window shows the same as when it did.
TEST_F(EditTest, TheCaretFlashesWithoutPaintingTheFieldAgain) {
    // A 40 ms flash time makes the caret blink many times within the wait. The guard restores the
    // style and the flash time even when an assertion ends the test early.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(40);
    PanelCount style;
    edit1->setStyle(&style);
    auto restore = qScopeGuard([&] {
        edit1->setStyle(nullptr);
        QApplication::setCursorFlashTime(flashTime);
    });
    edit1->setText("4711");
    // Moving the focus away and back enters edit1 from the program, which selects its text.
    edit2->setFocus();
    edit1->setFocus();
    ASSERT_EQ(edit1->selectedText(), "4711");
    QTest::qWait(30);
    ShownAfterPaint shown(*edit1);
    style.panels = 0;
    (void)QTest::qWaitFor([&] { return shown.shown.size() >= 20; }, 3000);
    // At least eight images are needed for the repeat check to mean anything, even if the wait
    // timed out before twenty.
    ASSERT_GE(shown.shown.size(), 8u);
    EXPECT_LE(style.panels, 2);
    // The first two images differ, so the flash is visible. Every later image must equal the one
    // taken two paints before it.
    EXPECT_NE(shown.shown[0], shown.shown[1]);
    for (std::size_t i = 2; i < shown.shown.size(); ++i) EXPECT_EQ(shown.shown[i], shown.shown[i - 2]) << i;
}
