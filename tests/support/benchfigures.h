#pragma once
// The figures a benchmark reports of its single runs: median and upper
// percentiles as counters, and the goal they are held against as the label
// printed beside them.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <algorithm>
#include <string>
#include <vector>

namespace benchfigures {

// The runs of a benchmark: QB_BENCH_ITERATIONS, when set, in place of the
// usual count (fewer under valgrind, more on a quiet machine).
inline int iterations(int usual) {
    bool ok = false;
    const int wanted = qEnvironmentVariableIntValue("QB_BENCH_ITERATIONS", &ok);
    return ok && wanted > 0 ? wanted : usual;
}

// The value that the given share (0..1) of the samples stays below: the
// sample at that rank of the sorted runs.
inline double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = size_t(share * double(samples.size()));
    return samples[std::min(rank, samples.size() - 1)];
}

// Counters <prefix>median_ms, <prefix>p90_ms and <prefix>p99_ms.
inline void reportMillis(benchmark::State& state, const std::string& prefix, const std::vector<double>& millis) {
    if (millis.empty()) return;
    state.counters[prefix + "median_ms"] = percentile(millis, 0.5);
    state.counters[prefix + "p90_ms"] = percentile(millis, 0.9);
    state.counters[prefix + "p99_ms"] = percentile(millis, 0.99);
}

}  // namespace benchfigures
