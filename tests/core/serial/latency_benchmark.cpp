// How long a timing-device line takes from its last byte on the wire to the
// receive handler: a 30-character line at 9600 baud written to a
// pseudo-terminal at line pace.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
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
    std::string buffer;
    Clock::time_point lineComplete;
    port.OnRxChar = [&](QObject*, int count) {
        std::string part;
        port.ReadStr(part, count);
        buffer += part;
        if (buffer.find('\r') != std::string::npos) lineComplete = Clock::now();
    };
    port.Open();
    const QByteArray line = "0001 SZ     01:23.45   000012\r";  // 30 characters
    std::vector<double> micros;
    for (auto _ : state) {
        buffer.clear();
        lineComplete = {};
        std::thread writer([&] { pty.writePaced(line, testpty::characterTime(9600)); });
        writer.join();
        const auto lastByte = Clock::now();
        QDeadlineTimer deadline(2000);
        while (lineComplete == Clock::time_point{} && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double us = std::chrono::duration<double, std::micro>(lineComplete - lastByte).count();
        micros.push_back(std::max(us, 0.0));
        state.SetIterationTime(us / 1e6);
    }
    port.Close();
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(LineToHandler)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace
