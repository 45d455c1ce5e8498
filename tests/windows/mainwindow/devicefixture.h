#pragma once
// The main window with a recording serial device in place of the real one,
// no timing device chosen and the start-up reconnect held back, so that
// each test chooses the device itself.

#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QStringList>

class QAction;
class TForm1;

namespace comm {
class FakeComm;
}

class DeviceSetup : public ::testing::Test {
  protected:
    DeviceSetup();

    TForm1& form() const { return window.form(); }
    // Only these ports open ("COM2", ...); none when the list is empty.
    void onlyOpenable(const QStringList& ports);
    // The device calls of the main thread (the event thread only waits).
    QStringList portCalls() const;
    // The ports the search tried, in order.
    QStringList probedPorts() const;
    QStringList listedPorts() const;
    unsigned baudRateApplied() const;
    // The six timing controls, each true when shown.
    std::vector<bool> timingControlsShown() const;
    bool timingControlsAre(bool shown) const;
    QStringList errorBoxes();

    mainfixture::MainWindow window{{}};
    comm::FakeComm* fake = nullptr;
};
