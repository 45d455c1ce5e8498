// Every statement the race-day core runs, verbatim, against the small race
// day of the fixture: the rows it returns or the rows it changes.

#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct Param {
    const char* name;
    QVariant value;
};

enum class Kind { Select, Exec, LiveEdit };

// Live results are changed as the procedures do: locate, edit, set, post.
struct LiveChange {
    const char* locateField;
    QVariant key;
    std::vector<Param> values;
};

struct SqlCase {
    const char* name;
    Kind kind;
    const char* sql;
    std::vector<Param> params;
    LiveChange change;    // LiveEdit only
    const char* readSql;  // Exec and LiveEdit: the query that shows the outcome
    QStringList columns;  // fields read from each row, joined by "|"
    QStringList rows;
};

void setParam(dbase::TQuery& q, const Param& p) {
    if (p.value.typeId() == QMetaType::Int)
        q.ParamByName(p.name).setAsInteger(p.value.toInt());
    else if (p.value.typeId() == QMetaType::Double)
        q.ParamByName(p.name).setAsFloat(p.value.toDouble());
    else
        q.ParamByName(p.name).setAsString(p.value.toString());
}

void prepare(dbase::TQuery& q, const QString& sql, const std::vector<Param>& params, bool live) {
    q.Close();
    q.SQL.clear();
    q.SQL << sql;
    q.RequestLive = live;
    for (const Param& p : params) setParam(q, p);
}

QString cell(dbase::TQuery& q, const QString& column) {
    const dbase::TField f = q.FieldByName(column);
    return f.IsNull() ? QStringLiteral("NULL") : f.Value().toString();
}

// One line a row, so that a failure shows the rows readably.
std::string readRows(dbase::TQuery& q, const QStringList& columns) {
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        for (const QString& c : columns) cells << cell(q, c);
        rows << cells.join('|');
    }
    return rows.join('\n').toStdString();
}

void applyLiveChange(dbase::TQuery& q, const LiveChange& change) {
    ASSERT_TRUE(q.Locate(change.locateField, change.key));
    q.Edit();
    for (const Param& v : change.values) q.FieldByName(v.name).setValue(v.value);
    q.Post();
}

const QStringList allStartNumbers = {"7", "8", "9", "10", "11", "12", "13"};

