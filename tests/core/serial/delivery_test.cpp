/*
 * Tests how a port on the recording device hands device events to its handlers. A worker thread
 * waits for events, and the handlers normally run on the main thread in one fixed order. The tests
 * cover handler exceptions, closing while a delivery is pending or from inside a handler, and a
 * failed wait. They also cover dispatch through WindowMethod, the smWindowSync and smNone sync
 * methods, and an attached link that takes the bytes. Each test uses spinUntil to run the main
 * event loop until the handlers have written into the fixture's lists.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>

#include "core/serial/handlererrors.h"
#include "tests/core/serial/portfixture.h"

namespace {

using namespace serialport;
using Clock = std::chrono::steady_clock;

// The main thread is the application object's thread; handlers are compared against it to see
// where they ran.
QThread* mainThread() { return QCoreApplication::instance()->thread(); }

// An open port on the recording device whose handlers write what they see.
class Delivery : public ::testing::Test, public FakePort {
  protected:
    void SetUp() override {
        // Records each message and whether it was reported on the main thread, so a test can check
        // that handler failures come back to the main thread.
        setHandlerErrorReporter([this](const QString& message) {
            reported << message;
            reportedOnMain = QThread::currentThread() == mainThread();
        });
    }
    // The handlers write into members that go before the port would.
    void TearDown() override {
        port.reset();
        // Clears the reporter so later tests do not write into this fixture after it is gone.
        setHandlerErrorReporter({});
    }

    // Gives every handler a tag so a test can compare the order of the calls as a list. Booleans
    // print as 1 or 0, and errors print as their bit value.
    void recordAll() {
        port->OnRxChar = [this](QObject*, int count) { seen << QString("RxChar %1").arg(count); };
        port->OnTxEmpty = [this](QObject*) { seen << "TxEmpty"; };
        port->OnBreak = [this](QObject*) { seen << "Break"; };
        port->OnRing = [this](QObject*) { seen << "Ring"; };
        port->OnCTSChange = [this](QObject*, bool on) { seen << QString("CTS %1").arg(on); };
        port->OnDSRChange = [this](QObject*, bool on) { seen << QString("DSR %1").arg(on); };
        port->OnRxFlag = [this](QObject*) { seen << "RxFlag"; };
        port->OnRLSDChange = [this](QObject*, bool on) { seen << QString("RLSD %1").arg(on); };
        // Error prints errors.bits(), so "Error 0" means the handler ran with no line errors set.
        port->OnError = [this](QObject*, TSerialErrors errors) { seen << QString("Error %1").arg(errors.bits()); };
        port->OnRx80Full = [this](QObject*) { seen << "Rx80Full"; };
    }

    QStringList seen;
    QStringList reported;
    bool reportedOnMain = false;
};

// The handler reads exactly the count it is given, so the whole line must come in one call or be
// built up before text is checked.
TEST_F(Delivery, ArrivalReachesOnRxCharOnTheMainThreadWithItsCount) {
    QThread* handlerThread = nullptr;
    std::string text;
    port->OnRxChar = [&](QObject* sender, int count) {
        EXPECT_EQ(sender, port.get());
        handlerThread = QThread::currentThread();
        port->ReadStr(text, count);
    };
    port->Open();
    fake->arrive("0001 SZ\r");
    ASSERT_TRUE(spinUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "0001 SZ\r");
    EXPECT_EQ(handlerThread, mainThread());
}

// All ten event bits are raised together, yet handlers run in their own order and not in the order
// the bits are written. One byte is queued, so RxChar reports 1. Only CTS is on in the modem
// status, so CTS gives 1 while DSR and RLSD give 0. No line errors are set, so Error gives 0.
TEST_F(Delivery, CaughtEventsAreHandledInTheFixedOrderReceiveFirst) {
    port->Open();
    recordAll();
    fake->setModemStatus(comm::MS_CTS_ON);
    fake->addInput("x");
    fake->raiseEvents(comm::EV_RX80FULL | comm::EV_ERR | comm::EV_RLSD | comm::EV_RXFLAG | comm::EV_DSR | comm::EV_CTS |
                      comm::EV_RING | comm::EV_BREAK | comm::EV_TXEMPTY | comm::EV_RXCHAR);
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 10; }));
    EXPECT_EQ(seen, QStringList({"RxChar 1", "TxEmpty", "Break", "Ring", "CTS 1", "DSR 0", "RxFlag", "RLSD 0",
                                 "Error 0", "Rx80Full"}));
}

// EV_RXCHAR with an empty queue must not call OnRxChar. Once TxEmpty is seen, the earlier event
// has been processed, and the later arrival of two bytes gives "RxChar 2".
TEST_F(Delivery, NoOnRxCharWhenNothingIsQueued) {
    port->Open();
    recordAll();
    fake->raiseEvents(comm::EV_RXCHAR);
    fake->raiseEvents(comm::EV_TXEMPTY);
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 1; }));
    fake->arrive("ab");
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, QStringList({"TxEmpty", "RxChar 2"}));
}

TEST_F(Delivery, HandlerExceptionIsReportedAndTheNextArrivalStillDelivered) {
    int calls = 0;
    port->Open();
    recordAll();
    // Wraps the recording handler so the tag is still written, and drains the byte so the next
    // arrival is counted on its own. Only the first call throws.
    port->OnRxChar = [&, record = port->OnRxChar](QObject* sender, int count) {
        record(sender, count);
        std::string bytes;
        port->ReadStr(bytes, count);
        // Code 3 with Windows code 5 gives the ReadFile message that the reporter must receive.
        if (++calls == 1) throw ESerialPort(3, 5);
    };
    fake->setModemStatus(comm::MS_DSR_ON);
    fake->addInput("A");
    fake->raiseEvents(comm::EV_RXCHAR | comm::EV_DSR);
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, QStringList({"RxChar 1", "DSR 1"})) << "the failing handler does not swallow the rest";
    EXPECT_EQ(reported, QStringList({"ReadFile function failed (win error code: 5)"}));
    EXPECT_TRUE(reportedOnMain);
    fake->arrive("B");
    ASSERT_TRUE(spinUntil([&] { return calls == 2; }));
    // The exception did not end the worker loop.
    EXPECT_TRUE(port->EventThreadActive());
}

TEST_F(Delivery, CloseWhileADeliveryWaitsReturnsPromptlyAndNothingFiresAfterwards) {
    int calls = 0;
    port->OnRxChar = [&](QObject*, int) { ++calls; };
    port->Open();
    fake->arrive("x");
    // The event is taken, so the worker now waits for the main thread,
    // which does not run its event loop here.
    while (fake->eventsLeft() > 0) QThread::yieldCurrentThread();
    const auto start = Clock::now();
    port->Close();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(port->Connected());
    QTest::qWait(30);
    EXPECT_EQ(calls, 0);
}

// The handler runs while a delivery is in progress, so Close must not wait for that delivery to
// finish or it would wait on itself.
TEST_F(Delivery, CloseFromWithinTheHandlerDoesNotWaitOnItself) {
    port->OnRxChar = [&](QObject*, int) { port->Close(); };
    port->Open();
    fake->arrive("x");
    ASSERT_TRUE(spinUntil([&] { return !port->Connected(); }));
    EXPECT_FALSE(port->EventThreadActive());
}

// A failed wait ends the worker after one WaitCommEvent. The input queue is purged and nothing is
// reported, but the port stays connected. A later arrival is not delivered until the port is
// closed and opened again, which starts delivery anew.
TEST_F(Delivery, FailedWaitEndsTheLoopQuietlyWithoutWaitingAgain) {
    int calls = 0;
    port->OnRxChar = [&](QObject*, int) { ++calls; };
    port->Open();
    fake->failNextWait();
    ASSERT_TRUE(spinUntil([&] { return !port->EventThreadActive(); }));
    EXPECT_TRUE(port->Connected()) << "the port stays open";
    EXPECT_EQ(fake->callNames().count("WaitCommEvent"), 1);
    EXPECT_TRUE(fake->calls().contains("PurgeComm 0x000C"));
    fake->arrive("x");
    QTest::qWait(30);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(reported.isEmpty());
    port->Close();
    port->Open();
    ASSERT_TRUE(spinUntil([&] { return calls == 1; })) << "reopening delivers again";
}

// WM_SERIALEVENT with one flag bit runs exactly the handler in the table and returns 0. Bit 512
// and the combined value 3 run nothing. recordAll's handler does not read, so the queued byte
// still gives "RxChar 1".
TEST_F(Delivery, WindowMethodRunsTheCallMethodOfItsFlag) {
    port->Open();
    recordAll();
    fake->addInput("q");
    const std::pair<uintptr_t, const char*> cases[] = {
        {1, "RxChar 1"}, {2, "RxFlag"},    {4, "TxEmpty"}, {8, "CTS 0"},       {16, "DSR 0"},  {32, "RLSD 0"},
        {64, "Break"},   {128, "Error 0"}, {256, "Ring"},  {1024, "Rx80Full"}, {512, nullptr}, {3, nullptr}};
    for (auto [flag, expected] : cases) {
        seen.clear();
        EXPECT_EQ(port->WindowMethod(TCustomSerialPort::WM_SERIALEVENT, flag, 0), 0);
        EXPECT_EQ(seen, expected ? QStringList{expected} : QStringList{}) << flag;
    }
    seen.clear();
    // Any other message id is ignored.
    port->WindowMethod(TCustomSerialPort::WM_SERIALEVENT + 1, 1, 0);
    EXPECT_TRUE(seen.isEmpty());
}

// With smWindowSync the three raised events still arrive in the fixed order, one flag per
// delivery. OnBreak is replaced here to check that each delivery ran on the main thread.
TEST_F(Delivery, WindowSyncDeliversOneFlagAtATimeOnTheMainThread) {
    port->SetSyncMethod(smWindowSync);
    port->Open();
    recordAll();
    bool allOnMain = true;
    port->OnBreak = [&](QObject*) {
        seen << "Break";
        allOnMain = allOnMain && QThread::currentThread() == mainThread();
    };
    fake->raiseEvents(comm::EV_RING | comm::EV_BREAK | comm::EV_TXEMPTY);
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, QStringList({"TxEmpty", "Break", "Ring"}));
    EXPECT_TRUE(allOnMain);
}

// With smNone the handler runs on the worker thread. The thread pointer is atomic because it is
// written there and read on the main thread.
TEST_F(Delivery, WithoutSynchronisationHandlersRunOnTheWorker) {
    port->SetSyncMethod(smNone);
    std::atomic<QThread*> handlerThread = nullptr;
    port->OnTxEmpty = [&](QObject*) { handlerThread = QThread::currentThread(); };
    port->Open();
    fake->raiseEvents(comm::EV_TXEMPTY);
    ASSERT_TRUE(spinUntil([&] { return handlerThread != nullptr; }));
    EXPECT_NE(handlerThread.load(), mainThread());
}

// A registered link and the port's OnRxBuf both receive the two bytes, and OnRxChar is not called
// with a count of 2. The link is unregistered after Close, while the port is no longer delivering.
TEST_F(Delivery, AttachedLinkTakesTheBytesBeforeOnRxChar) {
    TSerialLink link;
    QByteArray linkData, bufData;
    link.OnRxBuf = [&](QObject*, const char* data, int count) { linkData = QByteArray(data, count); };
    port->OnRxBuf = [&](QObject*, const char* data, int count) { bufData = QByteArray(data, count); };
    recordAll();
    port->RegisterLink(&link);
    port->Open();
    fake->arrive("hi");
    ASSERT_TRUE(spinUntil([&] { return !linkData.isEmpty(); }));
    EXPECT_EQ(linkData, "hi");
    EXPECT_EQ(bufData, "hi");
    EXPECT_FALSE(seen.contains("RxChar 2"));
    port->Close();
    port->UnRegisterLink(&link);
}

}  // namespace
