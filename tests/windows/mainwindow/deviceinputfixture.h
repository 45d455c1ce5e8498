#pragma once
// The main window ready for timing input: a few participants of class 1,
// the start-up timers held back (they would reconnect the default device),
// "Full Automatic" off, the start panel idle and the receive buffer empty. Each test chooses the
// device family and attaches its simulator.

#include "core/data/mainstate.h"
#include "core/devicelines/devicestate.h"
#include "core/logs/logs.h"
#include "tests/support/mainfixture.h"
#include "tests/windows/mainwindow/devicesimulator.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(" | ").toStdString() << ']'; }

// On the shown main window, the HEUER CP 520 chosen and the time transfer
// switched on with F8 in the start-number field, as the operator does; the
// start-up timers held back.
inline void switchOnHeuerCp520(mainfixture::MainWindow& window) {
    TForm1& form = window.form();
    for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
    devicelines::resetReceiveBuffer();
    pub_uhrtyp = QStringLiteral("-");
    form.TAGHEUERCP5201->setChecked(true);
    ASSERT_TRUE(window.showActive());
    ui::setFocus(form.Edit1);
    QTest::keyClick(form.Edit1, Qt::Key_F8);  // time transfer on
    ASSERT_EQ(pub_uhrverbunden, 1);
}

class DeviceInputTest : public ::testing::Test {
  protected:
    DeviceInputTest() {
        for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
        devicelines::resetReceiveBuffer();
        form.CheckBox1->setChecked(false);
        form.Panel22->setColor(ui::clBtnFace);
    }
    void SetUp() override { ASSERT_TRUE(window.showActive()); }

    void chooseAlgeS4() { pub_uhrtyp = devicelines::algeS4Type; }
    void chooseHeuer502() {
        pub_uhrtyp = QStringLiteral("-");
        form.TAGHEUERCP5201->setChecked(false);
    }
    void chooseHeuerCp520() {
        pub_uhrtyp = QStringLiteral("-");
        form.TAGHEUERCP5201->setChecked(true);
    }
    // By the name the tables of cases use: "ALGE S4", "HEUER 502", "HEUER CP 520".
    void chooseDevice(const QString& name) {
        if (name == "ALGE S4") chooseAlgeS4();
        if (name == "HEUER 502") chooseHeuer502();
        if (name == "HEUER CP 520") chooseHeuerCp520();
    }
    void load(int startnr) {
        form.Edit1->setText(QString::number(startnr));
        form.ergebnII();
    }
    // Sends a HEUER line and waits until it is handled (each complete line
    // lights the list frame). A device's lines come seconds apart; one sent
    // while the line before is purged would lose its first characters.
    void sendHeuerLine(DeviceSimulator& device, const QByteArray& line) {
        form.Panel8->setColor(ui::clBtnFace);
        device.send(line);
        ASSERT_TRUE(settle([&] { return form.Panel8->Color() == ui::clLime; }));
    }
    QStringList received() const { return form.ListBox5->Items().all(); }
    bool receivedCount(int n) const { return form.ListBox5->count() == n; }

    // The entries of a log after its " Datei angelegt" line; for the dated
    // logs without date and time.
    static QStringList logged(const QString& path, bool dated) {
        QStringList lines = mainfixture::readLog(path).split("\r\n", Qt::SkipEmptyParts);
        if (!lines.isEmpty() && lines.first().endsWith(" Datei angelegt")) lines.removeFirst();
        if (dated)
            for (QString& l : lines) l = l.mid(QStringLiteral("05.03.2024 09:05:03 ").size());
        return lines;
    }
    static QStringList clockLog() { return logged(logs::clockProtocolLogPath(), false); }
    static QStringList timeStripLog() { return logged(logs::timeStripLogPath(), true); }
    static QStringList timeProtocolLog() { return logged(logs::timeProtocolLogPath(), true); }

    mainfixture::MainWindow window{
        {{.startnr = 7, .name = "Adler", .vorname = "Anna"}, {.startnr = 8, .name = "Berg", .vorname = "Ben"}}};
    TForm1& form = window.form();
};