// clang-format off
const std::vector<SqlCase> cases = {
    {"RepairDrivers", Kind::LiveEdit,
     "select * from fahrer.dbf where clnr is null or pnmr is null or sex is null or vorname is null or name is null or "
     "strasse is null or plz is null or ort is null or club is null or lizenz is null or nat is null or region is null",
     {},
     {"pnmr", 4, {{"clnr", 20}}},
     "select pnmr, clnr from fahrer where pnmr = 4", {"pnmr", "clnr"}, {"4|20"}},
    // Every club row of the day is complete: nothing to repair.
    {"RepairClubs", Kind::Select, "select * from clubs.dbf where clubnummer is null or clubname is null or region is null",
     {}, {}, nullptr, {"clubnummer"}, {}},
    {"NextDriverNumber", Kind::Select, "select max(pnmr) as pnmr from fahrer", {}, {}, nullptr, {"pnmr"}, {"7"}},
    {"NextClubNumber", Kind::Select, "select max(clubnummer) as clubnummer from clubs", {}, {}, nullptr,
     {"clubnummer"}, {"20"}},
    {"LoadParticipant", Kind::Select,
     "select t.pnmr, t.startnr, t.traing, t.lauf_1, t.lauf_2, t.training, t.zeit1, t.zeit2, t.straftr, t.straf1, t.straf2, t.gesamt, t.geszeit, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON clubnummer = f.clnr where t.startnr = :startnr",
     {{"startnr", 7}}, {}, nullptr, {"startnr", "pnmr", "name", "clubname", "clubnummer", "training", "straftr"},
     {"7|1|Müller|MSC Musterstadt|10|62.35|2"}},
    {"LoadParticipantWithoutDriver", Kind::Select,
     "select t.pnmr, t.startnr, t.traing, t.lauf_1, t.lauf_2, t.training, t.zeit1, t.zeit2, t.straftr, t.straf1, t.straf2, t.gesamt, t.geszeit, t.klasse, f.pnmr, f.sex, f.name, f.vorname, c.clubname, c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT JOIN clubs.dbf c ON clubnummer = f.clnr where t.startnr = :startnr",
     {{"startnr", 11}}, {}, nullptr, {"startnr", "pnmr", "name", "clubname", "clubnummer", "training", "straftr"},
     {"11|5|NULL|NULL|NULL|50|0"}},
    {"StoreTraining", Kind::Exec,
     "update teilnehmer SET training = :utraining, straftr = :ustraftr, traing = :utraing WHERE startnr = :sustnum",
     {{"utraining", 61.25}, {"ustraftr", 3.0}, {"utraing", 64.25}, {"sustnum", 10}}, {},
     "select startnr, training, straftr, traing from teilnehmer where traing > 0 and traing < 65 order by startnr",
     {"startnr", "training", "straftr", "traing"}, {"7|62.35|2|64.35", "8|60|0|60", "10|61.25|3|64.25", "11|50|0|50", "13|55|0|55"}},
    {"StoreRun1", Kind::Exec,
     "update teilnehmer SET zeit1 = :uzeit1, straf1 = :ustraf1, lauf_1 = :ulauf1 WHERE startnr = :sustnum",
     {{"uzeit1", 30.0}, {"ustraf1", 2.0}, {"ulauf1", 32.0}, {"sustnum", 10}}, {},
     "select startnr, zeit1, straf1, lauf_1 from teilnehmer where lauf_1 < 39 order by startnr",
     {"startnr", "zeit1", "straf1", "lauf_1"}, {"10|30|2|32", "13|38|0|38"}},
    {"ReadRun1ForTotal", Kind::Select, "select zeit1, straf1, lauf_1 from teilnehmer where startnr = :sustnum",
     {{"sustnum", 7}}, {}, nullptr, {"zeit1", "straf1", "lauf_1"}, {"40|1|41"}},
    {"StoreRun2", Kind::Exec,
     "update teilnehmer SET zeit2 = :uzeit2, straf2 = :ustraf2, lauf_2 = :ulauf2, gesamt = :ugesamt, zeitgleich = :fslauf WHERE (startnr = :sustnum and lauf_2 = 0)",
     {{"uzeit2", 44.0}, {"ustraf2", 1.0}, {"ulauf2", 45.0}, {"ugesamt", 90.0}, {"fslauf", 45.0}, {"sustnum", 9}}, {},
     "select startnr, lauf_2, gesamt, zeitgleich from teilnehmer where startnr = 9",
     {"startnr", "lauf_2", "gesamt", "zeitgleich"}, {"9|45|90|45"}},
    {"StoreRun2OnlyOnce", Kind::Exec,
     "update teilnehmer SET zeit2 = :uzeit2, straf2 = :ustraf2, lauf_2 = :ulauf2, gesamt = :ugesamt, zeitgleich = :fslauf WHERE (startnr = :sustnum and lauf_2 = 0)",
     {{"uzeit2", 30.0}, {"ustraf2", 0.0}, {"ulauf2", 30.0}, {"ugesamt", 71.0}, {"fslauf", 30.0}, {"sustnum", 7}}, {},
     "select startnr, lauf_2, gesamt, zeitgleich from teilnehmer where startnr = 7",
     {"startnr", "lauf_2", "gesamt", "zeitgleich"}, {"7|42.1|83.1|41"}},
    {"StartNumbersInOrder", Kind::Select, "select startnr from teilnehmer.dbf order by startnr", {}, {}, nullptr,
     {"startnr"}, allStartNumbers},
    {"CorrectTraining", Kind::LiveEdit, "select startnr, training, traing, straftr from teilnehmer", {},
     {"startnr", 8, {{"training", 58.5}, {"straftr", 1.0}, {"traing", 59.5}}},
     "select startnr, training, straftr, traing from teilnehmer where startnr = 8",
     {"startnr", "training", "straftr", "traing"}, {"8|58.5|1|59.5"}},
    {"CorrectRun1", Kind::LiveEdit,
     "select startnr, zeit1, lauf_1, straf1, zeit2, lauf_2, straf2, geszeit, gesamt, zeitgleich from teilnehmer", {},
     {"startnr", 7, {{"zeit1", 60.0}, {"straf1", 2.0}, {"lauf_1", 62.0}, {"gesamt", 104.1}, {"geszeit", 100.1}, {"zeitgleich", 42.1}}},
     "select startnr, lauf_1, gesamt, geszeit, zeitgleich from teilnehmer where startnr = 7",
     {"startnr", "lauf_1", "gesamt", "geszeit", "zeitgleich"}, {"7|62|104.1|100.1|42.1"}},
    {"StandingsTraining", Kind::Select,
     "select t.pnmr, t.startnr,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  where t.traing > 0 and klasse = :kl_filter order by t.traing",
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "traing", "name"},
     {"11|50|NULL", "8|60|Huber", "7|64.35|Müller", "12|65|Klein", "9|70|Lang"}},
    {"StandingsRun1", Kind::Select,
     "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1",
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "lauf_1", "vorname"},
     {"11|39.5|NULL", "7|41|Max", "8|43.1|Eva", "9|45|Otto", "12|50|Tim"}},
    {"StandingsTotal", Kind::Select,
     "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.zeitgleich, t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr where gesamt > 0 and klasse = :kl_filter order by t.gesamt, t.zeitgleich",
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "gesamt", "zeitgleich", "pnmr"},
     {"8|83.1|40|2", "7|83.1|41|1", "11|83.5|39.5|5", "12|9998|0|6"}},
    {"StillToDrive", Kind::Select,
     "select t.pnmr, t.startnr, t.lauf_1, t.gesamt, t.klasse, t.traing,  f.pnmr,f.name, f.vorname, c.clubname, c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr  where t.gesamt = 0 and klasse = :kl_filter order by t.startnr",
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "name", "clubname"}, {"9|Lang|RG Nord"}},
    {"StillToDriveWithoutClub", Kind::Select,
     "select t.pnmr, t.startnr, t.lauf_1, t.gesamt, t.klasse, t.traing,  f.pnmr,f.name, f.vorname, c.clubname, c.clubnummer from teilnehmer.dbf t LEFT JOIN fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr  where t.gesamt = 0 and klasse = :kl_filter order by t.startnr",
     {{"kl_filter", 2}}, {}, nullptr, {"startnr", "name", "clubname"}, {"10|Jäger|NULL"}},
    {"FastestRun1", Kind::Select,
     "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_1 > 0 order by t.lauf_1 limit 1",
     {}, {}, nullptr, {"startnr", "lauf_1"}, {"13|38"}},
    {"FastestRun2", Kind::Select,
     "select t.pnmr, t.startnr,  t.lauf_1,  t.lauf_2,t.klasse, t.traing, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_2 > 0 order by t.lauf_2 limit 1",
     {}, {}, nullptr, {"startnr", "lauf_2"}, {"13|39.5"}},
    {"OverallRanking", Kind::Select,
     "select t.startnr, t.straf1, t.straf2, t.gesamt, t.zeitgleich, t.klasse, f.sex, f.name, f.vorname, c.clubname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr  where t.gesamt > 0 order by t.gesamt, t.zeitgleich",
     {}, {}, nullptr, {"startnr", "sex", "clubname", "gesamt"},
     {"13|m|MSC Musterstadt|77.5", "8|w|MSC Musterstadt|83.1", "7|m|MSC Musterstadt|83.1", "12|m|RG Nord|9998"}},
    {"TakeOutOfScoring", Kind::LiveEdit, "select startnr, gesamt from teilnehmer", {},
     {"startnr", 11, {{"gesamt", 9999.99}}},
     "select startnr, gesamt from teilnehmer where gesamt >= 9998 order by startnr", {"startnr", "gesamt"}, {"11|9999.99", "12|9998"}},
    {"BackIntoScoring", Kind::LiveEdit, "select startnr, lauf_1, lauf_2, gesamt, zeitgleich from teilnehmer ", {},
     {"startnr", 12, {{"gesamt", 0.0}}},
     "select startnr, gesamt from teilnehmer where gesamt = 0 order by startnr", {"startnr", "gesamt"}, {"9|0", "10|0", "12|0"}},
    {"ChangeClass", Kind::LiveEdit, "select * from teilnehmer ", {}, {"startnr", 9, {{"klasse", 3}}},
     "select startnr, klasse from teilnehmer where klasse <> 1 order by startnr", {"startnr", "klasse"}, {"9|3", "10|2", "13|2"}},
    {"DeleteParticipant", Kind::Exec, "delete from teilnehmer where startnr=:startnr", {{"startnr", 8}}, {},
     "select startnr from teilnehmer order by startnr", {"startnr"}, {"7", "9", "10", "11", "12", "13"}},
    {"ClearClassTimes", Kind::Exec,
     "update teilnehmer SET training = 0, straftr = 0, traing = 0, zeit1 = 0, straf1 = 0, lauf_1 = 0, zeit2 = 0, straf2 = 0, lauf_2 = 0, gesamt = 0 WHERE klasse = :suklass",
     {{"suklass", 2}}, {},
     "select startnr, training, traing, zeit1, lauf_1, zeit2, lauf_2, gesamt, zeitgleich from teilnehmer where klasse = 2 or startnr = 7 order by startnr",
     {"startnr", "training", "traing", "zeit1", "lauf_1", "zeit2", "lauf_2", "gesamt", "zeitgleich"},
     {"7|62.35|64.35|40|41|40.1|42.1|83.1|41", "10|0|0|0|0|0|0|0|0", "13|0|0|0|0|0|0|0|38"}},
    {"DeleteDay", Kind::Exec, "delete from teilnehmer", {}, {},
     "select count (*) as anzahl from teilnehmer", {"anzahl"}, {"0"}},
    {"DeleteFromErrorPanel", Kind::Exec, "delete from teilnehmer.dbf where startnr = :stnr", {{"stnr", 11}}, {},
     "select startnr from teilnehmer order by startnr", {"startnr"}, {"7", "8", "9", "10", "12", "13"}},
    {"ClubOfShownParticipant", Kind::Select, "select * from clubs where clubnummer = :clnr", {{"clnr", 20}}, {}, nullptr,
     {"clubnummer", "clubname", "region"}, {"20|RG Nord|2"}},
    {"InterimAfterRun1", Kind::Select,
     "select t.pnmr, t.startnr, t.zeit1, t.straf1, t.lauf_1, t.zeit2, t.straf2,t.geszeit, t.gesamt, t.klasse, t.straftr, t.training, f.pnmr,f.name, f.vorname from teilnehmer.dbf t INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t.lauf_1 > 0 and klasse = :kl_filter order by t.lauf_1",
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "zeit1", "straf1"}, {"7|40|1", "8|43.1|0", "9|45|0", "12|50|0"}},
};
// clang-format on

