// The shared rules of the driver and club tables on fixture tables written
// by python3-dbf and read back by python3-dbfread.

#include "entry/store/store.h"

#include "core/data/repair.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Driver 7 of club 3 drives today (two rows: start numbers 11 and 12);
// driver 2 of club 5 does not.
class StoreTest : public ::testing::Test {
  protected:
    // Driver 1 also has a participant row (start number 13), so drivers 1 and 7 are entered and
    // driver 2 is not. All tables are written before OpenFolder so the database sees them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fixture::writeTable(dir.path(), coredata::fahrerLayout(),
                            "[{'pnmr': 1, 'clnr': 3, 'name': 'Lang', 'vorname': 'Max'},"
                            " {'pnmr': 2, 'clnr': 5, 'name': 'Jäger', 'vorname': 'Lea'},"
                            " {'pnmr': 7, 'clnr': 3, 'name': 'Kurz', 'vorname': 'Tim'}]");
        fixture::writeTable(dir.path(), coredata::clubsLayout(),
                            "[{'clubnummer': 3, 'clubname': 'MSC Nord'}, {'clubnummer': 5, 'clubname': 'RG Süd'}]");
        fixture::writeTable(dir.path(), coredata::teilnehmerLayout(),
                            "[{'pnmr': 7, 'startnr': 11, 'mannum': 3}, {'pnmr': 7, 'startnr': 12, 'mannum': 3},"
                            " {'pnmr': 1, 'startnr': 13, 'mannum': 3}]");
        fixture::writeTable(dir.path(), coredata::mannsLayout(), "[]");
        db.OpenFolder(dir.path());
    }

    // Each row is one record with its fields joined by '|'. A blank numeric field shows as "None",
    // as the expected club rows show.
    QStringList rows(const QString& table) { return fixture::readTable(dir.path() + "/" + table + ".dbf").rows; }
    // pnmr|name|vorname|club|clnr of every driver, in file order.
    QStringList drivers() {
        QStringList out;
        const fixture::DbfContent c = fixture::readTable(dir.path() + "/fahrer.dbf");
        for (const QString& row : c.rows) {
            const QStringList v = row.split('|');
            // Takes fields 0, 3, 4, 9 and 1 of the driver layout listed in
            // InsertWritesDashesFor999AndEmptyFields, so the result reads
            // pnmr|name|vorname|club|clnr.
            out << QStringList{v[0], v[3], v[4], v[9], v[1]}.join('|');
        }
        return out;
    }
    QStringList mannumByStartnr() {
        QStringList out;
        for (const QString& row : rows("teilnehmer")) {
            const QStringList v = row.split('|');
            // Fields 1 and 3 are startnr and mannum, giving for example "11=3".
            out << v[1] + "=" + v[3];
        }
        return out;
    }

    QTemporaryDir dir;
    dbase::TDatabase db;
};

// Driver 1, Lang Max, with the form set to club 5. The tests change the number label and the names
// as they need.
store::DriverForm lang() {
    store::DriverForm f;
    f.numberLabel = "1";
    f.aktClnr = 5;
    f.sex = "m";
    f.name = "Lang";
    f.vorname = "Max";
    f.clubField = "RG Süd";
    f.aktClubname = "RG Süd";
    return f;
}

}  // namespace

TEST_F(StoreTest, NewNumbersFollowTheHighestAndTheHighestBecomesFreeAgain) {
    dbase::TQuery q(db);
    // The highest driver number is 7, giving 8, and the highest club number is 5, giving 6.
    EXPECT_EQ(store::nextDriverNumber(q), 8);
    EXPECT_EQ(store::nextClubNumber(q), 6);

    store::DriverForm eight = lang();
    eight.numberLabel = "8";
    store::insertDriver(q, eight);
    EXPECT_EQ(store::nextDriverNumber(q), 9);
    dbase::setSql(q, "delete from fahrer where pnmr= 8");
    dbase::execute(q);
    // Once 8 is deleted the highest number is 7 again, so 8 is handed out anew. No used number is
    // remembered.
    EXPECT_EQ(store::nextDriverNumber(q), 8);
    // The number query leaves the shared query closed.
    EXPECT_FALSE(q.Active());
}

