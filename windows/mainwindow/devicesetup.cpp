// Choosing the timing device and its port, connecting and disconnecting it,
// the timing controls that go with it, and the display link.
#include "windows/mainwindow/devicesetup.h"

#include "core/data/mainstate.h"
#include "core/logs/logclock.h"
#include "core/logs/logs.h"
#include "core/serial/serialport.h"
#include "platform/comm/commtypes.h"
#include "platform/comm/portmap.h"
#include "platform/text/cp1252.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/portdialog/portdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QPainter>
#include <QTcpSocket>
#include <QTimer>
#include <QtDebug>
#include <stdexcept>
#include "platform/ui/statusbar.h"

namespace devicesetup {

namespace {

constexpr int highestPortNumber = 16;
quint16 displayPort = 23;

}  // namespace

QStringList probedPortNames() {
    QStringList names;
    for (int n = 1; n <= highestPortNumber; ++n) names.append(QStringLiteral("COM%1").arg(n));
    return names;
}

QString portNameToApply(const QString& text) {
    QString rest = text.trimmed();
    if (rest.left(3).compare(QStringLiteral("COM"), Qt::CaseInsensitive) == 0) rest = rest.mid(3);
    bool isNumber = false;
    const int number = rest.toInt(&isNumber, 10);
    if (isNumber && (number < 1 || number > highestPortNumber))
        throw std::invalid_argument(
            QStringLiteral("Die Schnittstelle „%1“ gibt es hier nicht. Bitte eine von COM1 bis COM%2 wählen.")
                .arg(text)
                .arg(highestPortNumber)
                .toStdString());
    return text;
}

QString portListLine(const QString& comName, bool mayOpen) {
    QString line = comName + QStringLiteral("  ") + comm::devicePathForPort(comName);
    if (!mayOpen) line += QStringLiteral("  (kein Zugriff)");
    return line;
}

QString portOfListLine(const QString& line) { return line.section(QLatin1Char(' '), 0, 0); }

quint16 displayLinkPort() { return displayPort; }

void setDisplayLinkPort(quint16 port) { displayPort = port; }

}  // namespace devicesetup

namespace {

// The hourglass while the ports are tried, also when a step fails.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Qt flips a checkable item's mark before its handler runs. The marks of
// the device items are state that only the handlers set, so a flip made by
// the menu or the shortcut is taken back first.
void undoMenuFlip(QAction* item, const QObject* trigger) {
    if (trigger == item) item->setChecked(!item->isChecked());
}

// A later port that failed to open has closed the last one that opened;
// the search ends with that one open, as it was found.
void reopenLastOpenedPort(serialport::TSerialPort& port, const QString& lastOpened) {
    if (lastOpened.isEmpty() || port.Connected()) return;
    try {
        port.SetPort(lastOpened);
        port.Open();
    } catch (const std::exception&) {
        // It opened a moment ago; if it no longer does, the operator's choice will say so.
    }
}

// What is still queued is thrown away with the port. A port that was never
// opened has nothing to purge, and one whose device is gone cannot be
// purged: closing it must not fail for that.
void closeTimingPort(serialport::TSerialPort& port) {
    if (!port.Connected()) return;
    try {
        port.ClearBuffer(true, true);
    } catch (const serialport::ESerialPort&) {
        // The buffers go with the handle below.
    }
    port.SetConnected(false);
}

// The glyphs of a text in a widget's font, drawn once into images of the
// kinds a window is painted on: the first time painted later finds them.
void drawGlyphsOnce(const QWidget& widget, const QString& text) {
    const qreal ratio = widget.devicePixelRatioF();
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        QImage image((QSizeF(240, 40) * ratio).toSize(), format);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(widget.font());
        painter.drawText(QPointF(2, 24), text);
    }
}

// What the first device line would otherwise set up while the driver waits
// for his time: the glyphs of the received times, the lists' text shaping
// for their fonts, the logs' paths and the date and time of their lines.
void prepareForDeviceLines(TForm1& f) {
    const QString time = QStringLiteral("01:23,45 0123456789");
    drawGlyphsOnce(*f.ListBox5, time);
    f.ListBox5->lineWidth(time);
    if (Form33) Form33->ListBox1->lineWidth(QStringLiteral("0001 SZ     01:23.45   000012\r"));
    logs::clockProtocolLogPath();
    logs::timeProtocolLogPath();
    logs::timeStripLogPath();
    logs::nowStamp();
}

void showTimingControls(TForm1& f, bool shown) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.ListBox5, f.CheckBox1, f.Label52, f.Label51, f.Button4, f.Button5})
        w->setVisible(shown);
    if (shown) prepareForDeviceLines(f);
}

}  // namespace

// --- menu items ----------------------------------------------------------

void TForm1::TAGHEUERCP5201Click() {
    undoMenuFlip(TAGHEUERCP5201, sender());
    for (QTimer* t : {Timer5, Timer6, Timer7}) t->stop();
    for (ui::Panel* p : {Panel24, Panel25, Panel26}) p->setColor(ui::clBtnFace);
    if (TAGHEUERCP5201->isChecked())
        uhrTrennen();
    else
        uhrVerbinden(true);
}