class CoreStatements : public ::testing::TestWithParam<SqlCase> {
  public:
    static void SetUpTestSuite() {
        raceDay = std::make_unique<QTemporaryDir>();
        fixture::writeRaceDay(raceDay->path());
    }
    static void TearDownTestSuite() { raceDay.reset(); }

  protected:
    // Each case works on its own copy of the race day.
    void SetUp() override {
        const QDir source(raceDay->path());
        for (const QString& file : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(file), QDir(day.path()).filePath(file)));
        db.OpenFolder(day.path());
    }

    static std::unique_ptr<QTemporaryDir> raceDay;
    QTemporaryDir day;
    dbase::TDatabase db;
};

std::unique_ptr<QTemporaryDir> CoreStatements::raceDay;

}  // namespace

TEST_P(CoreStatements, RunsVerbatimWithTheExpectedRows) {
    const SqlCase& c = GetParam();
    dbase::TQuery q(db);
    prepare(q, c.sql, c.params, c.kind == Kind::LiveEdit);
    if (c.kind == Kind::Select) {
        q.Open();
        EXPECT_EQ(readRows(q, c.columns), c.rows.join('\n').toStdString());
        return;
    }
    if (c.kind == Kind::Exec) {
        q.ExecSQL();
    } else {
        q.Open();
        applyLiveChange(q, c.change);
    }
    q.Close();
    dbase::TQuery check(db);
    prepare(check, c.readSql, {}, false);
    check.Open();
    EXPECT_EQ(readRows(check, c.columns), c.rows.join('\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(RaceDay, CoreStatements, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<SqlCase>& info) { return std::string(info.param.name); });
