// The display link: one line "SERVER" over TCP to this PC, failures kept
// from the operator.
#include "tests/windows/mainwindow/devicefixture.h"

#include "windows/mainwindow/devicesetup.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Points the display link at a port of this test and back at 23 afterwards.
class DisplayPort {
  public:
    // The constructor points the link at the test's port. The destructor restores 23 even when an
    // assertion leaves the test early, so other tests see the port that MenuItemStaysDisabled
    // expects.
    explicit DisplayPort(quint16 port) { devicesetup::setDisplayLinkPort(port); }
    ~DisplayPort() { devicesetup::setDisplayLinkPort(23); }
    DisplayPort(const DisplayPort&) = delete;
    DisplayPort& operator=(const DisplayPort&) = delete;
};

}  // namespace

using DisplayLink = DeviceSetup;

TEST_F(DisplayLink, MenuItemStaysDisabled) {
    EXPECT_FALSE(form().Anzeigeverbinden1->isEnabled());
    EXPECT_EQ(devicesetup::displayLinkPort(), 23);
}

// The server listens on a free local port. One click must connect to it and send exactly
// "SERVER\r\n".
TEST_F(DisplayLink, AnnouncesItselfWithOneLine) {
    QTcpServer display;
    ASSERT_TRUE(display.listen(QHostAddress::LocalHost));
    DisplayPort port(display.serverPort());
    form().Anzeigeverbinden1Click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return display.hasPendingConnections(); }, 2000));
    QTcpSocket* peer = display.nextPendingConnection();
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += peer->readAll();
            // The line may arrive in pieces, so the bytes are gathered until there are at least 8,
            // the length of "SERVER\r\n".
            return received.size() >= 8;
        },
        2000));
    EXPECT_EQ(received, QByteArray("SERVER\r\n"));
    EXPECT_EQ(peer->peerAddress(), QHostAddress(QHostAddress::LocalHost));

    // Connecting again while connected sends nothing more.
    form().Anzeigeverbinden1Click();
    // A short wait gives any second send or second connection time to arrive before the emptiness
    // is checked.
    QTest::qWait(50);
    EXPECT_TRUE(peer->readAll().isEmpty());
    EXPECT_FALSE(display.hasPendingConnections());
}

// A server opened and closed at once leaves a port where nothing listens. The click must not
// throw, must show no dialog, and must leave the client unconnected.
TEST_F(DisplayLink, NoDisplayProgramIsNoErrorForTheOperator) {
    QTcpServer unused;
    ASSERT_TRUE(unused.listen(QHostAddress::LocalHost));
    const quint16 closedPort = unused.serverPort();
    unused.close();
    DisplayPort port(closedPort);
    EXPECT_NO_THROW(form().Anzeigeverbinden1Click());
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
    EXPECT_EQ(form().IdTCPClient1->state(), QAbstractSocket::UnconnectedState);
}
