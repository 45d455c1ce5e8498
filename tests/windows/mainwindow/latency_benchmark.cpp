// Time from the last byte of a timing device's line on the wire to its time
// in the received-times list ListBox5, through the shown main window with
// its timing display: the serial port's event thread, the delivery to the
// main thread, the line decoding, the device logs and the event-log viewer.
// Each device family decodes its lines its own way: ALGE S4, HEUER 502 (at
// 2400 baud) and HEUER CP 520/540/545 (one format for the three). Lines are
// sent at the device's pace while the main thread waits in its event loop,
// as in the running program. Beside the time to the list, the time until
// the call that listed it has returned (from then on the window can show it).
//
// What a line costs the main thread: the time it is kept from waiting in
// its event loop, from the first byte of the line until it waits again for
// good, all calls of the line and what they leave for later (layout,
// painting) included and the test's own steps around the line (leaving one
// wait, starting the next) left out ("busy_"), and the part
// of it after the time is listed ("after_listed_"); as wall-clock time and
// as the thread's CPU time ("cpu_": without the time the machine gave its
// other threads meanwhile), and the handler calls the line took. The main
// window's blinking panels and the text cursor, which blink whether lines
// come or not, are kept still; what the main thread still does anyway is
// measured over two idle seconds beforehand ("idle_busy_us_per_ms"; a line
// is measured for 70 to 100 ms). Beside the
// worst line, a busy loop on a thread of its own reports the longest time
// it was kept from running in the same minutes: the machine's share of a
// worst case.
#include "core/data/mainstate.h"
#include "core/devicelines/devicestate.h"
#include "core/serial/serialport.h"
#include "tests/support/benchfigures.h"
#include "tests/support/callgrindtoggle.h"
#include "tests/support/mainfixture.h"
#include "tests/windows/mainwindow/devicesimulator.h"
#include "tests/windows/mainwindow/mainthreadbusy.h"
#include "windows/eventlogviewer/eventlogviewer.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Valgrind runs one thread at a time: a spinning thread would starve the
// main thread of the lines it counts.
bool underValgrind() {
#ifdef RUNNING_ON_VALGRIND
    return RUNNING_ON_VALGRIND;
#else
    return false;
#endif
}

enum Device { algeS4, heuer502, heuerCp520 };

struct DeviceLine {
    serialport::TBaudRate rate;
    QByteArray line;  // the byte after the carriage return follows it one character later
};

DeviceLine deviceLine(Device device) {
    switch (device) {
        case algeS4: return {serialport::br9600, "0001 SZ     01:23.45   000012\r"};
        case heuer502: return {serialport::br2400, " 0002  012345\r"};
        case heuerCp520: return {serialport::br9600, "T0001 001 00 000    1:23.45\r\n"};
    }
    return {};
}

// Spins reading the clock until stopped; the longest gap between two reads
// is the longest stall the machine gave a runnable thread. Not under
// valgrind, where it reports no stall.
class BusyLoop {
  public:
    BusyLoop()
        : thread_([this] {
              if (underValgrind()) return;
              Clock::time_point last = Clock::now();
              while (!stop_.load(std::memory_order_relaxed)) {
                  const Clock::time_point now = Clock::now();
                  worst_ = std::max(worst_, now - last);
                  last = now;
              }
          }) {}
    // The longest stall, in microseconds.
    double stop() {
        stop_ = true;
        thread_.join();
        return std::chrono::duration<double, std::micro>(worst_).count();
    }

  private:
    std::atomic<bool> stop_{false};
    Clock::duration worst_{};
    std::thread thread_;
};

void chooseDevice(TForm1& form, Device device) {
    pub_uhrtyp = device == algeS4 ? devicelines::algeS4Type : QStringLiteral("-");
    form.TAGHEUERCP5201->setChecked(device == heuerCp520);
}

