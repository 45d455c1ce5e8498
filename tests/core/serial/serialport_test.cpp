/*
 * Tests TSerialPort over the recording FakeComm device. The tests check the exact calls on open
 * and close, the device control block for various settings, and the rollback when a setup call
 * fails. They also check name changes and reopening, settings that are reapplied only on change,
 * reads, counts and error codes, deferred opening while loading, and round trips through an ini
 * file. Recorded calls are compared as text, usually through callsWithoutWaits so the worker's
 * waits do not make the lists depend on timing.
 */
#include <gtest/gtest.h>

#include "core/serial/portname.h"
#include "core/serial/serialtext.h"
#include "tests/core/serial/portfixture.h"
#include "tests/support/testenv.h"

namespace {

using namespace serialport;

class SerialPortOnFake : public ::testing::Test, public FakePort {};

// The order matters: the device is created, the 1024/1024 buffers are set up, then the state,
// timeouts and all-events mask. The modem status is read three times before the worker runs.
TEST_F(SerialPortOnFake, OpenCreatesConfiguresAndStartsTheEventThread) {
    port->Open();
    EXPECT_TRUE(port->Connected());
    const QStringList expected = {R"(CreateFile \\.\COM2)", "SetupComm 1024 1024", "SetCommState",
                                  "SetCommTimeouts",        "SetCommMask 0x05FF",  "GetCommModemStatus",
                                  "GetCommModemStatus",     "GetCommModemStatus"};
    EXPECT_EQ(callsWithoutWaits(), expected);
    const comm::COMMTIMEOUTS timeouts{comm::MAXDWORD, 0, 0, 100, 1000};
    EXPECT_EQ(fake->lastTimeouts(), timeouts);
    EXPECT_TRUE(port->EventThreadActive());
}

// Each case uses a fresh FakePort, so lastDcb holds only what that case's Open sent. The fields
// checked after the flags must stay at their defaults in every case.
TEST_F(SerialPortOnFake, DeviceControlBlockForSettings) {
    struct Case {
        const char* name;
        std::function<void(TSerialPort&)> set;
        uint32_t baudRate, flags;
        uint16_t limit;
    };
    const Case cases[] = {
        {"defaults", [](TSerialPort&) {}, 9600, 0x0001, 256},
        {"br2400", [](TSerialPort& p) { p.SetBaudRate(br2400); }, 2400, 0x0001, 256},
        {"brCustom 31250",
         [](TSerialPort& p) {
             // The custom rate is stored before brCustom is selected.
             p.SetCustomBaudRate(31250);
             p.SetBaudRate(brCustom);
         },
         31250, 0x0001, 256},
        {"fcHardware", [](TSerialPort& p) { p.FlowControl()->SetFlowControl(fcHardware); }, 9600, 0x2005, 256},
        {"InputSize 4097", [](TSerialPort& p) { p.Buffer()->SetInputSize(4097); }, 9600, 0x0001, 1024},
    };
    for (const Case& c : cases) {
        FakePort f;
        c.set(*f.port);
        f.port->Open();
        const comm::DCB dcb = f.fake->lastDcb();
        EXPECT_EQ(dcb.DCBlength, 28u) << c.name;
        EXPECT_EQ(dcb.BaudRate, c.baudRate) << c.name;
        EXPECT_EQ(dcb.Flags, c.flags) << c.name;
        EXPECT_EQ(dcb.XonLim, c.limit) << c.name;
        EXPECT_EQ(dcb.XoffLim, c.limit) << c.name;
        EXPECT_EQ(dcb.ByteSize, 8) << c.name;
        EXPECT_EQ(dcb.Parity, 0) << c.name;
        EXPECT_EQ(dcb.StopBits, 0) << c.name;
        EXPECT_EQ(dcb.XonChar, 0x11) << c.name;
        EXPECT_EQ(dcb.XoffChar, 0x13) << c.name;
    }
}

// A failing SetCommState closes the handle straight away. No timeouts or mask are sent, no worker
// starts, and code 7 carries Windows code 87.
TEST_F(SerialPortOnFake, FailedSetCommStateClosesAgainAndRaisesCode7) {
    fake->failCall("SetCommState", 87);
    try {
        port->Open();
        FAIL() << "no exception";
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.Code, 7);
        EXPECT_EQ(e.WinCode, 87);
        EXPECT_EQ(e.message(), "SetCommState function failed (win error code: 87)");
    }
    EXPECT_FALSE(port->Connected());
    EXPECT_FALSE(port->EventThreadActive());
    const QStringList expected = {R"(CreateFile \\.\COM2)", "SetupComm 1024 1024", "SetCommState", "CloseHandle"};
    EXPECT_EQ(fake->calls(), expected);
}

