// Storing one run as Enter in the penalty field does it -- the statements,
// then every list the store refreshes (the participant, the class
// standings, the still-to-drive list, the overall and ladies' rankings) --
// on a race day of 500 participants in six classes and 10,000 drivers
// (scale 1), five and ten times that (2,000 clubs at scale 10), in level-IV
// and level-7 tables, through the shown main window driven by keys.
//
// Two paces: back to back (pace 0: the next store follows at once, caches
// warm, as when the operator works through a queue of times) and the
// operator's pace at the track (pace 1000: a second passes between loading
// the participant and Enter, with the event loop running its timers
// meanwhile).
//
// Reported per store, each as median, 90th and 99th percentile: the time of
// the Enter key until its handler returns (store_), until the window has
// painted the lists again (painted_, what the goal holds), and the main
// thread's own CPU time of the store (cpu_: the part the machine's other
// load does not stretch; waits for the disk are not in it); beside them the
// share spent inside SQLite (the statements and the dBase tables under
// them). The label names the goal.
//
// One command runs them all: scripts/benchmark.sh storing. Under
// valgrind --tool=callgrind --collect-atstart=no only the stores are
// counted (QB_BENCH_ITERATIONS sets fewer of them).

#include "platform/dbase/database.h"
#include "tests/support/benchfigures.h"
#include "tests/support/callgrindtoggle.h"
#include "tests/support/mainfixture.h"
#include "tests/support/racedayfill.h"
#include "tests/windows/mainwindow/keyboard.h"
#include "windows/mainwindow/mainwindow.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <ctime>
#include <string>
#include <vector>

namespace {

int scale = 1;
int level = 4;

// Every participant has trained and driven run 1; the odd start numbers
// have their run 2 too, the even ones are still to drive it.
void fillRaceDay(dbase::TDatabase& db) { racedayfill::fillAtLevel(db, scale, "i % 2 = 1", level); }

bool isLevel7(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && (quint8(f.read(1).at(0)) & 0x07) == 4;
}

qint64 threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Time spent inside SQLite, from its own profile of every statement.
struct SqlClock {
    qint64 nanoseconds = 0;
    static int onStatement(unsigned, void* self, void*, void* elapsed) {
        static_cast<SqlClock*>(self)->nanoseconds += *static_cast<sqlite3_int64*>(elapsed);
        return 0;
    }
};

std::string goal(int paceMs) {
    if (paceMs == 0) return "back to back: no goal of its own";
    if (scale >= 10) return "goal painted: median <= 16 ms";
    return "goal painted: median <= 8 ms, p90 <= 12 ms";
}

// The start number typed into "StartNr." and Enter: the participant is
// loaded and the entry goes on in the minutes field; then minutes, seconds
// and penalty as the operator types them, the focus left in the penalty
// field.
bool loadAndType(TForm1& form, int startnr) {
    ui::setFocus(form.Edit1);
    form.Edit1->setText(QString());
    keyboard::type(QString::number(startnr));
    keyboard::press(Qt::Key_Return);
    if (keyboard::focused() != form.Edit2) return false;
    keyboard::type("0");
    keyboard::type("45,67");
    keyboard::press(Qt::Key_Return);
    keyboard::type("0");
    return keyboard::focused() == form.Edit4;
}

double millisSince(qint64 nanoseconds) { return double(nanoseconds) / 1e6; }

void BM_StoreRun2AndRefreshLists(benchmark::State& state) {
    scale = int(state.range(0));
    level = int(state.range(1));
    const int paceMs = int(state.range(2));
    mainfixture::MainWindow window({}, fillRaceDay);
    TForm1& form = window.form();
    if (level == 7 && !isLevel7(window.folder().path() + "/teilnehmer.dbf")) state.SkipWithError("not a level-7 table");
    if (!window.showActive()) state.SkipWithError("main window not active");
    SqlClock sql;
    sqlite3_trace_v2(form.Database1->handle(), SQLITE_TRACE_PROFILE, &SqlClock::onStatement, &sql);
    qint64 storeNanoseconds = 0;
    qint64 sqlNanoseconds = 0;
    std::vector<double> store, painted, cpu;
    int startnr = 0;
    for (auto _ : state) {
        state.PauseTiming();
        startnr += 2;  // the next one still to drive run 2
        if (!loadAndType(form, startnr)) {
            state.SkipWithError("the entry did not reach the penalty field");
            break;
        }
        if (paceMs > 0)
            QTest::qWait(paceMs);
        else
            QApplication::processEvents();
        sql.nanoseconds = 0;
        QElapsedTimer clock;
        state.ResumeTiming();

        CALLGRIND_TOGGLE_COLLECT;
        clock.start();
        const qint64 cpuBefore = threadCpuNanoseconds();
        keyboard::press(Qt::Key_Return);
        const qint64 cpuNanoseconds = threadCpuNanoseconds() - cpuBefore;
        const qint64 handled = clock.nsecsElapsed();
        QApplication::processEvents();  // the lists are painted
        const qint64 shown = clock.nsecsElapsed();
        CALLGRIND_TOGGLE_COLLECT;

        state.PauseTiming();
        store.push_back(millisSince(handled));
        painted.push_back(millisSince(shown));
        cpu.push_back(millisSince(cpuNanoseconds));
        storeNanoseconds += handled;
        sqlNanoseconds += sql.nanoseconds;
        if (window.folder().value(startnr, "lauf_2") == 0) state.SkipWithError("run 2 was not stored");
        state.ResumeTiming();
    }
    sqlite3_trace_v2(form.Database1->handle(), 0, nullptr, nullptr);
    benchfigures::reportMillis(state, "store_", store);
    benchfigures::reportMillis(state, "painted_", painted);
    benchfigures::reportMillis(state, "cpu_", cpu);
    state.counters["sql_share_%"] = storeNanoseconds ? 100.0 * double(sqlNanoseconds) / double(storeNanoseconds) : 0;
    state.SetLabel(goal(paceMs));
}
BENCHMARK(BM_StoreRun2AndRefreshLists)
    ->ArgNames({"scale", "level", "pace_ms"})
    ->ArgsProduct({{1, 5, 10}, {4, 7}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchfigures::iterations(200));
BENCHMARK(BM_StoreRun2AndRefreshLists)
    ->ArgNames({"scale", "level", "pace_ms"})
    ->ArgsProduct({{1, 5, 10}, {4, 7}, {1000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchfigures::iterations(40));

}  // namespace
