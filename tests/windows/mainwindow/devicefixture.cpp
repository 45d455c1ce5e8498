/*
 * Puts a recording FakeComm in place of the main window's serial device, stops Timer3 and unchecks
 * TAGHEUERCP5201, so each test starts without a timing device. ComPort1 owns the device, and the
 * fixture keeps a raw pointer to it. The helpers set which port names may open and read back the
 * recorded calls, the ports probed, the ports listed in the port dialog, the last baud rate and
 * which timing controls are shown.
 */
#include "tests/windows/mainwindow/devicefixture.h"

#include "core/serial/serialport.h"
#include "platform/comm/fakecomm.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/portdialog/portdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>

namespace {

const QString createFile = QStringLiteral("CreateFile \\\\.\\");

}  // namespace

DeviceSetup::DeviceSetup() {
    auto device = std::make_unique<comm::FakeComm>();
    // The pointer is taken before the move hands ownership to ComPort1.
    fake = device.get();
    form().ComPort1->SetDevice(std::move(device));
    form().Timer3->stop();
    form().TAGHEUERCP5201->setChecked(false);
}

void DeviceSetup::onlyOpenable(const QStringList& ports) {
    // "(none)" stays openable in every case, and each port gets the device prefix, so {"COM2"}
    // gives {"(none)", "\\.\COM2"}.
    QStringList files{QStringLiteral("(none)")};
    for (const QString& port : ports) files.append("\\\\.\\" + port);
    fake->setOpenableNames(files);
}

QStringList DeviceSetup::portCalls() const {
    QStringList calls = fake->calls();
    // Removing WaitCommEvent keeps the list independent of how often the event thread waited.
    calls.removeAll(QStringLiteral("WaitCommEvent"));
    return calls;
}

QStringList DeviceSetup::probedPorts() const {
    QStringList ports;
    for (const QString& call : fake->calls())
        if (call.startsWith(createFile)) ports.append(call.mid(createFile.size()));
    return ports;
}

QStringList DeviceSetup::listedPorts() const { return form45->ListBox1->Items().all(); }

unsigned DeviceSetup::baudRateApplied() const { return fake->lastDcb().BaudRate; }

std::vector<bool> DeviceSetup::timingControlsShown() const {
    const TForm1& f = form();
    std::vector<bool> shown;
    // The order here is the order of the returned flags, and isHidden reads each widget's own
    // flag, not whether a parent is visible.
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{f.ListBox5, f.CheckBox1, f.Label52, f.Label51, f.Button4, f.Button5})
        shown.push_back(!w->isHidden());
    return shown;
}

// The count 6 must match the number of widgets listed in timingControlsShown.
bool DeviceSetup::timingControlsAre(bool shown) const { return timingControlsShown() == std::vector<bool>(6, shown); }

QStringList DeviceSetup::errorBoxes() {
    QStringList errors;
    for (const QString& text : window.dialogs().texts())
        if (text.startsWith(QStringLiteral("ERROR: "))) errors.append(text);
    return errors;
}
