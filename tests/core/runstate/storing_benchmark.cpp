// Storing one run as Enter in the penalty field does it -- the statements,
// then every list the store refreshes (the participant, the class
// standings, the still-to-drive list, the overall and ladies' rankings) --
// on a race day of 500 participants in six classes and 10,000 drivers
// (scale 1) and five times that (scale 5). Every store follows the one
// before at once, as when the operator works through a queue of times.
// Beside the time per store, the share of it spent inside SQLite (the
// statements and the dBase tables under them) is reported.

#include "core/mainwindow/mainwindow.h"
#include "platform/dbase/database.h"
#include "tests/core/support/mainfixture.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

int participants = 500;
int drivers = 10000;
int clubs = 200;

void setScale(int scale) {
    participants = 500 * scale;
    drivers = 10000 * scale;
    clubs = 200 * scale;
}

void exec(dbase::TDatabase& db, const QString& sql) {
    dbase::TQuery q(db);
    q.SQL << sql;
    q.ExecSQL();
}

// Every participant has trained and driven run 1; the odd start numbers
// have their run 2 too, the even ones are still to drive it.
void fillRaceDay(dbase::TDatabase& db) {
    const QString numbers = "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ";
    exec(db, numbers.arg(clubs) +
                 "insert into clubs (clubnummer, clubname, region) select i, 'Motorsportclub Nr. ' || i, i % 9 from n");
    exec(db, numbers.arg(drivers) +
                 "insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, nat, plz, ort, club, lizenz, region) "
                 "select i, i % " + QString::number(clubs) + " + 1, substr('mw', i % 2 + 1, 1), 'Müller' || i, 'Jörg', '-', 'D', '12345', "
                 "'Köln', 'Motorsportclub', '-', 0 from n");
    exec(db, numbers.arg(participants) +
                 "insert into teilnehmer (pnmr, startnr, klasse, mannum, training, straftr, traing, zeit1, straf1, "
                 "lauf_1, zeit2, straf2, lauf_2, gesamt, geszeit, zeitgleich) "
                 "select 1 + (i - 1) * 20, i, (i - 1) % 6 + 1, 0, 50, 0, 50, l1, 0, l1, l2, 0, l2, "
                 "case when l2 > 0 then l1 + l2 else 0 end, 0, case when l2 > 0 then min(l1, l2) else 0 end "
                 "from (select i, 40 + (i * 37 % 1000) / 100.0 as l1, "
                 "case when i % 2 = 1 then 41 + (i * 53 % 1000) / 100.0 else 0 end as l2 from n)");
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
    setScale(int(state.range(0)));
    mainfixture::MainWindow window({}, fillRaceDay);
    TForm1& form = window.form();
    SqlClock sql;
    sqlite3_trace_v2(form.Database1->handle(), SQLITE_TRACE_PROFILE, &SqlClock::onStatement, &sql);
    qint64 storeNanoseconds = 0;
    std::vector<double> millis;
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
        int key = Qt::Key_Return;
        form.Edit4KeyDown(key, Qt::NoModifier);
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
}
BENCHMARK(BM_StoreRun2AndRefreshLists)->ArgName("scale")->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
