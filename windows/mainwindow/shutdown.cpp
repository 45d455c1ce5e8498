// Shut-down of the main window: nothing is asked, the settings are
// written before the serial port closes, the reuse list is saved last.
#include "windows/mainwindow/mainwindow.h"

#include "core/data/mainstate.h"
#include "core/serial/serialport.h"
#include "core/settings/settingsfile.h"
#include "platform/ui/guard.h"
#include "windows/eventsettings/eventsettingsdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/backlist.h"

#include <QTcpSocket>

void TForm1::FormClose() {
    if (Form4) Form4->veranstaltungUebernehmen();
    IdTCPClient1->abort();
    closeComPort();
}

void TForm1::FormDestroy() {
    settings::setSettingsSource({});
    // A destructor must not throw: a reuse list that cannot be written is
    // reported like every other error, and the program still ends.
    ui::guard([] { backlist::save(pub_backlist); });
    pub_backlist.clear();
    ui::guard([this] { closeComPort(); });
}

void TForm1::closeComPort() {
    if (ComPort1) ComPort1->SetConnected(false);
}
