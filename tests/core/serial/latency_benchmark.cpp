// How long a timing-device line takes from its last byte on the wire to the
// receive handler on the main thread: a 30-character line at 9600 baud
// written to a pseudo-terminal one character time apart while the main
// thread waits in its event loop, as in the running program. The port
// reports a line's characters together once its carriage return (the
// event character) arrives, so a line takes one call (more only when the
// line pauses on the wire).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/serial/serialport.h"
#include "tests/platform/comm/ptypair.h"
#include "tests/support/testenv.h"

namespace {

using Clock = std::chrono::steady_clock;

void LineToHandler(benchmark::State& state) {
    testenv::IsolatedHome home;
    testpty::PtyPair pty;
    pty.mapPort("COM2");
    serialport::TSerialPort port;
    port.SetPort("COM2");
    port.SetEventChar('\r');  // as the main window's port: a line is reported at its end
    std::string buffer;
    Clock::time_point lineComplete;
    int calls = 0;
    port.OnRxChar = [&](QObject*, int count) {
        ++calls;
        std::string part;
        port.ReadStr(part, count);
        buffer += part;
        if (buffer.find('\r') != std::string::npos) lineComplete = Clock::now();
    };
    port.Open();
    const QByteArray line = "0001 SZ     01:23.45   000012\r";  // 30 characters
    const std::chrono::microseconds characterTime = testpty::characterTime(9600);
    std::vector<double> micros;
    std::vector<double> callsPerLine;
    for (auto _ : state) {
        buffer.clear();
        lineComplete = {};
        calls = 0;
        std::atomic<Clock::rep> lastByte{0};
        std::thread writer([&] {
            pty.writePaced(line.chopped(1), characterTime);
            std::this_thread::sleep_for(characterTime);
            lastByte = Clock::now().time_since_epoch().count();
            pty.write(line.right(1));
        });
        QDeadlineTimer deadline(2000);
        while (lineComplete == Clock::time_point{} && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        writer.join();
        if (lineComplete == Clock::time_point{}) {
            state.SkipWithError("line not handled within 2 s");
            break;
        }
        const double us =
            std::chrono::duration<double, std::micro>(lineComplete - Clock::time_point(Clock::duration(lastByte)))
                .count();
        micros.push_back(std::max(us, 0.0));
        callsPerLine.push_back(calls);
        state.SetIterationTime(us / 1e6);
    }
    port.Close();
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    std::sort(callsPerLine.begin(), callsPerLine.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
    state.counters["calls_per_line_median"] = callsPerLine[callsPerLine.size() / 2];
    state.counters["calls_per_line_fewest"] = callsPerLine.front();
}
BENCHMARK(LineToHandler)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