// The device's hint follows the message on its own line. No handle was created, so none is closed.
TEST_F(SerialPortOnFake, UnopenablePortRaisesCode1WithTheOperatorsHint) {
    fake->failCall("CreateFile", 5, "Keine Berechtigung");
    try {
        port->Open();
        FAIL() << "no exception";
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.Code, 1);
        EXPECT_EQ(e.message(), "Unable to open com port (win error code: 5)\nKeine Berechtigung");
    }
    EXPECT_FALSE(port->Connected());
    EXPECT_FALSE(fake->callNames().contains("CloseHandle"));
}

// The refusal leaves the default smThreadSync in place, and its WinCode is -1 because no Windows
// code applies. Once the port is closed, the same call succeeds.
TEST_F(SerialPortOnFake, SyncMethodIsRefusedWhileOpen) {
    port->Open();
    try {
        port->SetSyncMethod(smNone);
        FAIL() << "no exception";
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.Code, 14);
        EXPECT_EQ(e.WinCode, -1);
        EXPECT_EQ(e.message(), "Cannot set SyncMethod while connected");
    }
    EXPECT_EQ(port->SyncMethod(), smThreadSync);
    port->Close();
    port->SetSyncMethod(smNone);
    EXPECT_EQ(port->SyncMethod(), smNone);
}

// Names are compared after normalization. "com2" equals COM2 and makes no calls, while "3" becomes
// COM3 and closes the device before creating the new one.
TEST_F(SerialPortOnFake, PortNameChangesReopenOnlyWhenTheNameDiffers) {
    port->Open();
    fake->clearCalls();
    port->SetPort("com2");
    EXPECT_TRUE(callsWithoutWaits().isEmpty()) << callsWithoutWaits().join(", ").toStdString();
    port->SetPort("3");
    EXPECT_EQ(port->Port(), "COM3");
    const QStringList names = fake->callNames();
    ASSERT_TRUE(names.contains("CloseHandle"));
    EXPECT_LT(names.indexOf("CloseHandle"), names.indexOf("CreateFile"));
    EXPECT_TRUE(fake->calls().contains(R"(CreateFile \\.\COM3)"));
    EXPECT_TRUE(port->Connected());
}

// A name that fails to normalize throws before the stored name changes.
TEST_F(SerialPortOnFake, BadPortNameKeepsTheOldName) {
    EXPECT_THROW(port->SetPort("COMX"), EConvertError);
    EXPECT_EQ(port->Port(), "COM2");
}

// Open reports the initial signals from the modem status after AfterOpen. Close reports all three
// signals as off before AfterClose, and its last calls are the two purges and CloseHandle.
TEST_F(SerialPortOnFake, SignalsAfterOpenAndClose) {
    QStringList seen;
    port->OnAfterOpen = [&](QObject*) { seen << "AfterOpen"; };
    port->OnBeforeOpen = [&](QObject*) { seen << "BeforeOpen"; };
    port->OnBeforeClose = [&](QObject*) { seen << "BeforeClose"; };
    port->OnAfterClose = [&](QObject*) { seen << "AfterClose"; };
    port->OnCTSChange = [&](QObject*, bool on) { seen << QString("CTS %1").arg(on); };
    port->OnDSRChange = [&](QObject*, bool on) { seen << QString("DSR %1").arg(on); };
    port->OnRLSDChange = [&](QObject*, bool on) { seen << QString("RLSD %1").arg(on); };
    fake->setModemStatus(comm::MS_CTS_ON | comm::MS_RLSD_ON);
    port->Open();
    EXPECT_EQ(seen, QStringList({"BeforeOpen", "AfterOpen", "CTS 1", "DSR 0", "RLSD 1"}));
    seen.clear();
    port->Close();
    EXPECT_EQ(seen, QStringList({"BeforeClose", "CTS 0", "DSR 0", "RLSD 0", "AfterClose"}));
    const QStringList calls = callsWithoutWaits();
    EXPECT_EQ(calls.mid(calls.size() - 3), QStringList({"PurgeComm 0x0003", "PurgeComm 0x000C", "CloseHandle"}));
}

// With an empty event set, no mask is sent, no worker starts or waits, and the input-side purge
// seen on other closes never happens.
TEST_F(SerialPortOnFake, NoEventsNoThread) {
    port->SetEvents({});
    port->Open();
    EXPECT_FALSE(port->EventThreadActive());
    port->Close();
    const QStringList names = fake->callNames();
    EXPECT_FALSE(names.contains("SetCommMask"));
    EXPECT_FALSE(names.contains("WaitCommEvent"));
    EXPECT_EQ(fake->calls().count("PurgeComm 0x000C"), 0);
}