TEST_F(StoreTest, EmptyTablesHandOutNumberOne) {
    dbase::TQuery q(db);
    dbase::setSql(q, "delete from fahrer");
    dbase::execute(q);
    dbase::setSql(q, "delete from clubs");
    dbase::execute(q);
    EXPECT_EQ(store::nextDriverNumber(q), 1);
    EXPECT_EQ(store::nextClubNumber(q), 1);
}

TEST_F(StoreTest, NewClubGetsTheNextNumberAndTheNameAsTyped) {
    dbase::TQuery q(db);
    EXPECT_EQ(store::createClub(q, " AC Mitte"), 6);
    EXPECT_EQ(rows("clubs").last(), QStringLiteral("6| AC Mitte|None"));
}

// With no number label, the driver is stored as 999, and every empty text field, the club field
// included, becomes "-". The region stays blank.
TEST_F(StoreTest, InsertWritesDashesFor999AndEmptyFields) {
    store::DriverForm f;
    f.aktClnr = 3;
    f.name = "Neu";
    f.aktClubname = "MSC Nord";  // the club field is empty: "-" all the same
    dbase::TQuery q(db);
    store::insertDriver(q, f);

    // pnmr|clnr|sex|name|vorname|strasse|nat|plz|ort|club|lizenz|region
    EXPECT_EQ(rows("fahrer").last(), QStringLiteral("999|3|-|Neu|-|-|-|-|-|-|-|None"));
    EXPECT_EQ(store::driverListText("Neu", "-", false), QStringLiteral("Neu -"));
}

TEST_F(StoreTest, SavingADriverWithANewClubMovesAllHisParticipantRows) {
    store::DriverForm f = lang();
    f.numberLabel = "7";
    f.name = "Kurz";
    f.vorname = "Tim";
    dbase::TQuery q(db);
    // Both participant rows of driver 7 move to club 5, while driver 1's row (start number 13)
    // keeps club 3. The driver row takes the club's name and number.
    store::updateDriver(q, f);

    EXPECT_EQ(mannumByStartnr(), (QStringList{"11=5", "12=5", "13=3"}));
    EXPECT_TRUE(drivers().contains("7|Kurz|Tim|RG Süd|5"));
}

TEST_F(StoreTest, ANumberLabelThatIsNoNumberWritesNothing) {
    store::DriverForm f = lang();
    f.numberLabel = "x1";
    dbase::TQuery q(db);
    // The label is checked before anything is written, so the table keeps its three rows.
    EXPECT_THROW(store::insertDriver(q, f), std::invalid_argument);
    EXPECT_EQ(rows("fahrer").size(), 3);
}

TEST_F(StoreTest, DeletingADriverRefusesOneEnteredForTheDay) {
    struct Case {
        int pnmr;
        store::DeleteOutcome outcome;
    };
    // Driver 7 has participant rows and is refused; driver 2 has none and is deleted. The cases
    // share the query and run in order.
    const Case cases[] = {{7, store::DeleteOutcome::Refused}, {2, store::DeleteOutcome::Deleted}};
    dbase::TQuery q(db);
    for (const Case& c : cases) EXPECT_EQ(store::deleteDriver(q, c.pnmr), c.outcome) << c.pnmr;
    EXPECT_EQ(drivers(), (QStringList{"1|Lang|Max||3", "7|Kurz|Tim||3"}));
}

TEST_F(StoreTest, AClubWithDriversEnteredForTheDayIsNotDeleted) {
    dbase::TQuery q(db);
    // Club 3 holds entered driver 7, so neither the club nor any of its drivers is removed.
    EXPECT_EQ(store::deleteClub(q, 3), store::DeleteOutcome::Refused);
    EXPECT_EQ(rows("clubs").size(), 2);
    EXPECT_EQ(rows("fahrer").size(), 3);
}

