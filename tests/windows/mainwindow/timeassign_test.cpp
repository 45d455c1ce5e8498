// Assigning received times to start numbers on the main window, with real
// key events: the list of received times, the reuse list and its file, the
// keys of the start-number field and of the list, and the subtraction.
#include "core/data/mainstate.h"
#include "tests/support/mainfixture.h"
#include "tests/windows/mainwindow/devicesimulator.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/backlist.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using mainfixture::Participant;

Participant registered(int startnr) {
    Participant p;
    p.startnr = startnr;
    p.name = QStringLiteral("Fahrer%1").arg(startnr);
    p.vorname = QStringLiteral("F");
    return p;
}

// "01:23,45" as a HEUER CP 520 sends it.
QByteArray deviceLine(const QString& time) {
    // Builds the line the device sends for a time, e.g. "01:23,45": the minutes go through toInt
    // so "01" becomes "1", giving "1:23,45"; after the comma becomes a point the result is "T0001
    // 001 00 000    1:23.45\r\n".
    const QString minutes = QString::number(time.section(':', 0, 0).toInt());
    QString text = minutes + ':' + time.section(':', 1);
    return QByteArray("T0001 001 00 000    ") + text.replace(',', '.').toLatin1() + "\r\n";
}

// Each test gets a fresh main window with participants 7 and 8 registered; received() creates the
// device and the connection lazily, so tests that never call it run with the time transfer off.
class TimeAssign : public ::testing::Test {
  protected:
    mainfixture::MainWindow window{{registered(7), registered(8)}};
    TForm1& form = window.form();
    // Stays null until the first received(); from then on it is both the sign that F8 was pressed
    // and the sender of every later line.
    std::unique_ptr<DeviceSimulator> device;

