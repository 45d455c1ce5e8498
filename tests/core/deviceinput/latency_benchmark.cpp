// Time from the last byte of a timing device's line on the wire to its time
// in the received-times list ListBox5, through the whole main window: the
// serial port's event thread, the delivery to the main thread, the line
// decoding and the device logs. Lines are sent at 9600 baud while the main
// thread waits in its event loop, as in the running program. Beside the
// worst line, a busy loop on a thread of its own reports the longest time
// it was kept from running in the same minutes: the machine's share of a
// worst case.
#include "core/data/mainstate.h"
#include "core/devicelines/devicestate.h"
#include "core/forms/forms.h"
#include "core/eventlogviewer/eventlogviewer.h"
#include "core/mainwindow/mainwindow.h"
#include "core/serial/serialport.h"
#include "tests/core/deviceinput/devicesimulator.h"
#include "tests/core/support/mainfixture.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

enum Device { algeS4, heuerCp520 };

// Spins reading the clock until stopped; the longest gap between two reads
// is the longest stall the machine gave a runnable thread.
class BusyLoop {
  public:
    BusyLoop()
        : thread_([this] {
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
    pub_uhrtyp = device == algeS4 ? QStringLiteral("ALGE_S4") : QStringLiteral("-");
    form.TAGHEUERCP5201->setChecked(device == heuerCp520);
}

// range(0): the device; range(1): device lines the day has already logged
// in the event-log viewer before the measured ones (late in a long day).
void LineToReceivedTimes(benchmark::State& state) {
    const auto device = static_cast<Device>(state.range(0));
    const QByteArray line = device == algeS4 ? QByteArray("0001 SZ     01:23.45   000012\r")
                                             : QByteArray("T0001 001 00 000    1:23.45\r\n");
    mainfixture::MainWindow window({});
    TForm1& form = window.form();
    for (QTimer* t : {form.Timer2, form.Timer3, form.Timer4}) t->stop();
    chooseDevice(form, device);
    for (int i = 0; i < state.range(1); ++i)
        Form33->addDeviceLine(QStringLiteral("12.12.2026 10:%1 T%2 001 00 000    1:23.45").arg(i % 60).arg(i));
    devicelines::resetReceiveBuffer();
    DeviceSimulator simulator(*form.ComPort1, serialport::br9600);

    Clock::time_point listed;
    QObject::connect(form.ListBox5->model(), &QAbstractItemModel::rowsInserted, &form, [&] { listed = Clock::now(); });
    // The share of the handler itself in the call that completes the line.
    Clock::time_point handlerStart;
    form.ComPort1->OnRxChar = [&](QObject* sender, int count) {
        handlerStart = Clock::now();
        form.ComPort1RxChar(sender, count);
    };
    std::vector<double> micros;
    std::vector<double> handlerMicros;
    BusyLoop busyLoop;
    for (auto _ : state) {
        form.ListBox5->clear();  // the operator has assigned the time before
        listed = {};
        std::atomic<Clock::rep> lastByte{0};
        std::thread writer([&] {
            simulator.pty().writePaced(line.left(line.indexOf('\r')), simulator.characterTime());
            std::this_thread::sleep_for(simulator.characterTime());
            lastByte = Clock::now().time_since_epoch().count();
            simulator.pty().write(line.mid(line.indexOf('\r')));
        });
        QDeadlineTimer deadline(2000);
        while (listed == Clock::time_point{} && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        writer.join();
        if (listed == Clock::time_point{}) {
            state.SkipWithError("line not listed within 2 s");
            break;
        }
        QCoreApplication::processEvents();
        const double us = std::max(
            0.0,
            std::chrono::duration<double, std::micro>(listed - Clock::time_point(Clock::duration(lastByte))).count());
        micros.push_back(us);
        handlerMicros.push_back(std::chrono::duration<double, std::micro>(listed - handlerStart).count());
        state.SetIterationTime(us / 1e6);
    }
    const double worstStall = busyLoop.stop();
    if (micros.empty()) return;
    state.counters["busy_loop_worst_stall_us"] = worstStall;
    const auto report = [&](std::vector<double>& values, const std::string& name) {
        std::sort(values.begin(), values.end());
        state.counters[name + "median_us"] = values[values.size() / 2];
        state.counters[name + "p99_us"] = values[values.size() * 99 / 100];
        state.counters[name + "worst_us"] = values.back();
    };
    report(micros, "");
    report(handlerMicros, "handler_");
}
BENCHMARK(LineToReceivedTimes)
    ->Args({algeS4, 0})
    ->Args({heuerCp520, 0})
    ->Args({algeS4, 30000})
    ->Args({heuerCp520, 30000})
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
