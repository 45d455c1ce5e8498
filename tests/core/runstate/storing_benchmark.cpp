// Storing one run as Enter in the penalty field does it -- the statements,
// then every list the store refreshes (the participant, the class
// standings, the still-to-drive list, the overall and ladies' rankings) --
// on a race day of 500 participants in six classes and 10,000 drivers
// (scale 1) and five times that (scale 5), in level-IV and level-7 tables.
// Every store follows the one
// before at once, as when the operator works through a queue of times.
// Beside the time per store (median and 99th percentile), the main thread's
// own CPU time per store (median: the part the machine's other load does
// not stretch; waits for the disk are not in it) and the share spent inside
// SQLite (the statements and the dBase tables under them) are reported.

#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"
#include "tests/core/support/mainfixture.h"
#include "tests/support/dbflevel7.h"
#include "tests/support/racedayfill.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

int scale = 1;
int level = 4;

// Every participant has trained and driven run 1; the odd start numbers
// have their run 2 too, the even ones are still to drive it.
void fillRaceDay(dbase::TDatabase& db) {
    racedayfill::fill(db, scale, "i % 2 = 1");
    if (level == 7) dbflevel7::rewriteFolderAsLevel7(db.folder());
}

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

void BM_StoreRun2AndRefreshLists(benchmark::State& state) {
    scale = int(state.range(0));
    level = int(state.range(1));
    mainfixture::MainWindow window({}, fillRaceDay);
    TForm1& form = window.form();
    if (level == 7 && !isLevel7(window.folder().path() + "/teilnehmer.dbf")) state.SkipWithError("not a level-7 table");
    SqlClock sql;
    sqlite3_trace_v2(form.Database1->handle(), SQLITE_TRACE_PROFILE, &SqlClock::onStatement, &sql);
    qint64 storeNanoseconds = 0;
    std::vector<double> millis;
    std::vector<double> cpuMillis;  // the main thread's own CPU time: what the machine's other load does not add
    int startnr = 0;
    for (auto _ : state) {
        state.PauseTiming();
        startnr += 2;  // the next one still to drive run 2
        form.Edit1->setText(QString::number(startnr));
        form.ergebnII();
        form.Edit2->setText("0");
        form.Edit3->setText("45,67");
        form.Edit4->setText("0");
        const qint64 sqlBefore = sql.nanoseconds;
        sql.nanoseconds = 0;
        QElapsedTimer clock;
        state.ResumeTiming();

        clock.start();
        const qint64 cpuBefore = threadCpuNanoseconds();
        int key = Qt::Key_Return;
        form.Edit4KeyDown(key, Qt::NoModifier);
        cpuMillis.push_back(double(threadCpuNanoseconds() - cpuBefore) / 1e6);
        storeNanoseconds += clock.nsecsElapsed();
        millis.push_back(double(clock.nsecsElapsed()) / 1e6);

        state.PauseTiming();
        if (window.folder().value(startnr, "lauf_2") == 0) state.SkipWithError("run 2 was not stored");
        sql.nanoseconds += sqlBefore;
        state.ResumeTiming();
    }
    sqlite3_trace_v2(form.Database1->handle(), 0, nullptr, nullptr);
    state.counters["sql_ms"] = benchmark::Counter(double(sql.nanoseconds) / 1e6, benchmark::Counter::kAvgIterations);
    state.counters["sql_share_%"] = storeNanoseconds ? 100.0 * double(sql.nanoseconds) / double(storeNanoseconds) : 0;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    std::sort(cpuMillis.begin(), cpuMillis.end());
    state.counters["cpu_median_ms"] = cpuMillis[cpuMillis.size() / 2];
}
BENCHMARK(BM_StoreRun2AndRefreshLists)
    ->ArgNames({"scale", "level"})
    ->ArgsProduct({{1, 5}, {4, 7}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
