// The three-table left join of the class lists over 500 participants and
// 10,000 drivers (the real benchmark lives elsewhere; this one guards the
// read cache and the hash lookups).

#include "dbasetestutil.h"

#include <benchmark/benchmark.h>

namespace {

void fill(dbase::TDatabase& db, const QString& table, const QString& columns, int rows,
          const std::function<QString(int)>& values) {
    for (int i = 1; i <= rows; ++i)
        dbtest::exec(db, QString("insert into %1 (%2) values (%3)").arg(table, columns, values(i)));
}

// Built once: the benchmark function runs several times to size its loop.
dbtest::Folder& eventFolder() {
    static dbtest::Folder folder;
    static bool filled = false;
    if (filled) return folder;
    dbase::createTable(folder.path("teilnehmer.dbf"), {{"PNMR", 'N', 6, 0},
                                                       {"STARTNR", 'N', 4, 0},
                                                       {"KLASSE", 'N', 1, 0},
                                                       {"GESAMT", 'N', 8, 2},
                                                       {"ZEITGLEICH", 'N', 8, 2}});
    dbase::createTable(
        folder.path("fahrer.dbf"),
        {{"PNMR", 'N', 6, 0}, {"CLNR", 'N', 4, 0}, {"NAME", 'C', 30, 0}, {"VORNAME", 'C', 30, 0}, {"ORT", 'C', 30, 0}});
    dbase::createTable(folder.path("clubs.dbf"), {{"CLUBNUMMER", 'N', 4, 0}, {"CLUBNAME", 'C', 40, 0}});
    auto& db = folder.db();
    fill(db, "clubs", "clubnummer, clubname", 200, [](int i) { return QString("%1, 'Club %1'").arg(i); });
    fill(db, "fahrer", "pnmr, clnr, name, vorname, ort", 10000,
         [](int i) { return QString("%1, %2, 'Name %1', 'Vorname', 'Ort'").arg(i).arg(i % 200 + 1); });
    fill(db, "teilnehmer", "pnmr, startnr, klasse, gesamt, zeitgleich", 500, [](int i) {
        return QString("%1, %2, %3, %4, 30").arg(i * 17 % 10000 + 1).arg(i).arg(i % 6 + 1).arg(60 + i % 40);
    });
    sleep(4);  // past the window in which the files' times cannot be trusted
    filled = true;
    return folder;
}

void leftJoin(benchmark::State& state) {
    auto& db = eventFolder().db();
    for (auto _ : state) {
        dbase::TQuery q(db);
        q.SQL
            << "select t.pnmr, t.startnr, t.gesamt, f.pnmr, f.name, f.vorname, c.clubname from teilnehmer.dbf t "
               "LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON clubnummer = f.clnr order by t.gesamt, t.zeitgleich";
        q.Open();
        benchmark::DoNotOptimize(q.RecordCount());
    }
}
BENCHMARK(leftJoin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
