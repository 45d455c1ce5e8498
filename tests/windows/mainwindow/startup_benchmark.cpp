// Start-up of the program inside one process, from creating the windows to
// the main window shown and painted, over an event folder holding the race
// day of the benchmarks (scale 1, 5 and 10: 10,000 / 50,000 / 100,000
// drivers, 500 / 2,500 / 5,000 participants) in level-IV and level-7
// tables. Beside the process start-up benchmark (which times the real
// binary) this one runs under callgrind: with --collect-atstart=no only the
// start-ups are counted.
//
// One command runs them all: scripts/benchmark.sh startup
#include "app/windows.h"
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/benchfigures.h"
#include "tests/support/callgrindtoggle.h"
#include "tests/support/racedayfill.h"
#include "tests/support/testenv.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

void fill(const QString& folder, int scale, int level) {
    dbase::TDatabase db;
    db.OpenFolder(folder);
    racedayfill::fillAtLevel(db, scale, "i % 2 = 1", level);
}

void BM_StartUpToMainWindowShown(benchmark::State& state) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/daten";
    QDir().mkpath(folder);
    coredata::createMissingTables(folder);
    fill(folder, int(state.range(0)), int(state.range(1)));
    dbase::writeAlias("quirl15", folder);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(home.home());
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scoped(dialogs);
    std::vector<double> millis;
    for (auto _ : state) {
        coredata::resetMainState();
        CALLGRIND_TOGGLE_COLLECT;
        QElapsedTimer clock;
        clock.start();
        auto windows = createWindows();
        Form1->Show();
        if (!QTest::qWaitForWindowExposed(Form1)) state.SkipWithError("main window not shown");
        QApplication::processEvents();
        millis.push_back(double(clock.nsecsElapsed()) / 1e6);
        CALLGRIND_TOGGLE_COLLECT;
        state.PauseTiming();
        windows.reset();
        state.ResumeTiming();
    }
    QDir::setCurrent(previous);
    benchfigures::reportMillis(state, "", millis);
    state.SetLabel(state.range(0) == 10 ? "goal (program binary, mapped): <= 300 ms" : "");
}
BENCHMARK(BM_StartUpToMainWindowShown)
    ->ArgNames({"scale", "level"})
    ->ArgsProduct({{1, 5, 10}, {4, 7}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchfigures::iterations(10));

}  // namespace
