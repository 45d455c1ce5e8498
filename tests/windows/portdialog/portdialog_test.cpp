// The port dialog against the recording device: the search, choosing a
// port with the mouse or the keyboard, and what a failed choice leaves.
#include "tests/windows/mainwindow/devicefixture.h"

#include "core/data/mainstate.h"
#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/portdialog/portdialog.h"

#include <QAction>
#include <QTest>
#include <functional>

namespace {

// Gives the centre of a row's line rectangle, so a mouse click or double click lands on that row
// and not merely inside the list.
QPoint lineCentre(ui::ListBox* box, int row) { return box->lineRect(row).center(); }

}  // namespace

using PortDialog = DeviceSetup;

// Each port that opened is listed with its Linux device; one that is there
// but refused is listed as such; one that is not there is not listed.
TEST_F(PortDialog, SearchListsThePortsThatOpenOrRefuseWithTheirDevices) {
    // Each case sets which ports open and which refuse, then gives the expected list entries, port
    // field text, whether ComPort1 is still connected afterwards and the port it ends on.
    struct Case {
        QStringList openable;
        QStringList denied;
        QStringList listed;
        QString portField;
        bool leftOpen;
        QString port;
    };
    const Case cases[] = {
        {{"COM2", "COM5", "COM16"},
         {},
         {"COM2  /dev/ttyS1", "COM5  /dev/ttyUSB0", "COM16  /dev/ttyACM3"},
         "COM2",
         true,
         "COM16"},
        // COM1 alone is listed once, not again as COM17 to COM50.
        {{"COM1"}, {}, {"COM1  /dev/ttyS0"}, "COM1", true, "COM1"},
        {{}, {}, {}, "-----", false, "COM16"},
        {{"COM5"},
         {"COM1", "COM6"},
         {"COM1  /dev/ttyS0  (kein Zugriff)", "COM5  /dev/ttyUSB0", "COM6  /dev/ttyUSB1  (kein Zugriff)"},
         "COM1",
         true,
         "COM5"},
    };
    // The search must probe COM1 to COM16 first and in this order, and must never probe any name
    // outside that set.
    QStringList allPorts;
    for (int n = 1; n <= 16; ++n) allPorts.append(QStringLiteral("COM%1").arg(n));
    for (const Case& c : cases) {
        // Resetting the field each time makes the expected field text come from this search alone,
        // not from the previous case.
        form45->Edit1->setText("-----");
        onlyOpenable(c.openable);
        QStringList denied;
        // Refused names are given to the fake in the "\\.\COMn" form, the same form that
        // CreateFile receives in the later tests.
        for (const QString& port : c.denied) denied.append("\\\\.\\" + port);
        fake->setDeniedNames(denied);
        fake->clearCalls();
        form().TAGHEUERCP5021Click();
        EXPECT_TRUE(form45->isVisible());
        EXPECT_EQ(probedPorts().mid(0, 16), allPorts);
        // Probes after the first sixteen are allowed, but each one must still be one of COM1 to
        // COM16.
        for (const QString& port : probedPorts()) EXPECT_TRUE(allPorts.contains(port)) << qPrintable(port);
        EXPECT_EQ(listedPorts(), c.listed);
        // After a search the first entry is selected, or nothing (-1) when no port was listed.
        EXPECT_EQ(form45->ListBox1->ItemIndex(), c.listed.isEmpty() ? -1 : 0);
        EXPECT_EQ(form45->Edit1->Text(), c.portField);
        EXPECT_EQ(form().ComPort1->Connected(), c.leftOpen);
        // ComPort1 is left on the last port that opened, so COM16 in the first case and COM5 in
        // the last. With no openable port it stays on COM16, the last one probed, and is not
        // connected.
        EXPECT_EQ(form().ComPort1->Port(), c.port);
    }
}