// Every timing device ends its lines with a carriage return: the port
// reports a line's characters together, at once when its end arrives. A
// CP 520 line ends in a carriage return and a line feed: the port reports
// it at the line feed, which otherwise came one character later as a call
// of its own that cost the main thread nearly as much as the line. A line
// without the line feed is reported after the pause that ends it.
void TForm1::useLineEndOf(bool cp520) { ComPort1->SetEventChar(cp520 ? '\n' : '\r'); }

void TForm1::TAGHEUERCP5021Click() {
    undoMenuFlip(TAGHEUERCP5021, sender());
    if (!TAGHEUERCP5021->isChecked()) {
        TAGHEUERCP5021->setChecked(true);
        TAGHEUERCP5201->setChecked(false);
        form45->Panel2->setCaption(QStringLiteral("HEUER 502"));
        ComPort1->SetBaudRate(serialport::br2400);
    }
    form45->Show();
    sucheComPorts();
}

// The ALGE S4 keeps whatever baud rate the port has.
void TForm1::ALGES42Click() {
    undoMenuFlip(ALGES42, sender());
    const bool selected = !ListBox5->isHidden();
    Startzeitwirdeingetragen1->setEnabled(!selected);
    ALGES42->setChecked(!selected);
    pub_uhrtyp = selected ? QStringLiteral("-") : QStringLiteral("ALGE_S4");
    COMporteintragen1->setEnabled(!selected);
    if (selected) {
        versteckeTagHeuerAnzeige();
        return;
    }
    zeigeTagHeuerAnzeige();
    form45->Show();
    sucheComPorts();
}

void TForm1::COMporteintragen1Click() {
    form45->Show();
    sucheComPorts();
}

void TForm1::Startzeitwirdeingetragen1Click() {
    undoMenuFlip(Startzeitwirdeingetragen1, sender());
    zeitUebertragUmschalten();
}

void TForm1::CheckBox1Click() { ui::setFocus(Edit1); }

// --- connecting and disconnecting ---------------------------------------

void TForm1::uhrVerbinden(bool showDialog) {
    CheckBox1->setChecked(true);
    TAGHEUERCP5201->setChecked(true);
    TAGHEUERCP5021->setChecked(false);
    form45->Panel2->setCaption(QStringLiteral("HEUER CP 520/540/545"));
    ComPort1->SetBaudRate(serialport::br9600);
    zeigeTagHeuerAnzeige();
    if (showDialog) {
        // The dialog connects once the operator has chosen the port.
        form45->Show();
        sucheComPorts();
        return;
    }
    ComPort1->SetConnected(true);
    ComPort1->ClearBuffer(true, true);
    Startzeitwirdeingetragen1->setChecked(true);
    setColor(ui::clBtnFace);
    zeigeTagHeuerAnzeige();
    pub_uhrverbunden = 1;
    ui::setFocus(Edit1);
    Panel3->setColor(ui::clLime);
    pub_listenzeit = 1;
    comPortBack();
}

void TForm1::uhrTrennen() {
    CheckBox1->setChecked(false);
    TAGHEUERCP5201->setChecked(false);
    TAGHEUERCP5021->setChecked(false);
    form45->Panel2->setCaption(QStringLiteral("keine Uhr.."));
    versteckeTagHeuerAnzeige();
    closeTimingPort(*ComPort1);
    Startzeitwirdeingetragen1->setChecked(false);
    setColor(ui::clBtnFace);
    pub_uhrverbunden = 0;
    ui::setFocus(Edit1);
    Panel3->setColor(ui::clBtnFace);
    Panel8->setColor(ui::clBtnFace);
    pub_listenzeit = 0;
}

void TForm1::sucheComPorts() {
    form45->ListBox1->Items().clear();
    WaitCursor hourglass;
    ComPort1->Close();
    // The port stays open from one attempt to the next: naming another port
    // closes the old one. A port that is not there is not listed; one that
    // is there but refused is listed as such, so the operator sees it.
    QString lastOpened;
    for (const QString& name : devicesetup::probedPortNames()) {
        try {
            ComPort1->SetPort(name);
            ComPort1->Open();
            form45->ListBox1->Items().add(devicesetup::portListLine(name, true));
            lastOpened = name;
        } catch (const serialport::ESerialPort& e) {
            if (e.WinCode == comm::ERROR_ACCESS_DENIED)
                form45->ListBox1->Items().add(devicesetup::portListLine(name, false));
        } catch (const std::exception&) {}
    }
    reopenLastOpenedPort(*ComPort1, lastOpened);
    if (form45->ListBox1->Items().count() > 0) {
        form45->ListBox1->setItemIndex(0);
        form45->Edit1->setText(devicesetup::portOfListLine(form45->ListBox1->Items().text(0)));
    }
}

void TForm1::comportUebernehmen() {
    if (ComPort1->Connected()) ComPort1->SetConnected(false);
    ComPort1->SetPort(devicesetup::portNameToApply(form45->Edit1->Text()));
    form45->Close();
    ComPort1->SetConnected(true);
    ComPort1->ClearBuffer(true, true);
    Startzeitwirdeingetragen1->setChecked(true);
    setColor(ui::clBtnFace);
    ListBox5->show();
    pub_uhrverbunden = 1;
    ui::setFocus(Edit1);
    Panel3->setColor(ui::clLime);
    pub_listenzeit = 1;
    comPortBack();
}

