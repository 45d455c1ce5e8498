// Lines of the timing device arriving on the serial port: the receive
// buffer, the start impulse, the three line formats, the logs, the mirror
// on the info screen and the Enter of "Full Automatic". Nothing is stored
// here; a listed time waits in ListBox5 until it is assigned.
#include "core/data/mainstate.h"
#include "core/devicelines/devicestate.h"
#include "core/devicelines/devicetext.h"
#include "core/devicelines/lineformats.h"
#include "core/forms/forms.h"
#include "core/logs/logs.h"
#include "core/eventlogviewer/eventlogviewer.h"
#include "core/mainwindow/mainwindow.h"
#include "core/serial/serialport.h"
#include "core/infoscreen/infoscreen.h"
#include "platform/text/cp1252.h"
#include "platform/ui/keys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <algorithm>

namespace {

using devicelines::CurrentRun;

// Device bytes as the lists and logs show them; the logs write them back
// to the same bytes.
QString deviceText(const QByteArray& bytes) { return cp1252::decode(bytes); }

// Characters arrive one call at a time at the device's pace; a control
// that has the colour already is left alone instead of changing its palette
// on every call.
template <class Control>
void paint(Control* control, ui::TColor color) {
    if (control->Color() != color) control->setColor(color);
}

CurrentRun runBeingDriven(const TForm1& f) { return devicelines::currentRun(f.Label9->Caption()); }

// The info screen's result label, title and blinker of a run.
struct InfoRun {
    ui::Label* time = nullptr;
    ui::Label* title = nullptr;
    QTimer* blinker = nullptr;
};

InfoRun infoRun(TForm6& info, CurrentRun run) {
    switch (run) {
        case CurrentRun::training: return {info.Label4, info.Label7, info.Timer1};
        case CurrentRun::run1: return {info.Label5, info.Label8, info.Timer2};
        case CurrentRun::run2: return {info.Label6, info.Label9, info.Timer3};
        case CurrentRun::none: break;
    }
    return {};
}

void showTimeOnInfo(CurrentRun run, const QString& time) {
    if (!Form6) return;
    if (ui::Label* label = infoRun(*Form6, run).time) label->setCaption(time);
}

QString startedText(CurrentRun run) {
    switch (run) {
        case CurrentRun::training: return QStringLiteral("gestartet zum Trainingslauf");
        case CurrentRun::run1: return QStringLiteral("gestartet zum 1. Wertungslauf");
        case CurrentRun::run2: return QStringLiteral("gestartet zum 2. Wertunglsauf");
        case CurrentRun::none: break;
    }
    return {};
}

// Every arrival while a run is pending means the driver is on the track:
// the spectators' clock starts from zero.
void showStarted(CurrentRun run) {
    if (!Form6 || run == CurrentRun::none) return;
    Form6->Label23->setCaption(startedText(run));
    paint(Form6->Panel2, ui::clLime);
    Form6->clockSeconds = 0;
    Form6->clockMinutes = 0;
    Form6->Timer4->start();
}

void takeStartImpulse(TForm1& f, CurrentRun run) {
    if (!devicelines::isStartImpulse(pub_empfangspuffer) || f.Panel22->Color() != ui::clBtnFace) return;
    paint(f.Panel22, ui::clLime);
    if (Form6)
        if (QTimer* blinker = infoRun(*Form6, run).blinker) blinker->start();
}

void pressEnterWhenFullAutomatic(TForm1& f) {
    if (f.CheckBox1->isChecked() && f.Edit1->hasFocus()) ui::pressReturnLater();
}

// A complete line leaves the buffer empty even when a log cannot be
// written; otherwise its carriage return would complete every later
// arrival at once and the device would be lost for the rest of the day.
template <class Decode>
void consumeLine(Decode decode) {
    try {
        decode();
    } catch (...) {
        pub_empfangspuffer.clear();
        throw;
    }
}

void listTime(TForm1& f, const QByteArray& time) { f.ListBox5->Items().add(deviceText(time)); }

bool isLineEndOrBlank(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

// What preceded a line (or a run of bytes without a line end) goes to the
// error log; the line end of the line before is no noise.
void logNoise(const QByteArray& noise) {
    if (std::all_of(noise.begin(), noise.end(), isLineEndOrBlank)) return;
    logs::logError(QStringLiteral("Zeitmessgerät: vor der Zeile verworfen, ") + devicelines::noiseText(noise));
}

// A finish whose time no run can take is shown in the event log and the
// error log and nothing reaches the received-times list.
void reportBadTime(const QByteArray& line, const QByteArray& time) {
    logs::logError(QStringLiteral("Zeitmessgerät: ungültige Zeit \"%1\" in der Zeile \"%2\", keine Zeit eingetragen")
                       .arg(deviceText(time), deviceText(devicelines::trimmed(line))));
    schreibeZeitprotokoll(deviceText(devicelines::trimmed(line)) +
                          QStringLiteral("  ungültige Zeit, keine Zeit eingetragen"));
}

void algeS4Line(TForm1& f, int carriageReturn) {
    const devicelines::NoisyLine split = devicelines::splitAlgeS4(pub_empfangspuffer.left(carriageReturn - 1));
    logNoise(split.noise);
    const QString received = deviceText(pub_empfangspuffer.mid(split.noise.size()));
    if (Form33) Form33->addDeviceLine(received);
    schreibeUhrprotokoll(received);
    schreibeZeitstreifen(received);
    schreibeZeitprotokoll(deviceText(split.line) + QStringLiteral("  StartNr. ") + f.Edit1->Text() +
                          QStringLiteral("  Vorschlag"));
    const devicelines::AlgeS4Line line = devicelines::decodeAlgeS4(split.line);
    if (line.finish && !devicelines::isDeviceTime(line.time)) {
        reportBadTime(split.line, line.time);
    } else if (line.finish) {
        if (line.listed) listTime(f, line.time);
        if (Form6) Form6->Timer4->stop();
        schreibeUhrprotokoll(deviceText(line.time));
        showTimeOnInfo(runBeingDriven(f), deviceText(line.time));
        f.ListBox5->setItemIndex(0);
    }
    f.ComPort1->ClearBuffer(true, true);
    pub_empfangspuffer.clear();
}

void algeS4Arrival(TForm1& f) {
    if (const int carriageReturn = devicelines::carriageReturnAt(pub_empfangspuffer))
        consumeLine([&] { algeS4Line(f, carriageReturn); });
    paint(f.ListBox5, ui::clWhite);
    pressEnterWhenFullAutomatic(f);
}

void showFinishOnInfo(CurrentRun run, const QString& time) {
    if (!Form6) return;
    const InfoRun shown = infoRun(*Form6, run);
    if (shown.blinker) shown.blinker->stop();
    Form6->Timer4->stop();
    if (shown.time) {
        shown.time->setCaption(time);
        paint(shown.time, ui::clWhite);
        paint(shown.title, ui::clWhite);
    }
    Form6->Label23->setCaption(QStringLiteral("Lauf beendet"));
    paint(Form6->Panel2, ui::clRed);
    Form6->Label24->setCaption(time);
}

bool entryInProgress(const TForm1& f) {
    const QWidget* focused = QApplication::focusWidget();
    return focused == f.Edit2 || focused == f.Edit3 || focused == f.Edit4;
}

void heuerCp520Line(TForm1& f, const QByteArray& received) {
    const devicelines::HeuerCp520Line line = devicelines::decodeHeuerCp520(received);
    if (!line.finish) return;
    schreibeUhrprotokoll(deviceText(line.text));
    schreibeZeitstreifen(deviceText(line.text));
    if (!devicelines::isDeviceTime(line.time)) return reportBadTime(line.text, line.time);
    if (line.listed) listTime(f, line.time);
    pressEnterWhenFullAutomatic(f);
    // With several times waiting the Enter takes the selected one through
    // the list instead of the proposed start number; a run being typed into
    // the time or penalty fields keeps the focus, so that its Enter stores it.
    if (f.ListBox5->count() > 1 && !entryInProgress(f)) ui::setFocus(f.ListBox5);
    showFinishOnInfo(runBeingDriven(f), deviceText(line.time));
    paint(f.ListBox5, ui::clWhite);
    paint(f.Panel22, ui::clRed);
    f.Timer4->stop();
}

void heuer502Line(TForm1& f, const QByteArray& received) {
    const devicelines::Heuer502Line line = devicelines::decodeHeuer502(received);
    if (!line.channel)
        logs::logError(QStringLiteral("Fehler: ComPort1RxChar - HEUER 502 Kanal ist keine Zahl: ") +
                       deviceText(received).trimmed());
    if (!line.finish) return;
    if (!devicelines::isDeviceTime(line.time)) return reportBadTime(received, line.time);
    if (line.listed) listTime(f, line.time);
    showTimeOnInfo(runBeingDriven(f), deviceText(line.time));
    f.Timer4->stop();
    paint(f.Panel22, ui::clRed);
}

void heuerArrival(TForm1& f) {
    const int carriageReturn = devicelines::carriageReturnAt(pub_empfangspuffer);
    if (!carriageReturn) return;
    consumeLine([&] {
        const QByteArray received = pub_empfangspuffer.left(carriageReturn);
        const bool cp520 = f.TAGHEUERCP5201->isChecked();
        const devicelines::NoisyLine split =
            cp520 ? devicelines::splitHeuerCp520(received) : devicelines::splitHeuer502(received);
        logNoise(split.noise);
        if (cp520)
            heuerCp520Line(f, split.line);
        else
            heuer502Line(f, split.line);
    });
    pub_empfangspuffer.clear();
    f.ComPort1->ClearBuffer(true, true);
    paint(f.Panel8, ui::clLime);
    paint(f.Panel3, ui::clLime);
    f.ListBox5->setItemIndex(0);
}

}  // namespace

void TForm1::ComPort1RxChar(QObject*, int Count) {
    // A log the disk refuses must not keep a received time from its list:
    // the failure is reported once the characters are handled.
    logs::HeldFailures heldLogFailures;
    QByteArray received;
    ComPort1->ReadStr(received, Count);
    pub_empfangspuffer += received;
    logNoise(devicelines::cutPendingNoise(pub_empfangspuffer));
    const CurrentRun run = runBeingDriven(*this);
    showStarted(run);
    takeStartImpulse(*this, run);
    if (devicelines::isAlgeS4(pub_uhrtyp))
        algeS4Arrival(*this);
    else
        heuerArrival(*this);
    heldLogFailures.raise();
}