TEST_F(PortDialog, ChoosingAListedPortConnectsIt) {
    // Each way picks row 1, the second entry. With only COM2 and COM5 openable, that row is COM5.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"double click",
         [] { QTest::mouseDClick(form45->ListBox1->viewport(), Qt::LeftButton, {}, lineCentre(form45->ListBox1, 1)); }},
        {"Enter in the list",
         [] {
             // The search leaves row 0 selected, so a single Down moves the selection to row 1
             // before Return.
             QTest::keyClick(form45->ListBox1, Qt::Key_Down);
             QTest::keyClick(form45->ListBox1, Qt::Key_Return);
         }},
        {"click, then übernehmen",
         [] {
             QTest::mouseClick(form45->ListBox1->viewport(), Qt::LeftButton, {}, lineCentre(form45->ListBox1, 1));
             // A single click only copies the port into the field. Connecting waits for Button1.
             EXPECT_EQ(form45->Edit1->Text(), "COM5");
             QTest::mouseClick(form45->Button1, Qt::LeftButton);
         }},
    };
    ASSERT_TRUE(window.showActive());
    onlyOpenable({"COM2", "COM5"});
    for (const auto& [way, choose] : ways) {
        SCOPED_TRACE(way);
        form().uhrTrennen();
        form().TAGHEUERCP5021Click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form45));
        form45->ListBox1->setFocus();
        // Calls are cleared after the search, so portCalls holds only what the choice itself did.
        fake->clearCalls();
        choose();
        EXPECT_FALSE(form45->isVisible());
        EXPECT_EQ(form().ComPort1->Port(), "COM5");
        EXPECT_TRUE(form().ComPort1->Connected());
        const QStringList calls = portCalls();
        EXPECT_EQ(calls.filter("CreateFile").last(), "CreateFile \\\\.\\COM5");
        // Nothing may touch the port after the purge that ends the connect sequence.
        EXPECT_EQ(calls.last(), "PurgeComm 0x000C");
        EXPECT_TRUE(form().Startzeitwirdeingetragen1->isChecked());
        EXPECT_EQ(form().Panel3->Color(), ui::clLime);
        EXPECT_EQ(pub_uhrverbunden, 1);
        EXPECT_EQ(pub_listenzeit, 1);
        EXPECT_FALSE(form().ListBox5->isHidden());
        // The main form's Edit1 may take focus later than the dialog closes, so this polls for up
        // to two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form().Edit1->hasFocus(); }, 2000));
    }
}

TEST_F(PortDialog, EnterInThePortFieldMovesOnWithoutApplying) {
    form().TAGHEUERCP5021Click();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form45));
    form45->Edit1->setFocus();
    fake->clearCalls();
    // Return in the port field only moves focus to Button1. The dialog stays open and no port call
    // is made.
    QTest::keyClick(form45->Edit1, Qt::Key_Return);
    EXPECT_TRUE(form45->Button1->hasFocus());
    EXPECT_TRUE(form45->isVisible());
    EXPECT_TRUE(portCalls().isEmpty()) << portCalls().join(", ").toStdString();
}

TEST_F(PortDialog, ApplyingTheOpenPortClosesAndReopensIt) {
    onlyOpenable({"COM5"});
    form().TAGHEUERCP5021Click();
    ASSERT_EQ(form().ComPort1->Port(), "COM5");
    ASSERT_TRUE(form().ComPort1->Connected());
    fake->clearCalls();
    QTest::mouseClick(form45->Button1, Qt::LeftButton);
    const QStringList calls = fake->callNames();
    const int closed = calls.indexOf("CloseHandle");
    ASSERT_GE(closed, 0);
    // Searching from the CloseHandle index requires a CreateFile after the close. A missing one
    // returns -1 and fails the check.
    EXPECT_GT(calls.indexOf("CreateFile", closed), closed);
    EXPECT_TRUE(form().ComPort1->Connected());
}

TEST_F(PortDialog, PortThatDoesNotOpenLeavesTheTransferOff) {
    onlyOpenable({"COM2"});
    form().TAGHEUERCP5021Click();
    form45->Edit1->setText("COM3");
    // COM3 was not openable, so applying it reports the open error. The dialog still closes, and
    // none of the connected state is set.
    QTest::mouseClick(form45->Button1, Qt::LeftButton);
    EXPECT_EQ(errorBoxes(), QStringList{"ERROR: Unable to open com port (win error code: 2)"});
    EXPECT_FALSE(form45->isVisible());
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_NE(form().Panel3->Color(), ui::clLime);
    EXPECT_EQ(pub_uhrverbunden, 0);
}

TEST_F(PortDialog, TypedNumberAboveCom16IsRefusedAndOpensNothing) {
    onlyOpenable({"COM1", "COM2"});
    form().TAGHEUERCP5021Click();
    form45->Edit1->setText("COM23");
    fake->clearCalls();
    // Calls were cleared just before, so the empty CreateFile filter shows that COM23 is refused
    // before any open is tried.
    QTest::mouseClick(form45->Button1, Qt::LeftButton);
    EXPECT_EQ(errorBoxes(), QStringList{"ERROR: Die Schnittstelle „COM23“ gibt es hier nicht. Bitte eine von COM1 "
                                        "bis COM16 wählen."});
    EXPECT_TRUE(fake->calls().filter("CreateFile").isEmpty());
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_EQ(pub_uhrverbunden, 0);
}

TEST_F(PortDialog, PortFieldWithoutANumberFailsWithTheNumberParser) {
    form().TAGHEUERCP5021Click();
    form45->Edit1->setText("-----");
    // The dash placeholder holds no number, so applying it fails at the integer parse with that
    // parser's message.
    QTest::mouseClick(form45->Button1, Qt::LeftButton);
    EXPECT_EQ(errorBoxes(), QStringList{"ERROR: '-----' ist keine gültige Ganzzahl"});
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
}
