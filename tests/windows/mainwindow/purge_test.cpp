// What the port holds is read, never purged: a line that begins in the
// read that completes the line before waits for its rest, for each device
// family (on the recording device, where every purge is seen).
#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "tests/windows/mainwindow/deviceinputfixture.h"

namespace {

struct PurgeCase {
    const char* device;
    QByteArray firstPiece;
    QByteArray rest;  // the rest of the line, then the first piece of the next
    QString listed;
};

void PrintTo(const PurgeCase& c, std::ostream* os) { *os << c.device; }

class Purge : public DeviceInputTest, public ::testing::WithParamInterface<PurgeCase> {
  protected:
    void SetUp() override {
        DeviceInputTest::SetUp();
        chooseDevice(GetParam().device);
        auto recording = std::make_unique<comm::FakeComm>();
        fake = recording.get();
        form.ComPort1->SetDevice(std::move(recording));
        form.ComPort1->Open();
    }
    void TearDown() override { form.ComPort1->Close(); }
    int purges() const { return static_cast<int>(fake->calls().count("PurgeComm 0x000C")); }

    comm::FakeComm* fake = nullptr;
};

TEST_P(Purge, NeverWhileLinesArrive) {
    const PurgeCase c = GetParam();
    fake->arrive(c.firstPiece);
    ASSERT_TRUE(settle([&] { return pub_empfangspuffer == c.firstPiece; }));
    fake->arrive(c.rest + c.firstPiece);
    ASSERT_TRUE(settle([&] { return receivedCount(1); }));
    EXPECT_EQ(pub_empfangspuffer, c.firstPiece);
    fake->arrive(c.rest);
    ASSERT_TRUE(settle([&] { return receivedCount(2); }));
    EXPECT_EQ(received(), QStringList(2, c.listed));
    EXPECT_EQ(purges(), 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, Purge,
                         ::testing::Values(PurgeCase{"ALGE S4", "0001 SZ  ", "   01:23.45\r", "01:23,45"},
                                           PurgeCase{"HEUER 502", " 0002 ", " 012345\r", "01:23,45"},
                                           PurgeCase{"HEUER CP 520", "T0001 001 00", " 000    1:23.45\r\n",
                                                     "01:23,45"}),
                         [](const auto& info) { return QString(info.param.device).remove(' ').toStdString(); });

}  // namespace
