// Lines of the timing device arriving on the serial port: the receive
// buffer, the start impulse, the three line formats, the logs, the mirror
// on the info screen and the Enter of "Full Automatic". Nothing is stored
// here; a listed time waits in ListBox5 until it is assigned.
#include "core/data/mainstate.h"
#include "core/devicelines/devicestate.h"
#include "core/devicelines/devicetext.h"
#include "core/devicelines/lineformats.h"
#include "core/logs/logs.h"
#include "core/serial/serialport.h"
#include "platform/text/cp1252.h"
#include "platform/ui/keys.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/mainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <optional>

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

// A line that begins with "A" announces a start; `front` is a complete line
// or what has arrived of the next one.
void takeStartImpulse(TForm1& f, CurrentRun run, const QByteArray& front) {
    if (!devicelines::isStartImpulse(front) || f.Panel22->Color() != ui::clBtnFace) return;
    paint(f.Panel22, ui::clLime);
    if (Form6)
        if (QTimer* blinker = infoRun(*Form6, run).blinker) blinker->start();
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

// One line, carriage return included. A finish sets selectOldest: once the
// arrival's lines are handled, the oldest time is the one to assign.
void algeS4Line(TForm1& f, const QByteArray& line, bool& selectOldest) {
    const devicelines::NoisyLine split = devicelines::splitAlgeS4(line.left(line.size() - 1));
    logNoise(split.noise);
    const QString received = deviceText(line.mid(split.noise.size()));
    if (Form33) Form33->addDeviceLine(received);
    schreibeUhrprotokoll(received);
    schreibeZeitstreifen(received);
    schreibeZeitprotokoll(deviceText(split.line) + QStringLiteral("  StartNr. ") + f.Edit1->Text() +
                          QStringLiteral("  Vorschlag"));
    const devicelines::AlgeS4Line decoded = devicelines::decodeAlgeS4(split.line);
    if (!decoded.finish) return;
    if (!devicelines::isDeviceTime(decoded.time)) return reportBadTime(split.line, decoded.time);
    if (decoded.listed) listTime(f, decoded.time);
    if (Form6) Form6->Timer4->stop();
    schreibeUhrprotokoll(deviceText(decoded.time));
    showTimeOnInfo(runBeingDriven(f), deviceText(decoded.time));
    selectOldest = true;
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

void heuerCp520Line(TForm1& f, const devicelines::HeuerCp520Line& line) {
    if (!line.finish) return;
    schreibeUhrprotokoll(deviceText(line.text));
    schreibeZeitstreifen(deviceText(line.text));
    if (!devicelines::isDeviceTime(line.time)) return reportBadTime(line.text, line.time);
    if (line.listed) listTime(f, line.time);
    // The Enter goes to the start-number field, which loads the proposed
    // driver and gives him the oldest waiting time. The focus stays where
    // the operator has it: a start number or a penalty being typed goes on
    // in its own field, never into the list of received times.
    f.pressFullAutomaticEnter();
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

// A HEUER line split from the noise before it; a CP 520 line decoded once,
// since whether it finishes the run is known before the lines are handled.
struct HeuerArrival {
    devicelines::NoisyLine split;
    std::optional<devicelines::HeuerCp520Line> cp520;
};

// One line, carriage return included.
HeuerArrival splitHeuerLine(bool cp520, const QByteArray& line) {
    if (!cp520) return {devicelines::splitHeuer502(line), std::nullopt};
    devicelines::NoisyLine split = devicelines::splitHeuerCp520(line);
    devicelines::HeuerCp520Line decoded = devicelines::decodeHeuerCp520(split.line);
    return {std::move(split), std::move(decoded)};
}

void heuerLine(TForm1& f, const HeuerArrival& arrival) {
    logNoise(arrival.split.noise);
    if (arrival.cp520)
        heuerCp520Line(f, *arrival.cp520);
    else
        heuer502Line(f, arrival.split.line);
}

// A CP 520 finish shows the finished run on the info screen: when an
// arrival ends with one, the run shown as started for the same arrival
// would never be seen.
bool finishesTheRun(const HeuerArrival& arrival) {
    return arrival.cp520 && arrival.cp520->finish && devicelines::isDeviceTime(arrival.cp520->time);
}

// A line whose handling fails must not cost the lines after it: the first
// failure is passed on once all of them are handled.
class FirstFailure {
  public:
    template <class Step>
    void run(Step&& step) {
        try {
            step();
        } catch (const std::exception&) {
            if (!first_) first_ = std::current_exception();
        }
    }
    void raise() {
        if (first_) std::rethrow_exception(first_);
    }

  private:
    std::exception_ptr first_;
};

}  // namespace

void TForm1::ComPort1RxChar(QObject*, int Count) {
    // A log the disk refuses must not keep a received time from its list:
    // the failure is reported once the characters are handled.
    logs::HeldFailures heldLogFailures;
    QByteArray received;
    ComPort1->ReadStr(received, Count);
    pub_empfangspuffer += received;
    devicelines::dropLeadingLineFeeds(pub_empfangspuffer);
    logNoise(devicelines::cutPendingNoise(pub_empfangspuffer));
    const CurrentRun run = runBeingDriven(*this);
    // Every complete line, oldest first, as if each had arrived alone;
    // what the port still holds is read with the next call.
    QList<QByteArray> lines;
    while (std::optional<QByteArray> line = devicelines::takeLine(pub_empfangspuffer)) lines.append(std::move(*line));
    const bool algeS4 = devicelines::isAlgeS4(pub_uhrtyp);
    QList<HeuerArrival> heuerLines;
    if (!algeS4)
        for (const QByteArray& line : lines) heuerLines.append(splitHeuerLine(TAGHEUERCP5201->isChecked(), line));
    // Characters of a line show the run as started on the info screen. The
    // line feed after a finish line's carriage return is no driver on the
    // track, and a finish that ends the arrival shows the finished run.
    const bool finishedNow =
        !heuerLines.isEmpty() && !devicelines::bringsLineText(pub_empfangspuffer) && finishesTheRun(heuerLines.last());
    if (devicelines::bringsLineText(received) && !finishedNow) showStarted(run);
    bool selectOldest = false;
    FirstFailure failure;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        takeStartImpulse(*this, run, lines[i]);
        failure.run([&] {
            if (algeS4)
                algeS4Line(*this, lines[i], selectOldest);
            else
                heuerLine(*this, heuerLines[i]);
        });
    }
    takeStartImpulse(*this, run, pub_empfangspuffer);
    if (algeS4) {
        if (selectOldest) ListBox5->setItemIndex(0);
        paint(ListBox5, ui::clWhite);
        pressFullAutomaticEnter();
    } else if (!lines.isEmpty()) {
        paint(Panel8, ui::clLime);
        paint(Panel3, ui::clLime);
        ListBox5->setItemIndex(0);
    }
    heldLogFailures.raise();
    failure.raise();
}

void TForm1::pressFullAutomaticEnter() {
    if (!CheckBox1->isChecked() || !Edit1->hasFocus() || fullAutomaticEnterPending_) return;
    fullAutomaticEnterPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fullAutomaticEnterPending_ = false;
        if (Edit1->hasFocus()) ui::sendKey(Edit1, Qt::Key_Return);
    });
}
