// The device items of the "Bearbeiten" menu, F8 and the start-up reconnect:
// check marks, baud rates, the timing controls and the lamps.
#include "tests/windows/mainwindow/devicefixture.h"

#include "core/data/mainstate.h"
#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/devicesetup.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/portdialog/portdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

namespace {

// One row of the baud-rate table: the name becomes the suffix of the test's name, the items are
// member pointers into TForm1 that are triggered one after another, and baudRate is what
// baudRateApplied must report once the port dialog has connected.
struct BaudCase {
    const char* name;
    std::vector<QAction * TForm1::*> items;  // chosen in this order
    unsigned baudRate;
};

// Types the port name into form45's first edit field and clicks its first button, as the operator
// confirms a port in the dialog that a device choice shows.
void applyPort(const QString& port) {
    form45->Edit1->setText(port);
    QTest::mouseClick(form45->Button1, Qt::LeftButton);
}

}  // namespace

// Reuses DeviceSetup's window, its port calls and baudRateApplied; each instance takes its device
// items from the BaudCase parameter.
class BaudRate : public DeviceSetup, public ::testing::WithParamInterface<BaudCase> {};

TEST_P(BaudRate, FollowsTheChosenDevice) {
    // `(form().*item)` reads the member pointer off the fixture's form, so the items are triggered
    // in table order before the port is applied.
    for (QAction* TForm1::*item : GetParam().items) (form().*item)->trigger();
    applyPort("COM2");
    // The rate is only worth checking once the port is open; without a connection the expectation
    // below would compare against no applied rate.
    ASSERT_TRUE(form().ComPort1->Connected());
    EXPECT_EQ(baudRateApplied(), GetParam().baudRate);
}

// Worked cases: AlgeS4After502 chooses HEUER 502 (2400) and then ALGE S4, which sets no rate of
// its own, so 2400 stays. Cp520After502 ends at 9600 because the CP 520 sets its rate over the
// 502's. The lambda turns each name into a suffix such as
// BaudRate.FollowsTheChosenDevice/HeuerCp520.
INSTANTIATE_TEST_SUITE_P(
    Devices, BaudRate,
    ::testing::Values(BaudCase{"HeuerCp520", {&TForm1::TAGHEUERCP5201}, 9600},
                      BaudCase{"Heuer502", {&TForm1::TAGHEUERCP5021}, 2400},
                      BaudCase{"AlgeS4", {&TForm1::ALGES42}, 9600},
                      // The ALGE S4 keeps the rate the port has.
                      BaudCase{"AlgeS4After502", {&TForm1::TAGHEUERCP5021, &TForm1::ALGES42}, 2400},
                      BaudCase{"Cp520After502", {&TForm1::TAGHEUERCP5021, &TForm1::TAGHEUERCP5201}, 9600}),
    [](const auto& info) { return std::string(info.param.name); });