TEST_F(StoreTest, DeletingAClubTakesItsDriversAlong) {
    dbase::TQuery q(db);
    // Club 5 only had driver 2, who is not entered, so the club and driver 2 both go.
    EXPECT_EQ(store::deleteClub(q, 5), store::DeleteOutcome::Deleted);
    EXPECT_EQ(rows("clubs"), QStringList{"3|MSC Nord|None"});
    EXPECT_EQ(drivers(), (QStringList{"1|Lang|Max||3", "7|Kurz|Tim||3"}));
}

TEST_F(StoreTest, DeleteAllEmptiesAndPacksBothTables) {
    dbase::TQuery q(db);
    dbase::TTable table1(db), table2(db);
    table2.setTableName("fahrer.dbf");
    // table1 is passed without a table name, and table2 is named after the driver table.
    store::deleteAllDriversAndClubs(q, table1, table2);

    EXPECT_TRUE(rows("fahrer").isEmpty());
    EXPECT_TRUE(rows("clubs").isEmpty());
    for (const char* table : {"fahrer", "clubs"}) {
        QFile f(dir.path() + "/" + table + ".dbf");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray header = f.read(8);
        // Bytes 4 to 7 of a dBase header hold the record count, so zero means the deleted records
        // were packed out of the file, not just marked.
        EXPECT_EQ(header.mid(4, 4), QByteArray(4, '\0')) << table << ": deleted records are packed away";
    }
    EXPECT_FALSE(table1.Exclusive());
    EXPECT_FALSE(table1.Active());
    // The participant table is left untouched.
    EXPECT_EQ(rows("teilnehmer").size(), 3);
}

// New numbers on tables holding exactly the given numbers, in file order;
// 0 stands for a blank number.
TEST(NextNumbers, AreTheHighestNumberPlusOne) {
    const struct {
        std::vector<int> numbers;
        int next;
    } cases[] = {{{}, 1}, {{5}, 6}, {{1, 2}, 3}, {{1, 2, 7}, 8}, {{7, 2, 1}, 8}, {{0}, 1}, {{4, 0}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.numbers.size() << " rows, expecting " << c.next);
        QTemporaryDir dir;
        // A fresh folder per case, with empty tables created before the inserts.
        coredata::createMissingTables(dir.path());
        dbase::TDatabase db;
        db.OpenFolder(dir.path());
        dbase::TQuery q(db);
        for (int n : c.numbers) {
            const QString value = n ? QString::number(n) : QStringLiteral("NULL");
            dbase::setSql(q, "insert into fahrer (pnmr, name) values (" + value + ", 'Lang')");
            dbase::execute(q);
            dbase::setSql(q, "insert into clubs (clubnummer, clubname) values (" + value + ", 'MSC')");
            dbase::execute(q);
        }
        EXPECT_EQ(store::nextDriverNumber(q), c.next);
        EXPECT_EQ(store::nextClubNumber(q), c.next);
        // A new club takes the next number, so the following proposal is one higher.
        EXPECT_EQ(store::createClub(q, "Neu"), c.next);
        EXPECT_EQ(store::nextClubNumber(q), c.next + 1);
    }
}

TEST(StoreQuestions, DeleteAllQuestionsEndWithABlank) {
    EXPECT_EQ(store::deleteAllDriversQuestion(), QStringLiteral("Achtung! Sie löschen alle Fahrer!! "));
    EXPECT_EQ(store::deleteAllClubsQuestion(), QStringLiteral("Achtung! Sie löschen alle Clubs!! "));
}