// Setters before Open make no calls, and setting a value already in place makes none while open.
// Each real change calls only its own API, so a new output size of 2048 sends SetupComm with the
// input size unchanged.
TEST_F(SerialPortOnFake, SettingsAreReappliedOnlyWhenTheyChangeAndOnlyWhileOpen) {
    port->SetBaudRate(br2400);
    EXPECT_TRUE(fake->calls().isEmpty());
    port->Open();
    fake->clearCalls();
    port->SetBaudRate(br2400);
    port->Parity()->SetBits(prNone);
    port->Timeouts()->SetReadInterval(-1);
    EXPECT_TRUE(callsWithoutWaits().isEmpty());
    port->SetBaudRate(br9600);
    port->Timeouts()->SetReadTotalConstant(5);
    port->Buffer()->SetOutputSize(2048);
    EXPECT_EQ(callsWithoutWaits(), QStringList({"SetCommState", "SetCommTimeouts", "SetupComm 1024 2048"}));
}

// Purging both queues sends PurgeComm 0x000C and empties the input. A failing purge throws with
// the PurgeComm message.
TEST_F(SerialPortOnFake, ClearBufferPurgesBothQueues) {
    port->Open();
    fake->addInput("xyz");
    port->ClearBuffer(true, true);
    EXPECT_TRUE(fake->calls().contains("PurgeComm 0x000C"));
    EXPECT_EQ(port->InputCount(), 0);
    fake->failCall("PurgeComm", 6);
    EXPECT_THROW(
        {
            try {
                port->ClearBuffer(true, true);
            } catch (const ESerialPort& e) {
                EXPECT_EQ(e.message(), "PurgeComm function failed (win error code: 6)");
                throw;
            }
        },
        ESerialPort);
    fake->failCall("PurgeComm", 0);
}

// An empty queue gives 0 and clears the old text. Reads stop at the count and keep an embedded
// NUL. The rest can be read into a QByteArray. A failing ReadFile raises code 3 with its Windows
// code.
TEST_F(SerialPortOnFake, ReadStrTakesAtMostCountAndIsExactlyThatLong) {
    port->Open();
    std::string text = "old";
    EXPECT_EQ(port->ReadStr(text, 10), 0);
    EXPECT_EQ(text, "");
    fake->addInput(QByteArray("ab\0\r", 4));
    EXPECT_EQ(port->InputCount(), 4);
    EXPECT_EQ(port->ReadStr(text, 3), 3);
    EXPECT_EQ(text, std::string("ab\0", 3));
    QByteArray rest;
    EXPECT_EQ(port->ReadStr(rest, 10), 1);
    EXPECT_EQ(rest, "\r");
    fake->failCall("ReadFile", 995);
    try {
        port->ReadStr(text, 1);
        FAIL();
    } catch (const ESerialPort& e) {
        EXPECT_EQ(e.Code, 3);
        EXPECT_EQ(e.WinCode, 995);
    }
}

// InputCount and LineErrors both fail with code 10 when ClearCommError fails, and ModemSignals
// fails with code 11 when GetCommModemStatus fails. The Windows code is kept in every case.
TEST_F(SerialPortOnFake, InputCountAndSignalFailuresRaiseTheirCodes) {
    port->Open();
    fake->failCall("ClearCommError", 6);
    fake->failCall("GetCommModemStatus", 6);
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { port->InputCount(); }, 10}, {[&] { port->LineErrors(); }, 10}, {[&] { port->ModemSignals(); }, 11}};
    for (const auto& [call, code] : cases) {
        try {
            call();
            ADD_FAILURE() << code;
        } catch (const ESerialPort& e) {
            EXPECT_EQ(e.Code, code);
            EXPECT_EQ(e.WinCode, 6);
        }
    }
    fake->failCall("ClearCommError", 0);
    fake->failCall("GetCommModemStatus", 0);
}

// Parity errors are masked out unless parity checking is on. Modem status bits map to the matching
// signals.
TEST_F(SerialPortOnFake, LineErrorsAndModemSignals) {
    port->Open();
    fake->setLineErrors(comm::CE_FRAME | comm::CE_RXPARITY | comm::CE_RXOVER);
    EXPECT_EQ(port->LineErrors(), TSerialErrors({ceFrame, ceRxOver})) << "parity only when checked";
    port->Parity()->SetCheck(true);
    EXPECT_EQ(port->LineErrors(), TSerialErrors({ceFrame, ceRxParity, ceRxOver}));
    fake->setModemStatus(comm::MS_DSR_ON | comm::MS_RING_ON);
    EXPECT_EQ(port->ModemSignals(), TSerialSignals({csDSR, csRing}));
}