// Ctrl+H toggles the CP 520. Full Automatic off, Timer6 running and Panel25 yellow are set first,
// so the test can see the choice switch Full Automatic on, stop that timer and reset that lamp.
TEST_F(DeviceSetup, CtrlHSelectsTheHeuerCpAndAgainDisconnectsIt) {
    ASSERT_TRUE(window.showActive());
    form().CheckBox1->setChecked(false);
    form().Timer6->start();
    form().Panel25->setColor(ui::clYellow);
    QTest::keyClick(form().Edit1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(form().TAGHEUERCP5201->isChecked());
    EXPECT_FALSE(form().TAGHEUERCP5021->isChecked());
    EXPECT_TRUE(form().CheckBox1->isChecked());
    EXPECT_TRUE(timingControlsAre(true));
    EXPECT_FALSE(form().Timer6->isActive());
    EXPECT_EQ(form().Panel25->Color(), ui::clBtnFace);
    EXPECT_TRUE(form45->isVisible());
    EXPECT_EQ(form45->Panel2->Caption(), "HEUER CP 520/540/545");
    EXPECT_EQ(pub_uhrverbunden, 0);  // the dialog connects

    // The port is applied so that the second Ctrl+H has an open port to close. Panel8 is lit by
    // hand so the test can see the disconnect put it back to the button face.
    applyPort("COM2");
    form().Panel8->setColor(ui::clLime);  // as after a HEUER line
    // The dialog held activation; the second Ctrl+H is sent only once the main window is active
    // again, as it was for the first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QTest::keyClick(form().Edit1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_FALSE(form().TAGHEUERCP5201->isChecked());
    EXPECT_FALSE(form().CheckBox1->isChecked());
    EXPECT_TRUE(timingControlsAre(false));
    EXPECT_EQ(form45->Panel2->Caption(), "keine Uhr..");
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_EQ(form().Panel3->Color(), ui::clBtnFace);
    EXPECT_EQ(form().Panel8->Color(), ui::clBtnFace);
    EXPECT_EQ(pub_uhrverbunden, 0);
    EXPECT_EQ(pub_listenzeit, 0);
}

// Choosing the 502 while it is already checked keeps it checked and shows the search dialog again.
// The caption and rate set in between must survive, so this choice writes neither. The first 16
// probed ports must be the ones devicesetup lists.
TEST_F(DeviceSetup, Heuer502ChosenAgainOnlySearchesAgain) {
    form().TAGHEUERCP5021->trigger();
    EXPECT_TRUE(form().TAGHEUERCP5021->isChecked());
    EXPECT_EQ(form45->Panel2->Caption(), "HEUER 502");
    EXPECT_TRUE(timingControlsAre(false));
    form45->Hide();
    form45->Panel2->setCaption("anders");
    form().ComPort1->SetBaudRate(serialport::br9600);
    // Cleared so that probedPorts sees only the search of the second choice.
    fake->clearCalls();
    form().TAGHEUERCP5021->trigger();
    EXPECT_TRUE(form().TAGHEUERCP5021->isChecked());
    EXPECT_EQ(form45->Panel2->Caption(), "anders");
    EXPECT_EQ(form().ComPort1->BaudRate(), serialport::br9600);
    EXPECT_TRUE(form45->isVisible());
    EXPECT_EQ(probedPorts().mid(0, 16), devicesetup::probedPortNames());
}

// Ctrl+U chooses the ALGE S4 and enables the port and transfer items. A second trigger deselects
// it and disables those items again, but it makes no port call.
TEST_F(DeviceSetup, AlgeS4DeselectsOnlyWhileTheReceivedTimesAreShown) {
    ASSERT_TRUE(window.showActive());
    QTest::keyClick(form().Edit1, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(form().ALGES42->isChecked());
    EXPECT_EQ(pub_uhrtyp, "ALGE_S4");
    EXPECT_TRUE(form().COMporteintragen1->isEnabled());
    EXPECT_TRUE(form().Startzeitwirdeingetragen1->isEnabled());
    EXPECT_TRUE(timingControlsAre(true));
    EXPECT_TRUE(form45->isVisible());
    applyPort("COM2");

    fake->clearCalls();
    form().ALGES42->trigger();
    EXPECT_FALSE(form().ALGES42->isChecked());
    EXPECT_EQ(pub_uhrtyp, "-");
    EXPECT_FALSE(form().COMporteintragen1->isEnabled());
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isEnabled());
    EXPECT_TRUE(timingControlsAre(false));
    EXPECT_TRUE(portCalls().isEmpty()) << portCalls().join(", ").toStdString();  // the port stays open
    EXPECT_TRUE(form().ComPort1->Connected());

    // Hidden by the HEUER disconnect, the list no longer counts as chosen.
    form().ALGES42->trigger();
    // After ALGE S4 is chosen again, uhrTrennen leaves the item checked (asserted below). The next
    // trigger then checks it again instead of deselecting it, because the disconnect hid the list
    // of received times.
    form().uhrTrennen();
    ASSERT_TRUE(form().ALGES42->isChecked());
    form().ALGES42->trigger();
    EXPECT_TRUE(form().ALGES42->isChecked());
    EXPECT_EQ(pub_uhrtyp, "ALGE_S4");
    EXPECT_TRUE(timingControlsAre(true));
}

// For an ALGE S4 that is already chosen, the port item alone shows the dialog again and repeats
// the same port probing.
TEST_F(DeviceSetup, PortItemOpensTheSearch) {
    form().ALGES42->trigger();
    form45->Hide();
    fake->clearCalls();
    form().COMporteintragen1->trigger();
    EXPECT_TRUE(form45->isVisible());
    EXPECT_EQ(probedPorts().mid(0, 16), devicesetup::probedPortNames());
}

// uhrVerbinden(false) connects without the dialog, so the first F8 finds the transfer on. Panel8
// is lit so the switch-off can be seen resetting it.
TEST_F(DeviceSetup, F8SwitchesTheTransferOffAndOnAgain) {
    ASSERT_TRUE(window.showActive());
    form().uhrVerbinden(false);
    form().Panel8->setColor(ui::clLime);
    ASSERT_TRUE(form().Startzeitwirdeingetragen1->isChecked());

    QTest::keyClick(form().Edit1, Qt::Key_F8);
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_TRUE(timingControlsAre(false));
    EXPECT_EQ(form().Panel3->Color(), ui::clBtnFace);
    EXPECT_EQ(form().Panel8->Color(), ui::clBtnFace);
    EXPECT_EQ(pub_uhrverbunden, 0);
    EXPECT_EQ(pub_listenzeit, 0);

    // The second F8 reconnects, lights Panel3, sets pub_listenzeit back to 1 and leaves the focus
    // in the start-number field.
    QTest::keyClick(form().Edit1, Qt::Key_F8);
    EXPECT_TRUE(form().ComPort1->Connected());
    EXPECT_TRUE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_TRUE(timingControlsAre(true));
    EXPECT_EQ(form().Panel3->Color(), ui::clLime);
    EXPECT_EQ(form().Panel8->Color(), ui::clBtnFace);  // lit again by the next HEUER line only
    EXPECT_EQ(pub_uhrverbunden, 1);
    EXPECT_EQ(pub_listenzeit, 1);
    EXPECT_TRUE(form().Edit1->hasFocus());
}

// A device that is gone cannot be purged; switching off closes it all the same.
TEST_F(DeviceSetup, F8OffClosesThePortEvenWhenThePurgeFails) {
    form().uhrVerbinden(false);
    // The fake makes PurgeComm fail for the switch-off only; setting it back to 0 right after
    // keeps the failure away from later calls.
    fake->failCall("PurgeComm", 6);
    form().Startzeitwirdeingetragen1->trigger();
    fake->failCall("PurgeComm", 0);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join("|").toStdString();
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_EQ(form().Panel3->Color(), ui::clBtnFace);
}

// The CP 520 item is checked from the settings file at start, but its port
// may never have opened (no device at start): switching it off is quiet.
TEST_F(DeviceSetup, SwitchingOffADeviceWhosePortNeverOpenedShowsNoError) {
    // onlyOpenable({}) lets no port open, so the CP 520 item is checked while ComPort1 is not
    // connected when Ctrl+H switches it off.
    onlyOpenable({});
    form().TAGHEUERCP5201->setChecked(true);
    ASSERT_FALSE(form().ComPort1->Connected());
    ASSERT_TRUE(window.showActive());
    QTest::keyClick(form().Edit1, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join("|").toStdString();
    EXPECT_FALSE(form().TAGHEUERCP5201->isChecked());
    EXPECT_FALSE(form().ComPort1->Connected());
}

// Timer3 is the start-up reconnect. With the CP 520 checked it opens COM2 at 9600 without the
// dialog and stops itself. Its last port call is a purge, and it switches Full Automatic, the
// transfer and the Panel3 lamp on.
TEST_F(DeviceSetup, StartUpReconnectsTheHeuerCpWithoutTheDialog) {
    form().TAGHEUERCP5201->setChecked(true);
    form().CheckBox1->setChecked(false);
    form().Timer3->start();
    // The timer fires on its own interval, so the test waits up to three seconds for the
    // connection instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().ComPort1->Connected(); }, 3000));
    EXPECT_FALSE(form().Timer3->isActive());
    EXPECT_FALSE(form45->isVisible());
    EXPECT_EQ(form().ComPort1->Port(), "COM2");
    EXPECT_EQ(baudRateApplied(), 9600u);
    EXPECT_EQ(portCalls().last(), "PurgeComm 0x000C");
    EXPECT_TRUE(form().CheckBox1->isChecked());
    EXPECT_TRUE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_TRUE(timingControlsAre(true));
    EXPECT_EQ(form().Panel3->Color(), ui::clLime);
    EXPECT_EQ(pub_uhrverbunden, 1);
    EXPECT_EQ(pub_listenzeit, 1);
}

// The handler is called directly. With the CP 520 unchecked it must make no port call at all.
TEST_F(DeviceSetup, StartUpLeavesThePortAloneWithoutTheHeuerCp) {
    form().Timer3Timer();
    EXPECT_TRUE(fake->calls().isEmpty());
    EXPECT_FALSE(form().ComPort1->Connected());
    EXPECT_TRUE(timingControlsAre(false));
}

// With no port openable, the reconnect reports the failed open in exactly one error box and leaves
// the transfer off. The test waits for the box because the timer fires later.
TEST_F(DeviceSetup, StartUpReconnectThatFailsIsReported) {
    onlyOpenable({});
    form().TAGHEUERCP5201->setChecked(true);
    form().Timer3->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errorBoxes().isEmpty(); }, 3000));
    EXPECT_EQ(errorBoxes(), QStringList{"ERROR: Unable to open com port (win error code: 2)"});
    EXPECT_FALSE(form().Startzeitwirdeingetragen1->isChecked());
    EXPECT_EQ(pub_uhrverbunden, 0);
}

// After uhrVerbinden, Full Automatic is on. Clicking it turns it off, and the focus moves from the
// seconds field to the start number only some time later, hence the wait instead of an immediate
// check.
TEST_F(DeviceSetup, FullAutomaticClickHandsTheFocusToTheStartNumber) {
    ASSERT_TRUE(window.showActive());
    form().uhrVerbinden(false);
    form().Edit3->setFocus();
    QTest::mouseClick(form().CheckBox1, Qt::LeftButton);
    EXPECT_FALSE(form().CheckBox1->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form().Edit1->hasFocus(); }, 2000));
}