// Max is there twice, the second time as an exact copy; Moritz and Mia are
// other drivers under Max's number; Null has none.
class DuplicateCleanup : public StoreTest {
  protected:
    // Replaces StoreTest's setup completely: only the driver table is written here.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fixture::writeTable(
            dir.path(), coredata::fahrerLayout(),
            "[{'pnmr': 3, 'name': 'Lang', 'vorname': 'Max'}, {'pnmr': 5, 'name': 'Eins'},"
            " {'pnmr': 3, 'name': 'Lang', 'vorname': 'Moritz'}, {'pnmr': 0, 'name': 'Null'},"
            " {'pnmr': 3, 'name': 'Lang', 'vorname': 'Mia'}, {'pnmr': 3, 'name': 'Lang', 'vorname': 'Max'}]");
        db.OpenFolder(dir.path());
    }
};

TEST_F(DuplicateCleanup, OnlyExactCopiesAreDeletedAndOtherDriversGetFreeNumbers) {
    dbase::TQuery q(db);
    // New numbers count up from the highest valid one, 5. The driver without a number comes first
    // with 6, then the other drivers under number 3 in file order with 7 and 8, and last the exact
    // copy of Max is deleted.
    EXPECT_EQ(store::loescheDoppelteFahrer(q),
              (QStringList{"Ohne gültige Nummer: Null hat die neue Nr.6 erhalten.",
                           "Nr.3 doppelt vergeben: Lang Moritz hat die neue Nr.7 erhalten.",
                           "Nr.3 doppelt vergeben: Lang Mia hat die neue Nr.8 erhalten.",
                           "Doppeleintrage Nr.3 Lang Max gelöscht!"}));
    QStringList left;
    for (const QString& row : rows("fahrer")) left << row.section('|', 0, 0) + " " + row.section('|', 4, 4);
    // The rows stay in file order and are renumbered in place. Only the copy of Max is gone.
    EXPECT_EQ(left, (QStringList{"3 Max", "5 ", "7 Moritz", "6 ", "8 Mia"}));
    // A second run finds nothing left to change.
    EXPECT_TRUE(store::loescheDoppelteFahrer(q).isEmpty());
}

// What every start runs: the repair of blank fields, then the clean-up.
// Drivers without a number (as another program or an import leaves them)
// used to become 0 and then be deleted as repeats.
TEST_F(StoreTest, DriversWithoutANumberSurviveTheStart) {
    dbase::TQuery q(db);
    for (const char* name : {"Ohne", "Auch Ohne"}) {
        dbase::setSql(q, QString("insert into fahrer (name, vorname) values ('%1', 'Nummer')").arg(name));
        dbase::execute(q);
    }
    // The clean-up reports nothing, so the numbers 8 and 9 (the highest, 7, plus one and plus two)
    // come from the repair.
    coredata::repairEmptyFields(q);
    EXPECT_TRUE(store::loescheDoppelteFahrer(q).isEmpty());
    QStringList numbers;
    for (const QString& row : drivers()) numbers << row.section('|', 0, 1);
    EXPECT_EQ(numbers, (QStringList{"1|Lang", "2|Jäger", "7|Kurz", "8|Ohne", "9|Auch Ohne"}));
}

TEST(NumberedListLine, LineAndNumberBack) {
    // A list line is a tab, the number, a tab and then the text.
    EXPECT_EQ(store::numberedListLine(12, "Lang Max"), QStringLiteral("\t12\tLang Max"));
    EXPECT_EQ(store::driverListText("Lang", QString(), true), QStringLiteral("Lang"));
    struct Case {
        const char* line;
        qint64 number;
    };
    for (const Case& c : {Case{"\t4\t1. MSC-Nord", 4}, Case{"\t12\tLang Max", 12}, Case{"\t0\t-", 0}})
        EXPECT_EQ(store::numberFromListLine(QString::fromUtf8(c.line)), c.number) << c.line;
    // An empty text, a line without tabs, an empty number and a number that is not a number all
    // throw.
    for (const char* bad : {"", "Lang Max", "\t\tLang", "\tx\tLang"})
        EXPECT_THROW(store::numberFromListLine(QString::fromUtf8(bad)), std::invalid_argument) << bad;
}
