// Every statement the race-day core runs, taken from where the program runs
// it, against the small race day of the fixture: the rows it returns or the
// rows it changes.

#include "core/correction/runcorrection.h"
#include "core/correction/scoringchanges.h"
#include "core/data/numbers.h"
#include "core/data/repair.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankingreader.h"
#include "core/runlogic/participantrow.h"
#include "core/runlogic/runstore.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {

// A named statement parameter; the type held in value decides how it is bound.
struct Param {
    const char* name;
    QVariant value;
};

// Select reads the statement's own result. Exec runs it and LiveEdit changes one row of its live
// result; both are then checked by reading readSql.
enum class Kind { Select, Exec, LiveEdit };

// Live results are changed as the procedures do: locate, edit, set, post.
struct LiveChange {
    // Locate finds the row whose locateField equals key, and each entry in values is assigned to
    // the field it names.
    const char* locateField;
    QVariant key;
    std::vector<Param> values;
};

struct SqlCase {
    const char* name;
    Kind kind;
    QString sql;
    std::vector<Param> params;
    LiveChange change;    // LiveEdit only
    const char* readSql;  // Exec and LiveEdit: the query that shows the outcome
    QStringList columns;  // fields read from each row, joined by "|"
    // Expected lines in order, each being the columns' values joined by "|"; an empty list means
    // no row at all.
    QStringList rows;
};

// Int binds as integer, Double as float, anything else as string. So {"ustraf1", 2.0} is bound as
// a float while {"sustnum", 10} is bound as an integer; writing 2 instead of 2.0 would change the
// binding.
void setParam(dbase::TQuery& q, const Param& p) {
    if (p.value.typeId() == QMetaType::Int)
        q.ParamByName(p.name).setAsInteger(p.value.toInt());
    else if (p.value.typeId() == QMetaType::Double)
        q.ParamByName(p.name).setAsFloat(p.value.toDouble());
    else
        q.ParamByName(p.name).setAsString(p.value.toString());
}

// Closes first so the same query object can take new text. RequestLive is set before any open,
// since it decides whether the result can be edited.
void prepare(dbase::TQuery& q, const QString& sql, const std::vector<Param>& params, bool live) {
    q.Close();
    q.SQL.clear();
    q.SQL << sql;
    q.RequestLive = live;
    for (const Param& p : params) setParam(q, p);
}

// A null field becomes "NULL", so a missing joined row stays distinct from 0 or an empty text. For
// example, start number 11 has no driver and reads "11|5|NULL|NULL|NULL|50|0".
QString cell(dbase::TQuery& q, const QString& column) {
    const dbase::TField f = q.FieldByName(column);
    return f.IsNull() ? QStringLiteral("NULL") : f.Value().toString();
}

// One line a row, so that a failure shows the rows readably.
std::string readRows(dbase::TQuery& q, const QStringList& columns) {
    QStringList rows;
    // Starts from First so every row is read whatever the cursor position was.
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList cells;
        for (const QString& c : columns) cells << cell(q, c);
        rows << cells.join('|');
    }
    // Both sides are joined the same way, so a mismatch prints the whole table on each side.
    return rows.join('\n').toStdString();
}

// Changes the live result row the way the procedures do: locate, edit, set, then post.
void applyLiveChange(dbase::TQuery& q, const LiveChange& change) {
    ASSERT_TRUE(q.Locate(change.locateField, change.key));
    q.Edit();
    for (const Param& v : change.values) q.FieldByName(v.name).setValue(v.value);
    q.Post();
}

// The fixture's seven start numbers in ascending order, as the start-number statement must return
// them.
const QStringList allStartNumbers = {"7", "8", "9", "10", "11", "12", "13"};

