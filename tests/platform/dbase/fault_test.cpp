// Fault injection: a process storing runs, writing backups or packing is
// killed (SIGKILL) at random points. Afterwards every table is read by
// python3-dbfread and Free Pascal's TDbf as left by the kill, count and size of every table agree
// once the program has opened the folder again, and everything the process
// reported done before the kill is in the tables (and in the backup).

#include "core/data/tables.h"
#include "dbasetestutil.h"
#include "output/dayfile/dayfile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int kParticipants = 300;
constexpr int kKillsPerMode = 20;

double runResult(int startnr) { return 40 + startnr / 100.0; }  // as the worker stores it

// What the worker reported before it died.
struct Reported {
    std::set<int> stored;        // run 1 stored
    int storedAtLastBackup = 0;  // stores before the last backup reported written
    std::set<int> inserted, deleted;
    int backups = 0, packs = 0;
};

Reported parseReport(const QByteArray& out) {
    Reported r;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts[0] == "s") r.stored.insert(parts[1].toInt());
        if (parts[0] == "+") r.inserted.insert(parts[1].toInt());
        if (parts[0] == "-") r.deleted.insert(parts[1].toInt());
        if (parts[0] == "b") {
            ++r.backups;
            r.storedAtLastBackup = int(r.stored.size());
        }
        if (parts[0] == "p") ++r.packs;
    }
    return r;
}

// Starts the worker, kills it `delay` after it reported `steps` lines past
// "ready" and returns everything it wrote to stdout.
QByteArray runAndKill(const QString& mode, const QString& folder, int steps, std::chrono::microseconds delay) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    const QByteArray modeArg = mode.toLocal8Bit(), folderArg = QFile::encodeName(folder);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(QB_FAULT_WORKER, QB_FAULT_WORKER, modeArg.constData(), folderArg.constData(), nullptr);
        _exit(127);
    }
    close(out[1]);
    QByteArray output;
    char buf[4096];
    auto readSome = [&] {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0) output.append(buf, n);
        return n;
    };
    while (output.count('\n') < 1 + steps && readSome() > 0) {}
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    while (readSome() > 0) {}
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(output.startsWith("ready\n")) << "worker did not start: " << output.toStdString();
    EXPECT_TRUE(!output.contains("done")) << "worker finished before the kill";
    return output;
}

quint32 le(const QByteArray& b, int pos, int size) {
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | quint8(b[pos + i]);
    return v;
}

// Record count, header and record length as the file's header states them
// agree with the file's size (the end-of-file mark may be there or not).
void expectCountMatchesSize(const QString& file) {
    const QByteArray b = dbtest::readBytes(file);
    ASSERT_GE(b.size(), 32) << file.toStdString();
    const qint64 records = qint64(le(b, 8, 2)) + qint64(le(b, 4, 4)) * le(b, 10, 2);
    EXPECT_TRUE(b.size() == records || (b.size() == records + 1 && b.back() == 0x1A))
        << file.toStdString() << ": size " << b.size() << ", header says " << records;
}

class FaultInjection : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // One prepared folder, copied for every kill.
        coredata::createMissingTables(templ.path());
        dbase::TDatabase db;
        db.OpenFolder(templ.path());
        dbtest::exec(db,
                     QString("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                             "insert into teilnehmer (pnmr, startnr, klasse, training, straftr, traing, zeit1, straf1, "
                             "lauf_1, zeit2, straf2, lauf_2, geszeit, gesamt, zeitgleich, mannum, gestraf) "
                             "select i, i, (i - 1) % 6 + 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 "
                             "from n")
                         .arg(kParticipants));
        dbtest::exec(db, "insert into clubs (clubnummer, clubname, region) values (1, 'MSC Quirl', 0)");
        dbtest::exec(db, "insert into fahrer (pnmr, clnr, name, vorname) values (1, 1, 'Müller', 'Jörg')");
    }
    QString copyOfTemplate(const QString& name) {
        const QString dir = work.path() + "/" + name;
        QDir().mkpath(dir + "/backup");
        for (const QString& f : QDir(templ.path()).entryList(QDir::Files))
            QFile::copy(templ.path() + "/" + f, dir + "/" + f);
        return dir;
    }

    QTemporaryDir templ, work;
};

// Live rows of teilnehmer as the layer reads them: start number -> lauf_1.
std::map<int, double> readRuns(const QString& folder) {
    dbase::TDatabase db;
    db.OpenFolder(folder);
    dbase::TQuery q(db);
    q.SQL << "select startnr, lauf_1 from teilnehmer";
    q.Open();
    std::map<int, double> runs;
    for (; !q.Eof(); q.Next()) runs[int(q.FieldByName("startnr").AsInteger())] = q.FieldByName("lauf_1").AsFloat();
    return runs;
}