// While loading, SetConnected(true) is only stored. Loaded opens the port.
TEST_F(SerialPortOnFake, LoadingStoresConnectedAndOpensWhenLoaded) {
    port->BeginLoading();
    port->SetConnected(true);
    EXPECT_TRUE(fake->calls().isEmpty());
    port->Loaded();
    EXPECT_TRUE(port->Connected());
    EXPECT_TRUE(fake->calls().contains(R"(CreateFile \\.\COM2)"));
}

// With all six groups stored, every value written by one port is read back by a second port that
// stores the same groups.
TEST(SerialSettingsStore, RoundTripThroughAnIniFile) {
    testenv::IsolatedHome home;
    const QString file = home.home() + "/port.ini";
    FakePort a;
    a.port->SetStoredGroups({sgBasic, sgMiscellaneous, sgParity, sgBuffer, sgTimeouts, sgFlowControl});
    a.port->SetPort("COM5");
    a.port->SetCustomBaudRate(31250);
    a.port->SetBaudRate(brCustom);
    a.port->SetStopBits(sbTwoStopBits);
    a.port->SetDataBits(dbSeven);
    a.port->SetEventChar('\r');
    a.port->SetDiscardNull(true);
    a.port->Parity()->SetBits(prMark);
    a.port->Parity()->SetCheck(true);
    a.port->Parity()->SetReplaceChar('?');
    a.port->Buffer()->SetInputSize(4096);
    a.port->Timeouts()->SetReadTotalConstant(77);
    a.port->FlowControl()->SetFlowControl(fcSoftware);
    a.port->FlowControl()->SetControlDTR(dtrEnable);
    a.port->SaveToIniFile(file);

    FakePort b;
    b.port->SetStoredGroups(a.port->StoredGroups());
    b.port->LoadFromIniFile(file);
    EXPECT_EQ(b.port->Port(), "COM5");
    EXPECT_EQ(b.port->BaudRate(), brCustom);
    EXPECT_EQ(b.port->CustomBaudRate(), 31250);
    EXPECT_EQ(b.port->StopBits(), sbTwoStopBits);
    EXPECT_EQ(b.port->DataBits(), dbSeven);
    EXPECT_EQ(b.port->EventChar(), '\r');
    EXPECT_TRUE(b.port->DiscardNull());
    EXPECT_EQ(b.port->Parity()->Bits(), prMark);
    EXPECT_TRUE(b.port->Parity()->Check());
    EXPECT_EQ(b.port->Parity()->ReplaceChar(), '?');
    EXPECT_EQ(b.port->Buffer()->InputSize(), 4096);
    EXPECT_EQ(b.port->Timeouts()->ReadTotalConstant(), 77);
    EXPECT_EQ(b.port->FlowControl()->FlowControl(), fcSoftware);
    EXPECT_EQ(b.port->FlowControl()->ControlDTR(), dtrEnable);
}

// Control characters and the space become '#' and their decimal code, and other characters stay as
// they are. Only "yes" is true, as "Y" shows. Unknown text falls back: to br9600, one stop bit,
// eight data bits, fcCustom and rtsDisable.
TEST(SerialSettingsText, ValuesAndFallbacks) {
    EXPECT_EQ(charToText('\r'), "#13");
    EXPECT_EQ(charToText(' '), "#32");
    EXPECT_EQ(charToText('!'), "!");
    EXPECT_EQ(textToChar("#17"), '\x11');
    EXPECT_EQ(textToChar("X"), 'X');
    EXPECT_TRUE(textToBool("yes"));
    EXPECT_FALSE(textToBool("Y"));
    EXPECT_EQ(baudRateToText(brCustom), "Custom");
    EXPECT_EQ(textToBaudRate("2400"), br2400);
    EXPECT_EQ(textToBaudRate("1234"), br9600);
    EXPECT_EQ(stopBitsToText(sbOne5StopBits), "1.5");
    EXPECT_EQ(textToStopBits("x"), sbOneStopBit);
    EXPECT_EQ(textToDataBits("9"), dbEight);
    EXPECT_EQ(textToParity("space"), prSpace);
    EXPECT_EQ(textToFlowControl("HARDWARE"), fcHardware);
    EXPECT_EQ(textToFlowControl("?"), fcCustom);
    EXPECT_EQ(textToDtrControl("handshake"), dtrHandshake);
    EXPECT_EQ(textToRtsControl("toggle"), rtsToggle);
    EXPECT_EQ(textToRtsControl("?"), rtsDisable);
}

}  // namespace