// clang-format off
const std::vector<SqlCase> cases = {
    {"RepairDrivers", Kind::LiveEdit,
     coredata::repairDriversSql(),
     {},
     {"pnmr", 4, {{"clnr", 20}}},
     "select pnmr, clnr from fahrer where pnmr = 4", {"pnmr", "clnr"}, {"4|20"}},
    // Every club row of the day is complete: nothing to repair.
    {"RepairClubs", Kind::Select, coredata::repairClubsSql(),
     {}, {}, nullptr, {"clubnummer"}, {}},
    {"NextDriverNumber", Kind::Select, coredata::nextDriverNumberSql(), {}, {}, nullptr, {"pnmr"}, {"7"}},
    {"NextClubNumber", Kind::Select, coredata::nextClubNumberSql(), {}, {}, nullptr,
     {"clubnummer"}, {"20"}},
    {"LoadParticipant", Kind::Select,
     runlogic::loadParticipantSql(),
     {{"startnr", 7}}, {}, nullptr, {"startnr", "pnmr", "name", "clubname", "clubnummer", "training", "straftr"},
     {"7|1|Müller|MSC Musterstadt|10|62.35|2"}},
    {"LoadParticipantWithoutDriver", Kind::Select,
     runlogic::loadParticipantSql(),
     {{"startnr", 11}}, {}, nullptr, {"startnr", "pnmr", "name", "clubname", "clubnummer", "training", "straftr"},
     {"11|5|NULL|NULL|NULL|50|0"}},
    {"StoreTraining", Kind::Exec,
     runlogic::storeTrainingSql(),
     {{"utraining", 61.25}, {"ustraftr", 3.0}, {"utraing", 64.25}, {"sustnum", 10}}, {},
     "select startnr, training, straftr, traing from teilnehmer where traing > 0 and traing < 65 order by startnr",
     {"startnr", "training", "straftr", "traing"}, {"7|62.35|2|64.35", "8|60|0|60", "10|61.25|3|64.25", "11|50|0|50", "13|55|0|55"}},
    {"StoreRun1", Kind::Exec,
     runlogic::storeRun1Sql(),
     {{"uzeit1", 30.0}, {"ustraf1", 2.0}, {"ulauf1", 32.0}, {"sustnum", 10}}, {},
     "select startnr, zeit1, straf1, lauf_1 from teilnehmer where lauf_1 < 39 order by startnr",
     {"startnr", "zeit1", "straf1", "lauf_1"}, {"10|30|2|32", "13|38|0|38"}},
    {"ReadRun1ForTotal", Kind::Select, runlogic::run1ForTotalSql(),
     {{"sustnum", 7}}, {}, nullptr, {"zeit1", "straf1", "lauf_1"}, {"40|1|41"}},
    {"StoreRun2", Kind::Exec,
     runlogic::storeRun2Sql(),
     {{"uzeit2", 44.0}, {"ustraf2", 1.0}, {"ulauf2", 45.0}, {"ugesamt", 90.0}, {"fslauf", 45.0}, {"sustnum", 9}}, {},
     "select startnr, lauf_2, gesamt, zeitgleich from teilnehmer where startnr = 9",
     {"startnr", "lauf_2", "gesamt", "zeitgleich"}, {"9|45|90|45"}},
    {"StoreRun2OnlyOnce", Kind::Exec,
     runlogic::storeRun2Sql(),
     {{"uzeit2", 30.0}, {"ustraf2", 0.0}, {"ulauf2", 30.0}, {"ugesamt", 71.0}, {"fslauf", 30.0}, {"sustnum", 7}}, {},
     "select startnr, lauf_2, gesamt, zeitgleich from teilnehmer where startnr = 7",
     {"startnr", "lauf_2", "gesamt", "zeitgleich"}, {"7|42.1|83.1|41"}},
    {"StartNumbersInOrder", Kind::Select, lists::startNumbersSql(), {}, {}, nullptr,
     {"startnr"}, allStartNumbers},
    {"CorrectTraining", Kind::LiveEdit, correction::trainingCorrectionSql(), {},
     {"startnr", 8, {{"training", 58.5}, {"straftr", 1.0}, {"traing", 59.5}}},
     "select startnr, training, straftr, traing from teilnehmer where startnr = 8",
     {"startnr", "training", "straftr", "traing"}, {"8|58.5|1|59.5"}},
    {"CorrectRun1", Kind::LiveEdit,
     correction::runsCorrectionSql(), {},
     {"startnr", 7, {{"zeit1", 60.0}, {"straf1", 2.0}, {"lauf_1", 62.0}, {"gesamt", 104.1}, {"geszeit", 100.1}, {"zeitgleich", 42.1}}},
     "select startnr, lauf_1, gesamt, geszeit, zeitgleich from teilnehmer where startnr = 7",
     {"startnr", "lauf_1", "gesamt", "geszeit", "zeitgleich"}, {"7|62|104.1|100.1|42.1"}},
    {"StandingsTraining", Kind::Select,
     sqlTraining(),
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "traing", "name"},
     {"11|50|NULL", "8|60|Huber", "7|64.35|Müller", "12|65|Klein", "9|70|Lang"}},
    {"StandingsRun1", Kind::Select,
     sqlLauf1(),
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "lauf_1", "vorname"},
     {"11|39.5|NULL", "7|41|Max", "8|43.1|Eva", "9|45|Otto", "12|50|Tim"}},
    {"StandingsTotal", Kind::Select,
     sqlGesamt(),
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "gesamt", "zeitgleich", "pnmr"},
     {"8|83.1|40|2", "7|83.1|41|1", "11|83.5|39.5|5", "12|9998|0|6"}},
    {"StillToDrive", Kind::Select,
     lists::stillToDriveSql(),
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "name", "traing"}, {"9|Lang|70"}},
    {"StillToDriveWithoutClub", Kind::Select,
     lists::stillToDriveSql(),
     {{"kl_filter", 2}}, {}, nullptr, {"startnr", "name", "traing"}, {"10|Jäger|0"}},
    {"FastestRun1", Kind::Select,
     lists::fastestRunSql("lauf_1"),
     {}, {}, nullptr, {"startnr", "lauf_1"}, {"13|38"}},
    {"FastestRun2", Kind::Select,
     lists::fastestRunSql("lauf_2"),
     {}, {}, nullptr, {"startnr", "lauf_2"}, {"13|39.5"}},
    {"OverallRanking", Kind::Select,
     lists::rankingSql(),
     {}, {}, nullptr, {"startnr", "sex", "clubname", "gesamt"},
     {"13|m|MSC Musterstadt|77.5", "8|w|MSC Musterstadt|83.1", "7|m|MSC Musterstadt|83.1", "12|m|RG Nord|9998"}},
    {"RankingAfterAStore", Kind::Select, lists::scoredParticipantsSql(), {}, {}, nullptr,
     {"startnr", "pnmr", "gesamt"}, {"13|7|77.5", "8|2|83.1", "7|1|83.1", "11|5|83.5", "12|6|9998"}},
    {"RankingDriver", Kind::Select, lists::rankingDriverSql(), {{"pnmr", 2}}, {}, nullptr,
     {"sex", "name", "vorname", "clubname"}, {"w|Huber|Eva|MSC Musterstadt"}},
    {"TakeOutOfScoring", Kind::LiveEdit, correction::totalCodeSql(), {},
     {"startnr", 11, {{"gesamt", 9999.99}}},
     "select startnr, gesamt from teilnehmer where gesamt >= 9998 order by startnr", {"startnr", "gesamt"}, {"11|9999.99", "12|9998"}},
    {"BackIntoScoring", Kind::LiveEdit, correction::restoreTotalSql(), {},
     {"startnr", 12, {{"gesamt", 0.0}}},
     "select startnr, gesamt from teilnehmer where gesamt = 0 order by startnr", {"startnr", "gesamt"}, {"9|0", "10|0", "12|0"}},
    {"ChangeClass", Kind::LiveEdit, correction::changeClassSql(), {}, {"startnr", 9, {{"klasse", 3}}},
     "select startnr, klasse from teilnehmer where klasse <> 1 order by startnr", {"startnr", "klasse"}, {"9|3", "10|2", "13|2"}},
    {"DeleteParticipant", Kind::Exec, correction::deleteParticipantSql(), {{"startnr", 8}}, {},
     "select startnr from teilnehmer order by startnr", {"startnr"}, {"7", "9", "10", "11", "12", "13"}},
    {"ClearClassTimes", Kind::Exec,
     correction::clearClassTimesSql(),
     {{"suklass", 2}}, {},
     "select startnr, training, traing, zeit1, lauf_1, zeit2, lauf_2, gesamt, zeitgleich from teilnehmer where klasse = 2 or startnr = 7 order by startnr",
     {"startnr", "training", "traing", "zeit1", "lauf_1", "zeit2", "lauf_2", "gesamt", "zeitgleich"},
     {"7|62.35|64.35|40|41|40.1|42.1|83.1|41", "10|0|0|0|0|0|0|0|0", "13|0|0|0|0|0|0|0|38"}},
    {"DeleteDay", Kind::Exec, correction::deleteAllParticipantsSql(), {}, {},
     "select count (*) as anzahl from teilnehmer", {"anzahl"}, {"0"}},
    {"DeleteFromErrorPanel", Kind::Exec, correction::deleteStartNumberSql(), {{"stnr", 11}}, {},
     "select startnr from teilnehmer order by startnr", {"startnr"}, {"7", "8", "9", "10", "12", "13"}},
    {"InterimAfterRun1", Kind::Select,
     lists::interimSql(),
     {{"kl_filter", 1}}, {}, nullptr, {"startnr", "zeit1", "straf1"}, {"7|40|1", "8|43.1|0", "9|45|0", "12|50|0"}},
};
// clang-format on

