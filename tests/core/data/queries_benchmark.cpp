// The two hottest queries of the race day -- loading a participant (a join of
// all participants with drivers and clubs, then a locate) and the class
// standings -- over 500 participants and 10,000 drivers, through the dBase
// tables and side by side on the same rows in indexed native SQLite tables.

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/support/testenv.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <memory>
#include <stdexcept>

namespace {

const QString loadParticipantSql =
    "select t.pnmr, t.startnr, t.traing, t.lauf_1, t.lauf_2, t.training, t.zeit1, t.zeit2, t.straftr, t.straf1, "
    "t.straf2, t.gesamt, t.geszeit, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, c.clubnummer from "
    "teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON clubnummer = f.clnr ";
const QString classStandingsSql =
    "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.zeitgleich, t.klasse, "
    "t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON "
    "f.pnmr = t.pnmr where gesamt > 0 and klasse = :kl_filter order by t.gesamt, t.zeitgleich";
const QStringList standingsFields = {"startnr", "name", "vorname", "zeit1", "straf1", "zeit2", "straf2", "gesamt"};
const QStringList loadFields = {"pnmr", "name", "vorname", "clubname", "klasse", "traing", "lauf_1", "lauf_2"};
constexpr int participants = 500;
constexpr int drivers = 10000;
constexpr int clubs = 200;

// Participants are spread over the driver numbers and the six classes; most
// have both runs, every seventh is still to drive.
const char* const fillScript = R"(
import dbf
def table(name, spec, rows):
    t = dbf.Table(folder + '/' + name + '.dbf', spec, dbf_type='db3', codepage='cp1252')
    t.open(dbf.READ_WRITE)
    for r in rows:
        t.append(r)
    t.close()
table('clubs', specs['clubs'], ({'clubnummer': c, 'clubname': 'Motorsportclub Nr. %d' % c, 'region': c % 9}
                                for c in range(1, CLUBS + 1)))
table('fahrer', specs['fahrer'], ({'pnmr': p, 'clnr': p % CLUBS + 1, 'sex': 'mw'[p % 2], 'name': 'Müller%d' % p,
                                   'vorname': 'Jörg', 'ort': 'Köln', 'club': 'Motorsportclub', 'region': 0}
                                  for p in range(1, DRIVERS + 1)))
def participant(i):
    l1 = 40 + (i * 37 % 1000) / 100.0
    l2 = 0 if i % 7 == 0 else 41 + (i * 53 % 1000) / 100.0
    return {'pnmr': 1 + i * (DRIVERS // PARTICIPANTS), 'startnr': i + 1, 'klasse': i % 6 + 1, 'mannum': 0,
            'training': 50, 'straftr': 0, 'traing': 50, 'zeit1': l1, 'straf1': 0, 'lauf_1': l1,
            'zeit2': l2, 'straf2': 0, 'lauf_2': l2, 'gesamt': 0 if l2 == 0 else l1 + l2,
            'geszeit': 0, 'zeitgleich': min(l1, l2) if l2 else 0}
table('teilnehmer', specs['teilnehmer'], (participant(i) for i in range(PARTICIPANTS)))
)";

QString pythonSpec(const coredata::TableLayout& layout) {
    QStringList parts;
    for (const dbase::FieldDef& f : layout.fields)
        parts << (f.type == 'C' ? QString("%1 C(%2)").arg(f.name).arg(f.length)
                                : QString("%1 N(%2,%3)").arg(f.name).arg(f.length).arg(f.decimals));
    return "'" + parts.join("; ") + "'";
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

// The race day in both forms.
class RaceDay {
public:
    RaceDay() {
        QString script = QString("folder = r'''%1'''\nCLUBS = %2\nDRIVERS = %3\nPARTICIPANTS = %4\nspecs = {")
                             .arg(dir_.path())
                             .arg(clubs)
                             .arg(drivers)
                             .arg(participants);
        for (const coredata::TableLayout& t : coredata::eventTables())
            script += QString("'%1': %2, ").arg(t.name, pythonSpec(t));
        script += "}\n" + QString::fromUtf8(fillScript);
        if (testenv::runPython(script) != 0) throw std::runtime_error("python3-dbf failed");
        dbf.OpenFolder(dir_.path());
        check(sqlite3_open(":memory:", &native), native, "open");
        for (const char* table : {"teilnehmer", "fahrer", "clubs"}) copyToNative(table);
        check(sqlite3_exec(native,
                           "create index fahrer_pnmr on fahrer(pnmr); create index clubs_nr on clubs(clubnummer);"
                           "create index teilnehmer_pnmr on teilnehmer(pnmr); analyze;",
                           nullptr, nullptr, nullptr),
              native, "index");
    }
    ~RaceDay() { sqlite3_close(native); }

    QTemporaryDir dir_;
    dbase::TDatabase dbf;
    sqlite3* native = nullptr;

private:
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
        Statement insert(native, QString("insert into %1 values (%2)").arg(table, marks.join(", ")));
        dbase::TQuery q(dbf);
        q.SQL << "select * from " + table;
        q.Open();
        for (; !q.Eof(); q.Next()) {
            for (int i = 0; i < int(layout->fields.size()); ++i) {
                const QByteArray value = q.FieldByName(layout->fields[i].name).AsString().toUtf8();
                sqlite3_bind_text(insert.stmt, i + 1, value.constData(), -1, SQLITE_TRANSIENT);
            }
            insert.step();
            sqlite3_reset(insert.stmt);
        }
    }
};

RaceDay& raceDay() {
    static RaceDay day;
    return day;
}

QString nativeSql(const QString& sql) {
    static const QRegularExpression suffix("\\b(\\w+)\\.dbf\\b", QRegularExpression::CaseInsensitiveOption);
    return QString(sql).replace(suffix, "\\1");
}

void openQuery(dbase::TQuery& q, const QString& sql) {
    q.Close();
    q.SQL.clear();
    q.SQL << sql;
}

void BM_LoadParticipant_DbaseTables(benchmark::State& state) {
    dbase::TQuery Query1(raceDay().dbf);
    int startnr = 0;
    for (auto _ : state) {
        openQuery(Query1, loadParticipantSql);
        Query1.Open();
        startnr = startnr % participants + 1;
        if (!Query1.Locate("startnr", startnr)) state.SkipWithError("Startnummer fehlt");
        for (const QString& f : loadFields) benchmark::DoNotOptimize(Query1.FieldByName(f).AsString());
    }
}

// Directly on a connection: the native tables, or the dBase layer's own
// handle (the virtual tables without the query class on top).
void loadParticipantOn(benchmark::State& state, sqlite3* db) {
    const QByteArray sql = nativeSql(loadParticipantSql).toUtf8();
    int startnr = 0;
    for (auto _ : state) {
        Statement s(db, sql);
        startnr = startnr % participants + 1;
        bool found = false;
        while (s.step()) {
            // Like Open, every row is read before the locate.
            for (int c = 0; c < sqlite3_column_count(s.stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s.stmt, c));
            found = found || sqlite3_column_int(s.stmt, 1) == startnr;
        }
        if (!found) state.SkipWithError("Startnummer fehlt");
    }
}

void BM_ClassStandings_DbaseTables(benchmark::State& state) {
    dbase::TQuery Query1(raceDay().dbf);
    int klasse = 0;
    for (auto _ : state) {
        openQuery(Query1, classStandingsSql);
        klasse = klasse % 6 + 1;
        Query1.ParamByName("kl_filter").setAsInteger(klasse);
        Query1.Open();
        for (; !Query1.Eof(); Query1.Next())
            for (const QString& f : standingsFields) benchmark::DoNotOptimize(Query1.FieldByName(f).AsString());
    }
}

void classStandingsOn(benchmark::State& state, sqlite3* db) {
    const QByteArray sql = nativeSql(classStandingsSql).toUtf8();
    int klasse = 0;
    for (auto _ : state) {
        Statement s(db, sql);
        klasse = klasse % 6 + 1;
        sqlite3_bind_int(s.stmt, sqlite3_bind_parameter_index(s.stmt, ":kl_filter"), klasse);
        while (s.step())
            for (int c = 0; c < sqlite3_column_count(s.stmt); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s.stmt, c));
    }
}

void BM_LoadParticipant_NativeSqlite(benchmark::State& state) { loadParticipantOn(state, raceDay().native); }
void BM_LoadParticipant_DbaseHandle(benchmark::State& state) { loadParticipantOn(state, raceDay().dbf.handle()); }
void BM_ClassStandings_NativeSqlite(benchmark::State& state) { classStandingsOn(state, raceDay().native); }
void BM_ClassStandings_DbaseHandle(benchmark::State& state) { classStandingsOn(state, raceDay().dbf.handle()); }

}  // namespace

BENCHMARK(BM_LoadParticipant_DbaseTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadParticipant_DbaseHandle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadParticipant_NativeSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassStandings_DbaseTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassStandings_DbaseHandle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassStandings_NativeSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
