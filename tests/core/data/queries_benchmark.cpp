// Every main query of the race day -- loading a participant, the start-number
// check, the class standings in their three views, the interim standings
// after run 1, the still-to-drive list, the overall ranking (the ladies'
// list is its rows filtered) and the fastest runs -- on a race day of 500
// participants / 10,000 drivers (scale 1), five and ten times that, in
// level-IV and level-7 tables. The statements are the program's own, taken
// from where the program runs them.
//
// Each query runs in rounds, three times a round on the same rows: through
// the query class on the dBase tables ("dbase"), and on native SQLite
// tables in a database file that syncs each write as the tables do and
// keeps all its pages in memory, once with the indexes on the keys alone
// ("keys": driver, club and start numbers) and once also with the indexes
// a native program would give the lists ("indexed": class, and the sort
// columns of the lists). Every side prepares its statement once and reuses
// it, and reads every column of every row with a typed read.
// "after_write" times the first query after a run was stored (the
// program's own run-2 statement, synced on every side), as the lists are
// refreshed after a store; "steady" times it with nothing written before.
//
// Reported: the median and 90th percentile of each side, and the ratios of
// the medians (dbase against indexed and against keys). The label names the
// goal: at most twice the indexed native reference, and at most 5 ms at
// scale 5.
//
// One command runs them all: scripts/benchmark.sh queries

#include "core/data/tables.h"
#include "core/lists/listqueries.h"
#include "core/runlogic/participantrow.h"
#include "core/runlogic/runstore.h"
#include "platform/dbase/database.h"
#include "tests/support/benchfigures.h"
#include "tests/support/callgrindtoggle.h"
#include "tests/support/dbflevel7.h"
#include "tests/support/racedayfill.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

struct MainQuery {
    const char* name;
    QString (*sql)();
    const char* parameter;  // "startnr", "kl_filter" or nullptr
};

QString fastestRun1Sql() { return lists::fastestRunSql(QStringLiteral("lauf_1")); }
QString fastestRun2Sql() { return lists::fastestRunSql(QStringLiteral("lauf_2")); }