class CoreStatements : public ::testing::TestWithParam<SqlCase> {
  public:
    // The race day is written only once for the whole suite, into a temporary folder that lives
    // until TearDownTestSuite.
    static void SetUpTestSuite() {
        raceDay = std::make_unique<QTemporaryDir>();
        fixture::writeRaceDay(raceDay->path());
    }
    static void TearDownTestSuite() { raceDay.reset(); }

  protected:
    // Each case works on its own copy of the race day.
    void SetUp() override {
        // Each case copies every file into its own folder, so changes from Exec and LiveEdit cases
        // never reach another case and case order does not matter.
        const QDir source(raceDay->path());
        for (const QString& file : source.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(source.filePath(file), QDir(day.path()).filePath(file)));
        // The database is opened on the copy, never on the shared race day.
        db.OpenFolder(day.path());
    }

    // Shared by all cases and only read from after SetUpTestSuite; day and db are made anew for
    // each case.
    static std::unique_ptr<QTemporaryDir> raceDay;
    QTemporaryDir day;
    dbase::TDatabase db;
};

std::unique_ptr<QTemporaryDir> CoreStatements::raceDay;

}  // namespace

// The statement text is used exactly as the production functions return it, with only the case's
// parameters bound.
TEST_P(CoreStatements, RunsVerbatimWithTheExpectedRows) {
    const SqlCase& c = GetParam();
    dbase::TQuery q(db);
    // Only LiveEdit asks for a live result, so Select and Exec statements run read-only.
    prepare(q, c.sql, c.params, c.kind == Kind::LiveEdit);
    if (c.kind == Kind::Select) {
        q.Open();
        // Row order is part of the check. For example, in StandingsTotal start numbers 8 and 7
        // both have 83.1, and 8 comes first with zeitgleich 40 against 41.
        EXPECT_EQ(readRows(q, c.columns), c.rows.join('\n').toStdString());
        return;
    }
    if (c.kind == Kind::Exec) {
        q.ExecSQL();
    } else {
        // A live result must be open before Locate and Edit can work on it.
        q.Open();
        applyLiveChange(q, c.change);
    }
    // The changing query is closed before a separate query reads the outcome, with no parameters
    // and not live.
    q.Close();
    dbase::TQuery check(db);
    prepare(check, c.readSql, {}, false);
    check.Open();
    // The same columns list serves the outcome query. For example, StoreRun2OnlyOnce expects start
    // number 7 to keep lauf_2 42.1 and gesamt 83.1, so storing run 2 for 7 again changes nothing.
    EXPECT_EQ(readRows(check, c.columns), c.rows.join('\n').toStdString());
}

// Each case becomes its own test named after its name field, so the names must be unique and
// usable as test names.
INSTANTIATE_TEST_SUITE_P(RaceDay, CoreStatements, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<SqlCase>& info) { return std::string(info.param.name); });
