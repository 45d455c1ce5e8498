// Sending the error log from the main window: the operator is told how it went.
#include "core/mainwindow/mainwindow.h"
#include "platform/net/fakenetwork.h"
#include "tests/core/support/mainfixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorMailWindow, SendingTheLogTellsTheOperatorHowItWent) {
    net::FakeNetwork network;
    const net::ScopedNetwork useNetwork(network);
    mainfixture::MainWindow w({});
    w.form().Fehlerberichtsenden1Click();
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Fehlerprotokoll gesendet !"});

    w.dialogs().clear();
    network.smtpFails = true;
    w.form().Fehlerberichtsenden1Click();
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Protokollversand fehlgeschlagen; Verbindung zum Internet prüfen!"});
}

}  // namespace
