// Every main query of the race day -- loading a participant, the class
// standings in their three views, the still-to-drive list, the overall
// ranking (the ladies' list is its rows filtered) and the fastest run -- on a
// race day of 500 participants / 10,000 drivers (scale 1) and five times that
// (scale 5), in level-IV and level-7 tables, through the query class on the dBase tables and side by side on
// the same rows in indexed native SQLite tables (a database file that syncs
// each write, as the tables do), each read with typed column reads.
// "after_write" times the first query after a run was stored (an UPDATE of
// one participant, synced on both sides), as the lists are refreshed after
// a store.
// Each reports the median and the 99th percentile of its single runs.
//
// The statements are the program's own, as the statement table of the core
// tests pins them.

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/support/dbflevel7.h"
#include "tests/support/racedayfill.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

struct MainQuery {
    const char* name;
    const char* sql;
    const char* parameter;  // "startnr", "kl_filter" or nullptr
};

const MainQuery mainQueries[] = {
    {"LoadParticipant",
     "select t.pnmr, t.startnr, t.traing, t.lauf_1, t.lauf_2, t.training, t.zeit1, t.zeit2, t.straftr, t.straf1, "
     "t.straf2, t.gesamt, t.geszeit, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, c.clubnummer from "
     "teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON clubnummer = f.clnr "
     "where t.startnr = :startnr",
     "startnr"},
    {"StandingsTraining",
     "select t.pnmr, t.startnr,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from "
     "teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  where t.traing > 0 and klasse = :kl_filter "
     "order by t.traing",
     "kl_filter"},
    {"StandingsRun1",
     "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, "
     "t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = "
     "t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1",
     "kl_filter"},
    {"StandingsTotal",
     "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.zeitgleich, t.klasse, "
     "t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON "
     "f.pnmr = t.pnmr where gesamt > 0 and klasse = :kl_filter order by t.gesamt, t.zeitgleich",
     "kl_filter"},
    {"StillToDrive",
     "select t.pnmr, t.startnr, t.lauf_1, t.gesamt, t.klasse, t.traing,  f.pnmr,f.name, f.vorname, c.clubname, "
     "c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON "
     "clubnummer = f.clnr  where t.gesamt = 0 and klasse = :kl_filter order by t.startnr",
     "kl_filter"},
    {"OverallAndLadies",
     "select t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse, f.sex, f.name, f.vorname, c.clubname "
     "from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = "
     "f.clnr  where t.gesamt > 0 order by t.gesamt, t.zeitgleich",
     nullptr},
    {"FastestRun",
     "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, "
     "f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_1 > 0 order by "
     "t.lauf_1 limit 1",
     nullptr},
};

// Text columns of the results; every other column is read as a number.
bool isText(const QString& column) {
    static const QStringList text = {"name", "vorname", "clubname", "sex"};
    return text.contains(column, Qt::CaseInsensitive);
}

void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

struct Statement {
    Statement(sqlite3* db, const QString& sql) : db_(db) {
        check(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr), db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool step() {
        const int rc = sqlite3_step(stmt);
        check(rc, db_, "step");
        return rc == SQLITE_ROW;
    }
    sqlite3* db_;
    sqlite3_stmt* stmt = nullptr;
};

// The race day in both forms: dBase tables filled through the layer, and a
// native copy with the indexes a database designer would give it.
class RaceDay {
  public:
    RaceDay(int scale, int level) : participants(racedayfill::sizeAt(scale).participants), scale_(scale) {
        if (!QDir().mkpath(dir_.path())) throw std::runtime_error("no folder");
        coredata::createMissingTables(dir_.path());
        dbf.OpenFolder(dir_.path());
        fill();
        if (level == 7) {
            dbf.Close();
            dbflevel7::rewriteFolderAsLevel7(dir_.path());
            dbf.OpenFolder(dir_.path());
        }
        // The steady runs start once the files' last change is older than
        // the time in which the layer compares a just-changed file byte by
        // byte, so that none of them measures that comparison by accident.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The native copy is a file that keeps its writes as durably as the
        // tables do (synced before the write returns), and holds all its
        // pages in its own cache: "after_write" then compares both sides
        // right after a synced write, "steady" compares reads from memory.
        check(sqlite3_open(QFile::encodeName(dir_.path() + "/native.sqlite").constData(), &native), native, "open");
        check(sqlite3_exec(native, "pragma journal_mode = wal; pragma synchronous = full; pragma cache_size = -262144;",
                           nullptr, nullptr, nullptr),
              native, "pragma");
        for (const char* table : {"teilnehmer", "fahrer", "clubs"}) copyToNative(table);
        check(sqlite3_exec(native,
                           "create index fahrer_pnmr on fahrer(pnmr); create index clubs_nr on clubs(clubnummer);"
                           "create index teilnehmer_pnmr on teilnehmer(pnmr);"
                           "create index teilnehmer_startnr on teilnehmer(startnr); analyze;",
                           nullptr, nullptr, nullptr),
              native, "index");
    }
    ~RaceDay() { sqlite3_close(native); }

    const int participants;
    const int scale_;
    QTemporaryDir dir_;
    dbase::TDatabase dbf;
    sqlite3* native = nullptr;