void expectReportedWorkThere(const std::map<int, double>& runs, const Reported& r, const std::string& who) {
    for (int startnr : r.stored) {
        auto it = runs.find(startnr);
        ASSERT_NE(it, runs.end()) << who << ": participant " << startnr << " missing";
        EXPECT_DOUBLE_EQ(it->second, runResult(startnr)) << who << ": run of " << startnr << " lost";
    }
    for (int startnr = 1; startnr <= kParticipants; ++startnr)
        EXPECT_TRUE(runs.count(startnr)) << who << ": participant " << startnr << " missing";
    // A row is deleted after the next one was inserted: until its deletion
    // is reported, the one before the last inserted may be either way.
    for (int added : r.inserted)
        if (!r.inserted.count(added + 1)) {
            EXPECT_TRUE(runs.count(added)) << who << ": inserted row " << added << " lost";
        }
    for (int gone : r.deleted) EXPECT_FALSE(runs.count(gone)) << who << ": deleted row " << gone << " is back";
}

}  // namespace

TEST_P(FaultInjection, EverythingReportedBeforeTheKillIsThereAndEveryTableReads) {
    const QString mode = GetParam();
    std::mt19937 random(std::random_device{}());
    // The kill comes after a few finished steps, somewhere within the next
    // ones (a store with its sync takes a few milliseconds, a pack or a
    // backup longer), wherever the load on the machine puts it.
    std::uniform_int_distribution<int> stepsBefore(0, 6), delayMicros(0, 12000);
    std::vector<std::pair<QString, Reported>> killed;
    for (int i = 0; i < kKillsPerMode; ++i) {
        const QString folder = copyOfTemplate(QString("%1-%2").arg(mode).arg(i));
        const int steps = stepsBefore(random), delay = delayMicros(random);
        const Reported r = parseReport(runAndKill(mode, folder, steps, std::chrono::microseconds(delay)));
        // The state the kill left, for the other readers below.
        const QString raw = folder + "-raw";
        QDir().mkpath(raw);
        for (const QString& f : QDir(folder).entryList({"*.dbf"}, QDir::Files))
            QFile::copy(folder + "/" + f, raw + "/" + f);
        const std::string who =
            QString("%1 run %2, killed %3 us after step %4").arg(mode).arg(i).arg(delay).arg(steps).toStdString();

        expectReportedWorkThere(readRuns(folder), r, who);
        for (const QString& f : QDir(folder).entryList({"*.dbf"}, QDir::Files))
            expectCountMatchesSize(folder + "/" + f);
        if (mode == "backup" && QFile::exists(folder + "/backup/sicherung.txt")) {
            std::map<int, double> saved;
            for (const dayfile::DayRow& row :
                 dayfile::parseDayFile(dbtest::readBytes(folder + "/backup/sicherung.txt")))
                saved[int(row[1].value_or(0))] = row[8].value_or(0);
            EXPECT_EQ(saved.size(), size_t(kParticipants)) << who;
            for (int startnr = 1; startnr <= r.storedAtLastBackup; ++startnr)
                EXPECT_DOUBLE_EQ(saved[startnr], runResult(startnr)) << who << ": backup lacks the run of " << startnr;
        }
        killed.emplace_back(raw, r);
    }

    // python3-dbfread reads every table as the kills left them, with the
    // reported work in it (one interpreter for all folders).
    QStringList dirs;
    for (const auto& k : killed) dirs << "r'''" + k.first + "'''";
    const QString out = dbtest::python(".", QString(R"(
result = {}
for d in [%1]:
    tables = {}
    for name in sorted(os.listdir(d)):
        rows = list(dbfread.DBF(os.path.join(d, name), encoding='cp1252'))
        if name == 'teilnehmer.dbf':
            tables[name] = {str(int(r['STARTNR'])): r['LAUF_1'] for r in rows}
        else:
            tables[name] = len(rows)
    result[d] = tables
print(json.dumps(result))
)")
                                                .arg(dirs.join(", ")));
    const QJsonObject all = QJsonDocument::fromJson(out.toUtf8()).object();
    for (const auto& [raw, r] : killed) {
        const QJsonObject tables = all[raw].toObject();
        EXPECT_EQ(tables["fahrer.dbf"].toInt(), 1) << raw.toStdString();
        EXPECT_EQ(tables["clubs.dbf"].toInt(), 1) << raw.toStdString();
        std::map<int, double> runs;
        const QJsonObject t = tables["teilnehmer.dbf"].toObject();
        for (auto it = t.begin(); it != t.end(); ++it) runs[it.key().toInt()] = it.value().toDouble();
        expectReportedWorkThere(runs, r, "dbfread " + raw.toStdString());

        // Free Pascal's TDbf reads them too.
        for (const char* table : {"fahrer.dbf", "clubs.dbf", "manns.dbf"}) {
            int live = 0;
            for (const QJsonValue& rec : dbtest::dumpWithTdbf(raw + "/" + table))
                live += !rec.toObject()["_deleted"].toBool();
            EXPECT_EQ(live, QString(table) == "manns.dbf" ? 0 : 1) << raw.toStdString() << " " << table;
        }
        std::map<int, double> tdbfRuns;
        for (const QJsonValue& rec : dbtest::dumpWithTdbf(raw + "/teilnehmer.dbf")) {
            const QJsonObject o = rec.toObject();
            if (!o["_deleted"].toBool()) tdbfRuns[o["STARTNR"].toInt()] = o["LAUF_1"].toDouble();
        }
        expectReportedWorkThere(tdbfRuns, r, "TDbf " + raw.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Kill, FaultInjection, ::testing::Values("store", "backup", "pack"));
