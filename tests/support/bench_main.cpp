#include <benchmark/benchmark.h>
#include <QApplication>

// The benchmarks drive the program's windows and its event loop, so they run
// with a QApplication on the offscreen platform unless another is chosen.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
