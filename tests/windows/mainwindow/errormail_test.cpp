// Sending the error log from the main window: the operator is told how it
// went, and the window goes on taking keys while the servers are waited for.
#include "core/logs/logs.h"
#include "core/settings/settingsfile.h"
#include "platform/net/curlnetwork.h"
#include "platform/net/fakenetwork.h"
#include "platform/ui/edit.h"
#include "windows/mainwindow/mainwindow.h"

#include <QTimer>
#include "tests/platform/net/dialogueserver.h"
#include "tests/support/mainfixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString sent = QStringLiteral("Fehlerprotokoll gesendet !");
const QString failed = QStringLiteral("Protokollversand fehlgeschlagen; Verbindung zum Internet prüfen!");

bool boxShown(mainfixture::MainWindow& w) {
    return QTest::qWaitFor([&] { return !w.dialogs().texts().isEmpty(); }, 10000);
}

TEST(ErrorMailWindow, SendingTheLogTellsTheOperatorHowItWent) {
    net::FakeNetwork network;
    const net::ScopedNetwork useNetwork(network);
    mainfixture::MainWindow w({});
    w.form().Fehlerberichtsenden1Click();
    ASSERT_TRUE(boxShown(w));
    EXPECT_EQ(w.dialogs().texts(), QStringList{sent});

    w.dialogs().clear();
    network.smtpFails = true;
    w.form().Fehlerberichtsenden1Click();
    ASSERT_TRUE(boxShown(w));
    EXPECT_EQ(w.dialogs().texts(), QStringList{failed});
}

// A mail server that takes the connection and never says a word: the main
// window takes the keys typed meanwhile, a second request is told that the
// mail is on its way, and the failure is told once the server's time is up.
TEST(ErrorMailWindow, ASilentServerLeavesTheMainWindowTakingKeys) {
    int closedPort = 0;
    {
        closedPort = DialogueServer("", [](const QByteArray&) { return QByteArray(); }).port();
    }
    DialogueServer silent("", [](const QByteArray&) { return QByteArray(); });
    net::CurlNetwork network(1000, 1500);
    const net::ScopedNetwork useNetwork(network);
    mainfixture::MainWindow w({});
    QFile ini(settings::settingsFilePath());
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QString("[Fehlerbericht]\r\nPOP3=127.0.0.1:%1\r\nSMTP=127.0.0.1:%2\r\n")
                  .arg(closedPort)
                  .arg(silent.port())
                  .toLatin1());
    ini.close();
    logs::logError("Fehler 101 - procedure ergebnis");  // the log to be sent
    w.form().Timer3->stop();                            // no reconnect of the default device meanwhile
    ASSERT_TRUE(w.showActive());

    QElapsedTimer clock;
    clock.start();
    w.form().Fehlerberichtsenden1Click();
    EXPECT_LT(clock.elapsed(), 500);
    QTest::keyClicks(w.form().Edit1, "12");
    EXPECT_EQ(w.form().Edit1->Text(), "12");
    w.form().Fehlerberichtsenden1Click();
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Das Fehlerprotokoll wird gerade gesendet."});
    w.dialogs().clear();

    ASSERT_TRUE(boxShown(w));
    EXPECT_GE(clock.elapsed(), 900);  // the server was waited for
    EXPECT_EQ(w.dialogs().texts(), QStringList{failed});
}

}  // namespace