  private:
    // Participants are spread over the driver numbers and the six classes;
    // most have both runs, every seventh is still to drive.
    void fill() { racedayfill::fill(dbf, scale_, "i % 7 <> 0"); }
    void copyToNative(const QString& table) {
        const coredata::TableLayout* layout = nullptr;
        for (const coredata::TableLayout& t : coredata::eventTables())
            if (t.name == table) layout = &t;
        QStringList columns, marks;
        for (const dbase::FieldDef& f : layout->fields) {
            columns << f.name + (f.type == 'C' ? " TEXT" : f.decimals ? " REAL" : " INTEGER");
            marks << "?";
        }
        check(sqlite3_exec(native, QString("create table %1 (%2)").arg(table, columns.join(", ")).toUtf8(), nullptr,
                           nullptr, nullptr),
              native, "create");
        check(sqlite3_exec(native, "begin", nullptr, nullptr, nullptr), native, "begin");
        Statement insert(native, QString("insert into %1 values (%2)").arg(table, marks.join(", ")));
        dbase::TQuery q(dbf);
        q.SQL << "select * from " + table;
        q.Open();
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < int(layout->fields.size()); ++i) {
                const dbase::FieldDef& f = layout->fields[i];
                if (f.type == 'C')
                    sqlite3_bind_text(insert.stmt, i + 1, q.FieldByName(f.name).AsString().toUtf8().constData(), -1,
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_double(insert.stmt, i + 1, q.FieldByName(f.name).AsFloat());
            }
            insert.step();
            sqlite3_reset(insert.stmt);
        }
        check(sqlite3_exec(native, "commit", nullptr, nullptr, nullptr), native, "commit");
    }
};

// One day per scale and level, kept for all benchmarks of it; the native
// copy is the same for both levels.
RaceDay& raceDay(int scale, int level) {
    static std::map<std::pair<int, int>, std::unique_ptr<RaceDay>> days;
    auto& day = days[{scale, level}];
    if (!day) day = std::make_unique<RaceDay>(scale, level);
    return *day;
}

QString nativeSql(const QString& sql) {
    static const QRegularExpression suffix("\\b(\\w+)\\.dbf\\b", QRegularExpression::CaseInsensitiveOption);
    return QString(sql).replace(suffix, "\\1");
}

int parameterValue(const MainQuery& q, const RaceDay& day, int round) {
    return QByteArray(q.parameter) == "kl_filter" ? round % 6 + 1 : round * 7 % day.participants + 1;
}

// A run stored for one participant, as F4exit writes it.
const char* const storeSql = "update teilnehmer set straf2 = :v where startnr = :s";

using Clock = std::chrono::steady_clock;

void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_ms"] = micros[micros.size() / 2] / 1000;
    state.counters["p99_ms"] = micros[micros.size() * 99 / 100] / 1000;
}

void onDbaseTables(benchmark::State& state, const MainQuery& mq, bool afterWrite) {
    RaceDay& day = raceDay(int(state.range(0)), int(state.range(1)));
    dbase::TQuery query(day.dbf);
    dbase::TQuery store(day.dbf);
    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        ++round;
        if (afterWrite) {
            dbase::setSql(store, storeSql);
            store.ParamByName("v").setAsInteger(round % 3);
            store.ParamByName("s").setAsInteger(round * 13 % day.participants + 1);
            store.ExecSQL();
        }
        const auto start = Clock::now();
        dbase::setSql(query, mq.sql);
        if (mq.parameter) query.ParamByName(mq.parameter).setAsInteger(parameterValue(mq, day, round));
        query.Open();
        // Fields are looked up once per statement, as the lists do.
        std::vector<std::pair<dbase::TField, bool>> fields;
        for (const QString& f : query.FieldNames()) fields.emplace_back(query.FieldByName(f), isText(f));
        for (; !query.Eof(); query.Next())
            for (const auto& [field, text] : fields) {
                if (text)
                    benchmark::DoNotOptimize(field.AsString());
                else
                    benchmark::DoNotOptimize(field.AsFloat());
            }
        query.Close();
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    reportPercentiles(state, micros);
}

void onNativeTables(benchmark::State& state, const MainQuery& mq, bool afterWrite) {
    RaceDay& day = raceDay(int(state.range(0)), int(state.range(1)));
    const QString sql = nativeSql(mq.sql);
    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        ++round;
        if (afterWrite) {
            Statement store(day.native, storeSql);
            sqlite3_bind_int(store.stmt, 1, round % 3);
            sqlite3_bind_int(store.stmt, 2, round * 13 % day.participants + 1);
            store.step();
        }
        const auto start = Clock::now();
        Statement s(day.native, sql);
        if (mq.parameter)
            sqlite3_bind_int(s.stmt, sqlite3_bind_parameter_index(s.stmt, (QByteArray(":") + mq.parameter).constData()),
                             parameterValue(mq, day, round));
        std::vector<bool> text;
        for (int c = 0; c < sqlite3_column_count(s.stmt); ++c)
            text.push_back(isText(QString::fromUtf8(sqlite3_column_name(s.stmt, c))));
        while (s.step())
            for (int c = 0; c < int(text.size()); ++c) {
                if (text[size_t(c)])
                    benchmark::DoNotOptimize(sqlite3_column_text(s.stmt, c));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(s.stmt, c));
            }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        micros.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    reportPercentiles(state, micros);
}

const int registered = [] {
    for (const MainQuery& q : mainQueries)
        for (bool afterWrite : {false, true}) {
            const std::string suffix = afterWrite ? "/after_write" : "/steady";
            benchmark::RegisterBenchmark((std::string(q.name) + suffix + "/dbase").c_str(),
                                         [&q, afterWrite](benchmark::State& s) { onDbaseTables(s, q, afterWrite); })
                ->ArgNames({"scale", "level"})
                ->ArgsProduct({{1, 5}, {4, 7}})
                ->UseManualTime()
                ->Iterations(200)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string(q.name) + suffix + "/native").c_str(),
                                         [&q, afterWrite](benchmark::State& s) { onNativeTables(s, q, afterWrite); })
                ->ArgNames({"scale", "level"})
                ->ArgsProduct({{1, 5}, {4, 7}})
                ->UseManualTime()
                ->Iterations(200)
                ->Unit(benchmark::kMillisecond);
        }
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