    void SetUp() override {
        // These three timers are stopped before the window is shown, so none of them fires while a
        // test runs.
        for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
        ASSERT_TRUE(window.showActive());
        // Forgets any box raised while showing the window, so each test checks only its own
        // dialogs.
        window.dialogs().clear();
    }
    // The operator switches the time transfer on (F8) and the device sends
    // these finish times; the oldest is selected.
    void received(const QStringList& times) {
        if (!device) {
            pub_uhrtyp = QStringLiteral("-");
            form.TAGHEUERCP5201->setChecked(true);
            // Clicked only when checked, so a click never turns "Full Automatic" on; the assertion
            // after it makes sure it ended off.
            if (form.CheckBox1->isChecked()) QTest::mouseClick(form.CheckBox1, Qt::LeftButton);  // "Full Automatic" off
            ASSERT_FALSE(form.CheckBox1->isChecked());
            // The simulator is tied to ComPort1 at 9600 baud before F8, so the port has a device
            // to connect to.
            device = std::make_unique<DeviceSimulator>(*form.ComPort1, serialport::br9600);
            ui::setFocus(form.Edit1);
            QTest::keyClick(form.Edit1, Qt::Key_F8);
            ASSERT_EQ(pub_uhrverbunden, 1);
        }
        for (const QString& t : times) {
            // Each complete line lights the list frame; the next is sent
            // after that, as a device's lines come seconds apart.
            form.Panel8->setColor(ui::clBtnFace);
            device->send(deviceLine(t));
            ASSERT_TRUE(settle([&] { return form.Panel8->Color() == ui::clLime; })) << t.toStdString();
        }
        // The list keeps arrival order with the oldest at index 0, and that first line is the one
        // selected.
        ASSERT_EQ(form.ListBox5->Items().all(), times);
        ASSERT_EQ(form.ListBox5->ItemIndex(), 0);
    }
    // Clears Edit1 before typing, so each call starts from an empty field; with an empty text only
    // Return is pressed.
    void typeStartNumber(const QString& text) {
        ui::setFocus(form.Edit1);
        form.Edit1->setText(QString());
        QTest::keyClicks(form.Edit1, text);
        QTest::keyClick(form.Edit1, Qt::Key_Return);
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// Number 7 is registered, so the selected "01:23,45" is split into minutes "01" and seconds
// "23,45", focus moves on to Edit4 and no entry window opens.
TEST_F(TimeAssign, SelectedTimeGoesIntoTheEntryFields) {
    received({"01:23,45", "01:30,00"});
    typeStartNumber("7");
    EXPECT_EQ(form.Edit2->Text(), "01");
    EXPECT_EQ(form.Edit3->Text(), "23,45");
    EXPECT_EQ(focused(), form.Edit4);
    EXPECT_EQ(form.Label8->Caption(), "7");
    EXPECT_FALSE(Form12->isVisible());
    EXPECT_TRUE(window.dialogs().boxes().isEmpty());
}

// Start number 0 takes the selected time out of the list into the reuse list; the next time moves
// up to index 0 and Edit1 is cleared for the next number.
TEST_F(TimeAssign, StartNumberZeroDiscardsTheTimeIntoTheReuseList) {
    received({"01:23,45", "01:30,00"});
    typeStartNumber("0");
    EXPECT_EQ(pub_backlist, QStringList{"01:23,45"});
    EXPECT_EQ(form.ListBox5->Items().all(), QStringList{"01:30,00"});
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_EQ(focused(), form.Edit1);
}

TEST_F(TimeAssign, NothingSelectedTurnsTheListYellow) {
    received({"01:23,45", "01:30,00"});
    ui::setFocus(form.Edit1);
    QTest::keyClicks(form.Edit1, "7");
    // As the keys test below shows, Up from index 0 gives -1, so Return then finds no time to
    // assign.
    QTest::keyClick(form.Edit1, Qt::Key_Up);  // from the first line to no selection
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(form.ListBox5->Color(), ui::clYellow);
    EXPECT_EQ(form.Edit2->Text(), "0");
    EXPECT_EQ(form.Edit3->Text(), "00,00");
    EXPECT_EQ(focused(), form.Edit1);
}

// No device is connected and Edit1 is empty, so only Return reaches the field.
TEST_F(TimeAssign, EmptyStartNumberIsRefused) {
    typeStartNumber("");
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Eine Startnummer muss angegeben werden!!"});
}

TEST_F(TimeAssign, RegisteredOrNotDecidesBetweenLoadingAndEntry) {
    struct Case {
        QString typed;
        bool entryShown;
    };
    // "99" is not registered and opens the entry window; "07" and "8" match 7 and 8, so nothing
    // opens.
    const Case cases[] = {{"99", true}, {"07", false}, {"8", false}};
    for (const Case& c : cases) {
        // The entry window is hidden and the main window made active before each case, so a window
        // left open by the last case cannot decide the next one.
        Form12->Hide();
        ASSERT_TRUE(window.showActive());
        typeStartNumber(c.typed);
        EXPECT_EQ(Form12->isVisible(), c.entryShown) << c.typed.toStdString();
        EXPECT_FALSE(form.startnummerVorhanden("0"));
    }
    // The lookup matches a leading zero and surrounding spaces; a text that is no number, and 9,
    // which nobody has, are not found.
    EXPECT_TRUE(form.startnummerVorhanden("07"));
    EXPECT_TRUE(form.startnummerVorhanden(" 8 "));
    EXPECT_FALSE(form.startnummerVorhanden("abc"));
    EXPECT_FALSE(form.startnummerVorhanden("9"));
}

TEST_F(TimeAssign, StartNumberThatIsNoWholeNumberIsReported) {
    typeStartNumber("7,5");
    ASSERT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_EQ(window.dialogs().texts()[0], "ERROR: „7,5“ ist keine gültige Startnummer.");
    EXPECT_FALSE(Form12->isVisible());
}

// Focus comes back to Edit1 from Edit2 with key preview on; entering the field turns key preview
// off, selects the first time again, stops Timer5 and resets Panel24.
TEST_F(TimeAssign, EnteringTheStartNumberFieldOfAFinishedParticipant) {
    received({"01:00,00", "01:10,00"});
    form.ListBox5->setItemIndex(1);
    form.Label9->setCaption("Fertig!");
    form.Timer5->start();
    form.Panel24->setColor(ui::clYellow);
    ui::setFocus(form.Edit2);
    form.setKeyPreview(true);
    ui::setFocus(form.Edit1);
    EXPECT_FALSE(form.KeyPreview());
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_FALSE(form.Timer5->isActive());
    EXPECT_EQ(form.Panel24->Color(), ui::clBtnFace);
}

// With no received times the time has to be typed, so focus goes to the minutes field.
TEST_F(TimeAssign, WithoutDeviceTheMinutesFieldIsNext) {
    typeStartNumber("8");
    EXPECT_EQ(focused(), form.Edit2);
    EXPECT_EQ(form.Label8->Caption(), "8");
}

TEST_F(TimeAssign, TimingDisplayReloadsFourSecondsLater) {
    received({"01:23,45"});
    form.ListBox5->show();
    typeStartNumber("7");
    EXPECT_TRUE(form.Timer9->isActive());
    EXPECT_EQ(form.Timer9->interval(), 4000);
    EXPECT_EQ(form.panel_name->Color(), ui::clLime);
    // Called directly instead of waiting the 4000 ms; the call stops the timer and resets the name
    // panel.
    form.Timer9Timer();
    EXPECT_FALSE(form.Timer9->isActive());
    EXPECT_EQ(form.panel_name->Color(), ui::clBtnFace);
}

// Return in Edit4 stores the time: it moves to the reuse list, is shown in Label51, and Panel27
// stays visible until Timer8 fires.
TEST_F(TimeAssign, StoringRetiresTheAssignedTime) {
    received({"01:23,45", "01:30,00"});
    typeStartNumber("7");
    ASSERT_EQ(focused(), form.Edit4);
    QTest::keyClick(form.Edit4, Qt::Key_Return);
    EXPECT_EQ(pub_backlist, QStringList{"01:23,45"});
    EXPECT_EQ(form.ListBox5->Items().all(), QStringList{"01:30,00"});
    EXPECT_EQ(form.Label51->Caption(), "01:23,45");
    EXPECT_FALSE(form.Panel27->isHidden());
    EXPECT_TRUE(form.Timer8->isActive());
    form.Timer8Timer();
    EXPECT_TRUE(form.Panel27->isHidden());
}

// One digit in Edit2 moves focus to Edit3 on its own; the typed 1:05,50 is stored as 1*60+5.5 =
// 65.5 seconds, and neither list changes.
TEST_F(TimeAssign, TimeTypedByHandLeavesTheListAlone) {
    received({"01:23,45", "01:30,00"});
    typeStartNumber("7");
    ui::setFocus(form.Edit2);
    QTest::keyClicks(form.Edit2, "1");
    ASSERT_EQ(focused(), form.Edit3);
    QTest::keyClicks(form.Edit3, "05,50");
    QTest::keyClick(form.Edit3, Qt::Key_Return);
    QTest::keyClick(form.Edit4, Qt::Key_Return);
    EXPECT_TRUE(pub_backlist.isEmpty());
    EXPECT_EQ(form.ListBox5->Items().all(), (QStringList{"01:23,45", "01:30,00"}));
    EXPECT_EQ(form.Label51->Caption(), "1:05,50");
    EXPECT_FALSE(form.Button4->isEnabled());
    EXPECT_DOUBLE_EQ(window.folder().value(7, "training"), 65.5);
}

// Ctrl+R puts the newest reuse entry "01:20,00" back at the head of the list and selects it; with
// the transfer switched off the same key does nothing.
TEST_F(TimeAssign, CtrlRBringsTheLatestTimeBack) {
    received({"01:10,00", "01:20,00", "01:40,00"});
    typeStartNumber("0");  // two times discarded: no participant
    typeStartNumber("0");
    ASSERT_EQ(pub_backlist, (QStringList{"01:10,00", "01:20,00"}));
    QTest::keyClick(form.Edit1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form.ListBox5->Items().all(), (QStringList{"01:20,00", "01:40,00"}));
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(pub_backlist, QStringList{"01:10,00"});

    QTest::keyClick(form.Edit1, Qt::Key_F8);  // time transfer off: nothing is brought back
    ASSERT_EQ(pub_uhrverbunden, 0);
    QTest::keyClick(form.Edit1, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(pub_backlist, QStringList{"01:10,00"});
}

TEST_F(TimeAssign, ReuseListKeepsFiftyAndSurvivesARestart) {
    // Fills the reuse list to 50 with "00:00,00" to "00:49,00".
    for (int i = 0; i < 50; ++i) pub_backlist << QStringLiteral("00:%1,00").arg(i, 2, 10, QLatin1Char('0'));
    received({"01:23,45"});
    // The 51st entry pushes out the oldest, "00:00,00", so "00:01,00" is first and "01:23,45"
    // last.
    typeStartNumber("0");
    ASSERT_EQ(pub_backlist.size(), 50);
    EXPECT_EQ(pub_backlist.first(), "00:01,00");
    EXPECT_EQ(pub_backlist.last(), "01:23,45");

    const QStringList kept = pub_backlist;
    // FormDestroy writes the reuse list to its file, and load() reads back the same 50 entries.
    form.FormDestroy();
    EXPECT_EQ(backlist::load(), kept);
    pub_backlist = backlist::load();
    // The list of received times was empty after the discard, so it then holds only the entry
    // brought back, and 49 stay in the reuse list.
    form.Zeitwiederverwenden1Click();
    EXPECT_EQ(form.ListBox5->Items().all(), QStringList{"01:23,45"});
    EXPECT_EQ(pub_backlist.size(), 49);
}

TEST_F(TimeAssign, KeysOfTheStartNumberField) {
    received({"01:00,00", "01:10,00", "01:20,00"});
    ui::setFocus(form.Edit1);
    QTest::keyClick(form.Edit1, Qt::Key_Down);
    EXPECT_EQ(form.ListBox5->ItemIndex(), 1);
    QTest::keyClick(form.Edit1, Qt::Key_Down);
    // Down stops at the last line, index 2; Up goes past index 0 to -1, no selection.
    QTest::keyClick(form.Edit1, Qt::Key_Down);
    EXPECT_EQ(form.ListBox5->ItemIndex(), 2);
    QTest::keyClick(form.Edit1, Qt::Key_Up);
    QTest::keyClick(form.Edit1, Qt::Key_Up);
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    QTest::keyClick(form.Edit1, Qt::Key_Up);
    EXPECT_EQ(form.ListBox5->ItemIndex(), -1);

    form.ListBox5->setItemIndex(1);
    // Escape removes the selected "01:10,00"; the index stays 1, which now selects "01:20,00".
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    EXPECT_EQ(form.ListBox5->Items().all(), (QStringList{"01:00,00", "01:20,00"}));
    EXPECT_EQ(form.ListBox5->ItemIndex(), 1);
    EXPECT_EQ(form.Panel22->Color(), ui::clGreen);
    EXPECT_EQ(form.Panel22->Caption(), "gestartet");

    form.Edit1->setText("12");
    // Backspace empties the whole field, not just its last character.
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    EXPECT_EQ(form.Edit1->Text(), "");
}

TEST_F(TimeAssign, KeysOfTheReceivedTimesList) {
    received({"01:00,00", "01:10,00", "01:20,00"});
    form.ListBox5->show();
    form.ListBox5->setFocus();
    form.ListBox5->setItemIndex(1);
    // Return in the list assigns the selected "01:10,00" just as a typed number does, removes it
    // from the list and moves on to Edit4.
    QTest::keyClick(form.ListBox5, Qt::Key_Return);
    EXPECT_EQ(form.Edit2->Text(), "01");
    EXPECT_EQ(form.Edit3->Text(), "10,00");
    EXPECT_EQ(form.ListBox5->Items().all(), (QStringList{"01:00,00", "01:20,00"}));
    EXPECT_EQ(focused(), form.Edit4);

    form.ListBox5->setFocus();
    form.ListBox5->setItemIndex(0);
    // Escape in the list drops the selected line and hands focus back to Edit1.
    QTest::keyClick(form.ListBox5, Qt::Key_Escape);
    EXPECT_EQ(form.ListBox5->Items().all(), QStringList{"01:20,00"});
    EXPECT_EQ(form.ListBox5->ItemIndex(), 0);
    EXPECT_EQ(focused(), form.Edit1);
}

TEST_F(TimeAssign, SubtractionOfThePreviousClockReading) {
    struct Case {
        ui::Answer answer;
        QString minutes, seconds;
    };
    // 1:45,50 minus the earlier 0:30,00 gives 1:15,50; Yes writes "1" and "15,50", while No keeps
    // the received "45,50".
    const Case cases[] = {{ui::Answer::Yes, "1", "15,50"}, {ui::Answer::No, "1", "45,50"}};
    for (const Case& c : cases) {
        window.dialogs().clear();
        // All state is set again in each case, since the first case's click disables Button4 and
        // changes the fields.
        form.Label51->setCaption("0:30,00");
        form.Edit2->setText("1");
        form.Edit3->setText("45,50");
        form.Button4->setEnabled(true);
        window.dialogs().answerNext(c.answer);
        QTest::mouseClick(form.Button4, Qt::LeftButton);
        ASSERT_EQ(window.dialogs().texts().size(), 1);
        EXPECT_EQ(window.dialogs().texts()[0],
                  "Achtung! Die soeben empfangene Zeit 1:45,50\n\r wird gekürzt um die vorher eingetragene Zeit "
                  "0:30,00\n\rauf die Fahrzeit 1:15,50  - Weiter?? ");
        EXPECT_EQ(form.Edit2->Text(), c.minutes);
        EXPECT_EQ(form.Edit3->Text(), c.seconds);
        EXPECT_EQ(focused(), form.Edit4);
        EXPECT_FALSE(form.Button4->isEnabled());
    }
}

// 1:45,50 minus 1:50,00 would be negative, so only an Ok box appears and both fields stay as they
// were.
TEST_F(TimeAssign, SubtractionNeverGivesANegativeTime) {
    form.Label51->setCaption("1:50,00");
    form.Edit2->setText("1");
    form.Edit3->setText("45,50");
    form.Button4->setEnabled(true);
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    ASSERT_EQ(window.dialogs().boxes().size(), 1);
    EXPECT_EQ(window.dialogs().boxes()[0].buttons, ui::Buttons::Ok);
    EXPECT_EQ(form.Edit2->Text(), "1");
    EXPECT_EQ(form.Edit3->Text(), "45,50");
}

TEST_F(TimeAssign, SubtractionWithoutPreviousTimeReportsTheError) {
    // "-" is no earlier time to subtract, so an error is reported and the seconds stay unchanged.
    form.Label51->setCaption("-");
    form.Edit2->setText("1");
    form.Edit3->setText("45,50");
    form.Button4->setEnabled(true);
    QTest::mouseClick(form.Button4, Qt::LeftButton);
    ASSERT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_TRUE(window.dialogs().texts()[0].startsWith("ERROR: "));
    EXPECT_EQ(form.Edit3->Text(), "45,50");
}

}  // namespace