double micros(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Runs the event loop until the thread has waited `quiet` without a break
// of more than the loop's own; returns what the thread was busy with up to
// its last wait before that (the quiet time's own wake-up left out).
MainThreadBusy::Sample busyUntilQuiet(const MainThreadBusy& busy, std::chrono::milliseconds quiet) {
    QEventLoop loop;
    MainThreadBusy::Sample untilQuiet;
    QTimer::singleShot(quiet, &loop, [&] {
        untilQuiet = busy.atLastWait();
        loop.quit();
    });
    loop.exec();
    return untilQuiet;
}

void report(benchmark::State& state, std::vector<double>& values, const std::string& name) {
    std::sort(values.begin(), values.end());
    state.counters[name + "median_us"] = values[values.size() / 2];
    state.counters[name + "p90_us"] = values[values.size() * 9 / 10];
    state.counters[name + "p99_us"] = values[values.size() * 99 / 100];
    state.counters[name + "worst_us"] = values.back();
}

// range(0): the device; range(1): device lines the day has already handed
// to the event-log viewer before the measured ones (line 30,000 late in a
// long day; the hidden viewer keeps them until it is shown); range(2):
// times already waiting in the received-times list,
// which is shown as while the device is connected.
void LineToReceivedTimes(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    const DeviceLine sent = deviceLine(device);
    const qsizetype lineEnd = sent.line.indexOf('\r');
    // The text cursor blinks twice a second whether lines come or not; a
    // blink that fell into a line's time (about one line in six) was counted
    // as the line's. It stays on, as the blinking panels stay still.
    QApplication::setCursorFlashTime(0);
    mainfixture::MainWindow window({});
    TForm1& form = window.form();
    for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
    chooseDevice(form, device);
    form.zeigeTagHeuerAnzeige();
    // Without "Full Automatic" a listed time waits for the operator: what
    // storing it costs is not part of the line.
    form.CheckBox1->setChecked(false);
    if (!window.showActive()) return state.SkipWithError("main window not shown");
    for (int i = 0; i < state.range(1); ++i)
        Form33->addDeviceLine(QStringLiteral("%1 SZ     01:23.45   000012\r").arg(i % 10000, 4, 10, QLatin1Char('0')));
    devicelines::resetReceiveBuffer();
    QStringList waitingTimes;
    for (int i = 0; i < state.range(2); ++i) waitingTimes << QStringLiteral("01:23,45");
    form.ListBox5->Items().addAll(waitingTimes);
    DeviceSimulator simulator(*form.ComPort1, sent.rate);

    // The share of the handler itself in the call that completes the line,
    // and how many calls a line took (the port reports a line's characters
    // together at its carriage return; a line feed after it is a call of
    // its own).
    Clock::time_point handlerStart;
    Clock::time_point listed;
    Clock::time_point listingHandlerStart;
    int calls = 0;
    QObject::connect(form.ListBox5->model(), &QAbstractItemModel::rowsInserted, &form, [&] {
        listed = Clock::now();
        listingHandlerStart = handlerStart;
    });
    // When the call that listed the time returned: the main window can show
    // it from then on.
    Clock::time_point returned;
    form.ComPort1->OnRxChar = [&](QObject* sender, int count) {
        handlerStart = Clock::now();
        ++calls;
        form.ComPort1RxChar(sender, count);
        if (listingHandlerStart == handlerStart && returned == Clock::time_point{}) returned = Clock::now();
    };
    MainThreadBusy busy;
    if (!busy.measuring()) return state.SkipWithError("the event loop does not wait in glib's poll");
    MainThreadBusy::Sample atListing;
    QObject::connect(form.ListBox5->model(), &QAbstractItemModel::rowsInserted, &form, [&] { atListing = busy.now(); });
    std::vector<double> latencyMicros;
    std::vector<double> busyMicros, cpuMicros, afterListedMicros, cpuAfterListedMicros;
    std::vector<double> handlerMicros;
    std::vector<double> returnedMicros;
    std::vector<double> callsPerLine;
    // What the main thread does anyway while no line comes: its share of a
    // line's time is not the line's.
    const Clock::time_point idleSince = Clock::now();
    const MainThreadBusy::Sample idleStart = busy.now();
    const MainThreadBusy::Sample idleEnd = busyUntilQuiet(busy, std::chrono::seconds(2));
    state.counters["idle_busy_us_per_ms"] = micros((idleEnd - idleStart).wall) /
                                            std::chrono::duration<double, std::milli>(Clock::now() - idleSince).count();
    BusyLoop busyLoop;
    for (auto _ : state) {
        // The operator has assigned the time before; what that left (layout,
        // painting) is not the line's.
        while (form.ListBox5->count() > state.range(2)) form.ListBox5->Items().remove(form.ListBox5->count() - 1);
        busyUntilQuiet(busy, std::chrono::milliseconds(10));
        listed = {};
        listingHandlerStart = {};
        returned = {};
        calls = 0;
        std::atomic<Clock::rep> lastByte{0};
        std::atomic<bool> written{false};
        // The writer's thread is started and ended outside the measured
        // time: that is the test's work, not the line's.
        std::atomic<bool> go{false};
        std::thread writer([&] {
            while (!go) std::this_thread::yield();
            simulator.pty().writePaced(sent.line.left(lineEnd), simulator.characterTime());
            std::this_thread::sleep_for(simulator.characterTime());
            lastByte = Clock::now().time_since_epoch().count();
            simulator.pty().writePaced(sent.line.mid(lineEnd), simulator.characterTime());
            written = true;
        });
        CALLGRIND_TOGGLE_COLLECT;
        // The line's time begins when the thread first waits for it and
        // leaves out the test's own steps from leaving the wait for the line
        // to the first wait of the quiet time after it.
        busy.markNextWait();
        go = true;
        QDeadlineTimer deadline(underValgrind() ? 60000 : 2000);
        while ((listed == Clock::time_point{} || !written) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const MainThreadBusy::Sample atStart = busy.atMarkedWait();
        const MainThreadBusy::Sample leftWaiting = busy.now();
        busy.markNextWait();
        // What the line left for later (layout, painting) is the line's.
        const MainThreadBusy::Sample quietEnd = busyUntilQuiet(busy, std::chrono::milliseconds(40));
        const MainThreadBusy::Sample atEnd = quietEnd - (busy.atMarkedWait() - leftWaiting);
        CALLGRIND_TOGGLE_COLLECT;
        writer.join();
        if (listed == Clock::time_point{}) {
            state.SkipWithError("line not listed within 2 s");
            break;
        }
        busyMicros.push_back(micros((atEnd - atStart).wall));
        cpuMicros.push_back(micros((atEnd - atStart).cpu));
        afterListedMicros.push_back(micros((atEnd - atListing).wall));
        cpuAfterListedMicros.push_back(micros((atEnd - atListing).cpu));
        const Clock::time_point sentLast{Clock::duration(lastByte)};
        const double us = std::max(0.0, std::chrono::duration<double, std::micro>(listed - sentLast).count());
        latencyMicros.push_back(us);
        returnedMicros.push_back(std::max(0.0, std::chrono::duration<double, std::micro>(returned - sentLast).count()));
        handlerMicros.push_back(std::chrono::duration<double, std::micro>(listed - listingHandlerStart).count());
        callsPerLine.push_back(calls);
        state.SetIterationTime(us / 1e6);
    }
    const double worstStall = busyLoop.stop();
    if (latencyMicros.empty()) return;
    state.counters["busy_loop_worst_stall_us"] = worstStall;
    report(state, latencyMicros, "");
    report(state, busyMicros, "busy_");
    report(state, cpuMicros, "cpu_");
    report(state, afterListedMicros, "after_listed_busy_");
    report(state, cpuAfterListedMicros, "after_listed_cpu_");
    report(state, handlerMicros, "handler_");
    report(state, returnedMicros, "returned_");
    std::sort(callsPerLine.begin(), callsPerLine.end());
    state.counters["calls_per_line_median"] = callsPerLine[callsPerLine.size() / 2];
}
BENCHMARK(LineToReceivedTimes)
    ->ArgNames({"device", "earlier_lines", "waiting"})
    ->Args({algeS4, 0, 0})
    ->Args({heuer502, 0, 0})
    ->Args({heuerCp520, 0, 0})
    ->Args({algeS4, 30000, 50})
    ->Args({heuer502, 30000, 50})
    ->Args({heuerCp520, 30000, 50})
    ->UseManualTime()
    ->Iterations(benchfigures::iterations(500))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