const MainQuery mainQueries[] = {
    {"LoadParticipant", runlogic::loadParticipantSql, "startnr"},
    {"StartNumbers", lists::startNumbersSql, nullptr},
    {"StandingsTraining", sqlTraining, "kl_filter"},
    {"StandingsRun1", sqlLauf1, "kl_filter"},
    {"StandingsTotal", sqlGesamt, "kl_filter"},
    {"InterimAfterRun1", lists::interimSql, "kl_filter"},
    {"StillToDrive", lists::stillToDriveSql, "kl_filter"},
    {"OverallAndLadies", lists::rankingSql, nullptr},
    {"FastestRun1", fastestRun1Sql, nullptr},
    {"FastestRun2", fastestRun2Sql, nullptr},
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

QString nativeSql(const QString& sql) {
    static const QRegularExpression suffix("\\b(\\w+)\\.dbf\\b", QRegularExpression::CaseInsensitiveOption);
    return QString(sql).replace(suffix, "\\1");
}

// A native statement, prepared once and reset for each use.
class Statement {
  public:
    Statement(sqlite3* db, const QString& sql) : db_(db) {
        check(sqlite3_prepare_v2(db, nativeSql(sql).toUtf8().constData(), -1, &stmt_, nullptr), db, "prepare");
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    void bind(const char* name, double value) {
        const int index = sqlite3_bind_parameter_index(stmt_, (QByteArray(":") + name).constData());
        if (index == 0) throw std::runtime_error(std::string("no parameter ") + name);
        sqlite3_bind_double(stmt_, index, value);
    }
    bool step() {
        const int rc = sqlite3_step(stmt_);
        check(rc, db_, "step");
        return rc == SQLITE_ROW;
    }
    void run() {
        while (step()) {}
        sqlite3_reset(stmt_);
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The indexes of the native references.
const char* const keyIndexes =
    "create index fahrer_pnmr on fahrer(pnmr); create index clubs_nr on clubs(clubnummer);"
    "create index teilnehmer_pnmr on teilnehmer(pnmr); create index teilnehmer_startnr on teilnehmer(startnr);";
const char* const listIndexes =
    "create index teilnehmer_klasse on teilnehmer(klasse);"
    "create index teilnehmer_gesamt on teilnehmer(gesamt, zeitgleich);"
    "create index teilnehmer_traing on teilnehmer(traing); create index teilnehmer_lauf_1 on teilnehmer(lauf_1);"
    "create index teilnehmer_lauf_2 on teilnehmer(lauf_2);";

// A native copy of the race day: a database file that keeps its writes as
// durably as the tables do (synced before the write returns), and holds
// all its pages in its own cache.
class NativeDay {
  public:
    NativeDay(const QString& path, dbase::TDatabase& dbf, const QString& indexes) {
        check(sqlite3_open(QFile::encodeName(path).constData(), &db), db, "open");
        check(sqlite3_exec(db, "pragma journal_mode = wal; pragma synchronous = full; pragma cache_size = -262144;",
                           nullptr, nullptr, nullptr),
              db, "pragma");
        for (const char* table : {"teilnehmer", "fahrer", "clubs"}) copy(dbf, table);
        check(sqlite3_exec(db, (indexes + "analyze;").toUtf8().constData(), nullptr, nullptr, nullptr), db, "index");
    }
    ~NativeDay() { sqlite3_close(db); }
    NativeDay(const NativeDay&) = delete;
    NativeDay& operator=(const NativeDay&) = delete;
    sqlite3* db = nullptr;

  private:
    void copy(dbase::TDatabase& dbf, const QString& table) {
        const coredata::TableLayout* layout = nullptr;
        for (const coredata::TableLayout& t : coredata::eventTables())
            if (t.name == table) layout = &t;
        QStringList columns, marks;
        for (const dbase::FieldDef& f : layout->fields) {
            columns << f.name + (f.type == 'C' ? " TEXT" : f.decimals ? " REAL" : " INTEGER");
            marks << "?";
        }
        check(sqlite3_exec(db, QString("create table %1 (%2)").arg(table, columns.join(", ")).toUtf8(), nullptr,
                           nullptr, nullptr),
              db, "create");
        check(sqlite3_exec(db, "begin", nullptr, nullptr, nullptr), db, "begin");
        Statement insert(db, QString("insert into %1 values (%2)").arg(table, marks.join(", ")));
        dbase::TQuery q(dbf);
        q.SQL << "select * from " + table;
        q.Open();
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < int(layout->fields.size()); ++i) {
                const dbase::FieldDef& f = layout->fields[i];
                if (f.type == 'C')
                    sqlite3_bind_text(insert.get(), i + 1, q.FieldByName(f.name).AsString().toUtf8().constData(), -1,
                                      SQLITE_TRANSIENT);
                else
                    sqlite3_bind_double(insert.get(), i + 1, q.FieldByName(f.name).AsFloat());
            }
            insert.run();
        }
        check(sqlite3_exec(db, "commit", nullptr, nullptr, nullptr), db, "commit");
    }
};

// The race day in its three forms: dBase tables filled through the layer,
// and the two native copies.
class RaceDay {
  public:
    RaceDay(int scale, int level) : participants(racedayfill::sizeAt(scale).participants) {
        if (!QDir().mkpath(dir_.path())) throw std::runtime_error("no folder");
        coredata::createMissingTables(dir_.path());
        dbf.OpenFolder(dir_.path());
        // Most have both runs, every seventh is still to drive run 2.
        racedayfill::fill(dbf, scale, "i % 7 <> 0");
        if (level == 7) {
            dbf.Close();
            dbflevel7::rewriteFolderAsLevel7(dir_.path());
            dbf.OpenFolder(dir_.path());
        }
        keys = std::make_unique<NativeDay>(dir_.path() + "/keys.sqlite", dbf, keyIndexes);
        indexed = std::make_unique<NativeDay>(dir_.path() + "/indexed.sqlite", dbf, QString(keyIndexes) + listIndexes);
        // The steady runs start once the files' last change is older than
        // the time in which the layer compares a just-changed file byte by
        // byte, so that none of them measures that comparison by accident.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    const int participants;
    QTemporaryDir dir_;
    dbase::TDatabase dbf;
    std::unique_ptr<NativeDay> keys, indexed;
};

// One day per scale and level, kept for all benchmarks of it.
RaceDay& raceDay(int scale, int level) {
    static std::map<std::pair<int, int>, std::unique_ptr<RaceDay>> days;
    auto& day = days[{scale, level}];
    if (!day) day = std::make_unique<RaceDay>(scale, level);
    return *day;
}

int parameterValue(const MainQuery& q, const RaceDay& day, int round) {
    return QByteArray(q.parameter) == "kl_filter" ? round % 6 + 1 : round * 7 % day.participants + 1;
}

// The run 2 written before an after-write query: the participant's run 2
// is taken back first (not timed), then stored again with the program's
// statement, as storing a run writes it.
struct Run2 {
    int startnr;
    double zeit2, lauf1;
};
Run2 run2Of(const RaceDay& day, int round) {
    const int i = round * 13 % day.participants + 1;
    return {i, 41.0 + round % 5, 40 + (i * 37 % 1000) / 100.0};
}
const char* const takeBackRun2 =
    "update teilnehmer set zeit2 = 0, straf2 = 0, lauf_2 = 0, gesamt = 0, zeitgleich = 0 where startnr = :sustnum";

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The query on the dBase tables through the query class, its statement
// kept by the connection between rounds as the lists' are.
class DbaseSide {
  public:
    DbaseSide(RaceDay& day, const MainQuery& mq) : day_(day), mq_(mq), query_(day.dbf), store_(day.dbf) {
        // The result's columns by name, known beforehand as the lists know
        // theirs: the native statement of the same text names them.
        Statement probe(day.indexed->db, mq.sql());
        for (int c = 0; c < sqlite3_column_count(probe.get()); ++c) {
            names_ << QString::fromUtf8(sqlite3_column_name(probe.get(), c));
            text_.push_back(isText(names_.back()));
        }
        fields_.reserve(size_t(names_.size()));
    }

    void write(int round) {
        const Run2 run = run2Of(day_, round);
        dbase::setSql(store_, takeBackRun2);
        store_.ParamByName("sustnum").setAsInteger(run.startnr);
        dbase::execute(store_);
        runlogic::RunEntry entry;
        entry.time = entry.result = run.zeit2;
        if (runlogic::storeRun2(store_, run.startnr, entry) != 1) throw std::runtime_error("run 2 not stored");
    }

    double timedQuery(int round) {
        CALLGRIND_TOGGLE_COLLECT;
        const auto start = Clock::now();
        dbase::setSql(query_, mq_.sql());
        if (mq_.parameter) query_.ParamByName(mq_.parameter).setAsInteger(parameterValue(mq_, day_, round));
        query_.Open();
        // Fields are looked up by name once per statement, as the lists do.
        fields_.clear();
        for (qsizetype c = 0; c < names_.size(); ++c) fields_.emplace_back(query_.FieldByName(names_[c]), text_[c]);
        for (; !query_.Eof(); query_.Next())
            for (const auto& [field, text] : fields_) {
                if (text)
                    benchmark::DoNotOptimize(field.AsString());
                else
                    benchmark::DoNotOptimize(field.AsFloat());
            }
        // In the first round only: the result has exactly the columns looked up.
        const bool sameColumns = round > 1 || query_.FieldNames() == names_;
        query_.Close();
        const double ms = millisSince(start);
        CALLGRIND_TOGGLE_COLLECT;
        if (!sameColumns) throw std::runtime_error("the native statement names other columns");
        return ms;
    }

  private:
    RaceDay& day_;
    const MainQuery& mq_;
    dbase::TQuery query_, store_;
    QStringList names_;
    std::vector<bool> text_;
    std::vector<std::pair<dbase::TField, bool>> fields_;
};

// The same on a native copy, every statement prepared once.
class NativeSide {
  public:
    NativeSide(RaceDay& day, NativeDay& native, const MainQuery& mq)
        : day_(day),
          mq_(mq),
          query_(native.db, mq.sql()),
          takeBack_(native.db, takeBackRun2),
          store_(native.db, runlogic::storeRun2Sql()) {
        for (int c = 0; c < sqlite3_column_count(query_.get()); ++c)
            text_.push_back(isText(QString::fromUtf8(sqlite3_column_name(query_.get(), c))));
    }

    void write(int round) {
        const Run2 run = run2Of(day_, round);
        takeBack_.bind("sustnum", run.startnr);
        takeBack_.run();
        store_.bind("sustnum", run.startnr);
        store_.bind("uzeit2", run.zeit2);
        store_.bind("ustraf2", 0);
        store_.bind("ulauf2", run.zeit2);
        store_.bind("ugesamt", run.lauf1 + run.zeit2);
        store_.bind("fslauf", runlogic::betterRun(run.lauf1, run.zeit2));
        store_.run();
    }

    double timedQuery(int round) {
        const auto start = Clock::now();
        if (mq_.parameter) query_.bind(mq_.parameter, parameterValue(mq_, day_, round));
        while (query_.step())
            for (int c = 0; c < int(text_.size()); ++c) {
                if (text_[size_t(c)])
                    benchmark::DoNotOptimize(sqlite3_column_text(query_.get(), c));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(query_.get(), c));
            }
        sqlite3_reset(query_.get());
        return millisSince(start);
    }

  private:
    RaceDay& day_;
    const MainQuery& mq_;
    Statement query_, takeBack_, store_;
    std::vector<bool> text_;
};

double median(const std::vector<double>& millis) { return benchfigures::percentile(millis, 0.5); }

void runQuery(benchmark::State& state, const MainQuery& mq, bool afterWrite) {
    const int scale = int(state.range(0));
    RaceDay& day = raceDay(scale, int(state.range(1)));
    DbaseSide dbaseSide(day, mq);
    NativeSide keysSide(day, *day.keys, mq);
    NativeSide indexedSide(day, *day.indexed, mq);
    std::vector<double> dbase, keys, indexed;
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The sides take turns in the lead, so that none always meets the
        // caches the one before left.
        for (int turn = 0; turn < 3; ++turn) {
            switch ((round + turn) % 3) {
                case 0:
                    if (afterWrite) dbaseSide.write(round);
                    dbase.push_back(dbaseSide.timedQuery(round));
                    break;
                case 1:
                    if (afterWrite) keysSide.write(round);
                    keys.push_back(keysSide.timedQuery(round));
                    break;
                default:
                    if (afterWrite) indexedSide.write(round);
                    indexed.push_back(indexedSide.timedQuery(round));
                    break;
            }
        }
        state.SetIterationTime(dbase.back() / 1000);
    }
    state.counters["dbase_median_ms"] = median(dbase);
    state.counters["dbase_p90_ms"] = benchfigures::percentile(dbase, 0.9);
    state.counters["indexed_median_ms"] = median(indexed);
    state.counters["keys_median_ms"] = median(keys);
    state.counters["x_indexed"] = median(dbase) / median(indexed);
    state.counters["x_keys"] = median(dbase) / median(keys);
    state.SetLabel(scale == 5 ? "goal: x_indexed <= 2, dbase_median_ms <= 5" : "goal: x_indexed <= 2");
}

const int registered = [] {
    for (const MainQuery& q : mainQueries)
        for (bool afterWrite : {false, true})
            benchmark::RegisterBenchmark((std::string(q.name) + (afterWrite ? "/after_write" : "/steady")).c_str(),
                                         [&q, afterWrite](benchmark::State& s) { runQuery(s, q, afterWrite); })
                ->ArgNames({"scale", "level"})
                ->ArgsProduct({{1, 5, 10}, {4, 7}})
                ->UseManualTime()
                ->Iterations(benchfigures::iterations(200))
                ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace

BENCHMARK_MAIN();