namespace {

// How long the status bar says that the device is back before it shows the
// backup state again.
constexpr int backNoticeMs = 5000;

const QString deviceNoticeStart = QStringLiteral("Zeitmessgerät an ");

QString portAndDevice(const serialport::TSerialPort& port) {
    return QStringLiteral("%1 (%2)").arg(port.Port(), comm::devicePathForPort(port.Port()));
}

}  // namespace

void TForm1::comPortLost() {
    for (ui::Panel* lamp : {Panel3, Panel8}) lamp->setColor(ui::clRed);
    const QString message = deviceNoticeStart + portAndDevice(*ComPort1) +
                            QStringLiteral(
                                " getrennt: keine Verbindung mehr. "
                                "Nach dem Wiederanschließen mit F8 aus- und wieder einschalten.");
    if (!StatusBar1->SimpleText().startsWith(deviceNoticeStart)) statusBeforeDeviceLoss_ = StatusBar1->SimpleText();
    StatusBar1->setSimpleText(message);
    logs::logError(message);
}

void TForm1::comPortBack() {
    if (!statusBeforeDeviceLoss_) return;
    // The backup may have been switched meanwhile; its text then stands
    // where the loss was told.
    const QString current = StatusBar1->SimpleText();
    const QString backup = current.startsWith(deviceNoticeStart) ? *statusBeforeDeviceLoss_ : current;
    statusBeforeDeviceLoss_.reset();
    const QString notice = deviceNoticeStart + portAndDevice(*ComPort1) + QStringLiteral(" wieder verbunden.");
    StatusBar1->setSimpleText(notice);
    QTimer::singleShot(backNoticeMs, StatusBar1, [bar = StatusBar1, notice, backup] {
        if (bar->SimpleText() == notice) bar->setSimpleText(backup);
    });
}

// --- time transfer on and off (F8) --------------------------------------

namespace {

void switchTransferOn(TForm1& f, QAction* item) {
    f.ComPort1->SetConnected(true);
    pub_listenzeit = 1;
    f.ComPort1->ClearBuffer(true, true);
    item->setChecked(true);
    f.setColor(ui::clBtnFace);
    f.zeigeTagHeuerAnzeige();
    pub_uhrverbunden = 1;
    ui::setFocus(f.Edit1);
    f.Panel3->setColor(ui::clLime);
    f.comPortBack();
}

void switchTransferOff(TForm1& f, QAction* item) {
    closeTimingPort(*f.ComPort1);
    item->setChecked(false);
    pub_listenzeit = 0;
    f.versteckeTagHeuerAnzeige();
    ui::setFocus(f.Edit1);
    pub_uhrverbunden = 0;
    f.Panel8->setColor(ui::clBtnFace);
    f.Panel3->setColor(ui::clBtnFace);
}

void toggleTransfer(TForm1& f, QAction* item) {
    if (item->isChecked())
        switchTransferOff(f, item);
    else
        switchTransferOn(f, item);
}

}  // namespace

void TForm1::zeitUebertragUmschalten() { toggleTransfer(*this, Startzeitwirdeingetragen1); }

void TForm1::zeitUebertragUmschaltenAlge() { toggleTransfer(*this, ALGES42); }

// --- timing controls ---------------------------------------------------------

void TForm1::zeigeTagHeuerAnzeige() { showTimingControls(*this, true); }

void TForm1::versteckeTagHeuerAnzeige() { showTimingControls(*this, false); }

// --- display link ------------------------------------------------------------

void TForm1::Anzeigeverbinden1Click() { anzeigeVerbinden(); }

// The display program may not run; the link is a courtesy to it, so a
// failure only goes to the program's own log output.
void TForm1::anzeigeVerbinden() {
    if (IdTCPClient1->state() != QAbstractSocket::UnconnectedState) {
        qInfo("Anzeige: schon verbunden");
        return;
    }
    IdTCPClient1->connectToHost(QHostAddress(QHostAddress::LocalHost), devicesetup::displayLinkPort());
    if (!IdTCPClient1->waitForConnected(5000)) {
        qInfo("Anzeige nicht verbunden: %s", qPrintable(IdTCPClient1->errorString()));
        IdTCPClient1->abort();
        return;
    }
    anzeigeSenden(QStringLiteral("SERVER"));
}

void TForm1::anzeigeSenden(const QString& text) {
    if (IdTCPClient1->state() != QAbstractSocket::ConnectedState) {
        qInfo("Anzeige: nicht verbunden, nicht gesendet: %s", qPrintable(text));
        return;
    }
    IdTCPClient1->write(cp1252::encode(text + QStringLiteral("\r\n")));
    if (!IdTCPClient1->waitForBytesWritten(5000))
        qInfo("Anzeige: Senden fehlgeschlagen: %s", qPrintable(IdTCPClient1->errorString()));
}
