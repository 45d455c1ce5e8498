// What the driver database window reads, on tables written by python3-dbf:
// NULL fields, the list lines, the search items and the lookups of a hit.

#include "entry/driverlists/driverlists.h"

#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// Driver 4 has no first name, no club number and no address; 9 and 3 share
// the surname Bauer; "Baumann" sorts between them and "bauer" typed in
// small letters.
class DriverTables : public ::testing::Test {
  protected:
    // Writes the driver table, the club table and an empty participant table before opening the
    // folder, so the database sees all three.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fixture::writeTable(dir.path(), coredata::fahrerLayout(),
                            "[{'pnmr': 9, 'clnr': 2, 'sex': 'w', 'name': 'Bauer', 'vorname': 'Lena', 'strasse': "
                            "'Weg 1', 'nat': 'D', 'plz': '12345', 'ort': 'Au', 'lizenz': 'L9'},"
                            " {'pnmr': 3, 'clnr': 5, 'sex': 'm', 'name': 'Bauer', 'vorname': 'Anton'},"
                            " {'pnmr': 4, 'name': 'Zander'},"
                            " {'pnmr': 12, 'clnr': 2, 'name': 'Baumann', 'vorname': 'Jörg 2000'}]");
        fixture::writeTable(dir.path(), coredata::clubsLayout(),
                            "[{'clubnummer': 5, 'clubname': 'RG Süd'}, {'clubnummer': 2, 'clubname': 'MSC Nord'},"
                            " {'clubnummer': 1234, 'clubname': 'AC Ost'}]");
        fixture::writeTable(dir.path(), coredata::teilnehmerLayout(), "[]");
        db.OpenFolder(dir.path());
    }

    // dir is declared before db and query, so the folder outlives both. query takes db by
    // reference and, declared after it, is built after db and destroyed before it.
    QTemporaryDir dir;
    dbase::TDatabase db;
    dbase::TQuery query{db};
};

TEST_F(DriverTables, DriversAreListedBySurnameWithTheirNumber) {
    QStringList lines;
    // A list line is a tab, the driver number, a tab, then surname and first name. Zander's
    // missing first name leaves just the surname, and readDrivers leaves the query closed.
    for (const driverlists::DriverRow& row : driverlists::readDrivers(query)) lines << row.listLine;
    // Equal surnames keep no particular order among themselves.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.mid(0, 2).contains("\t9\tBauer Lena"));
    EXPECT_TRUE(lines.mid(0, 2).contains("\t3\tBauer Anton"));
    EXPECT_EQ(lines.mid(2), QStringList({"\t12\tBaumann Jörg 2000", "\t4\tZander"}));
    EXPECT_FALSE(query.Active());
}

TEST_F(DriverTables, EmptyFieldsShowADashAndNoClubNumberIsZero) {
    // Searching by surname alone finds Zander, whose NULL text fields all read as a dash and whose
    // missing club number reads as 0.
    const std::optional<driverlists::DriverRow> zander = driverlists::locateDriver(query, "Z");
    ASSERT_TRUE(zander);
    EXPECT_EQ(zander->pnmr, 4);
    EXPECT_EQ(zander->clnr, 0);
    for (const QString& field :
         {zander->sex, zander->vorname, zander->strasse, zander->nat, zander->plz, zander->ort, zander->lizenz})
        EXPECT_EQ(field, "-");
    // The first name narrows the two Bauer rows to Lena, whose fields come back exactly as
    // written.
    const std::optional<driverlists::DriverRow> lena = driverlists::locateDriver(query, "Bauer", "Le");
    ASSERT_TRUE(lena);
    EXPECT_EQ(QStringList(
                  {lena->sex, lena->name, lena->vorname, lena->strasse, lena->nat, lena->plz, lena->ort, lena->lizenz}),
              QStringList({"w", "Bauer", "Lena", "Weg 1", "D", "12345", "Au", "L9"}));
    EXPECT_EQ(lena->clnr, 2);
}

TEST_F(DriverTables, ClubsAreListedByNameWithTheirNumber) {
    QStringList lines;
    // Clubs sort by name, so AC Ost, with the four-digit number 1234, comes first.
    for (const driverlists::ClubRow& row : driverlists::readClubs(query)) lines << row.listLine;
    EXPECT_EQ(lines, QStringList({"\t1234\tAC Ost", "\t2\tMSC Nord", "\t5\tRG Süd"}));
}

TEST_F(DriverTables, SearchItemsAreSurnamesAndTheFirstNamesOfOneSurname) {
    // Surnames come in name order with repeats kept. First names are sorted, so Anton comes before
    // Lena.
    EXPECT_EQ(driverlists::surnames(query), QStringList({"Bauer", "Bauer", "Baumann", "Zander"}));
    EXPECT_EQ(driverlists::firstNames(query, "Bauer"), QStringList({"Anton", "Lena"}));
    // The first names belong to exactly the typed surname.
    EXPECT_EQ(driverlists::firstNames(query, "Bau"), QStringList());
}

TEST_F(DriverTables, LookupsTakeTheFirstRowBeginningWithTheTextIgnoringCase) {
    struct Case {
        QString name, vorname;
        std::optional<int> pnmr;
    };
    // Both names match by prefix without regard to case: "jörg 2" finds Baumann's "Jörg 2000",
    // while "Jörg" with surname Bauer finds nothing because no Bauer has that first name.
    const Case cases[] = {
        {"baum", "", 12},           // case ignored
        {"Bauer", "a", 3},          // both names
        {"Bauer", "Lena", 9},       //
        {"Bauer", "Jörg", {}},      // first name of another surname
        {"Baumann", "jörg 2", 12},  //
        {"Meier", "", {}},          //
    };
    for (const Case& c : cases) {
        const auto found = driverlists::locateDriver(query, c.name, c.vorname);
        EXPECT_EQ(found ? std::optional<int>(found->pnmr) : std::nullopt, c.pnmr) << c.name.toStdString();
    }
    // A club is found by the start of its name: msc gives club 2, and TV matches none.
    EXPECT_EQ(driverlists::locateDriver(query, "BAUM")->pnmr, 12);
    EXPECT_EQ(driverlists::locateClub(query, "msc")->clubnummer, 2);
    EXPECT_EQ(driverlists::locateClub(query, "RG Süd")->clubname, "RG Süd");
    EXPECT_FALSE(driverlists::locateClub(query, "TV"));
}

TEST_F(DriverTables, FirstDriverNumberIsTheFirstBySurname) {
    // Both Bauers sort first and their order is open, so either 9 or 3 may come back. With no
    // drivers left there is no number.
    EXPECT_TRUE(driverlists::firstDriverNumber(query) == 9 || driverlists::firstDriverNumber(query) == 3);
    dbase::setSql(query, "delete from fahrer");
    dbase::execute(query);
    EXPECT_FALSE(driverlists::firstDriverNumber(query));
}

TEST_F(DriverTables, AnyParticipantOfTheDay) {
    // The participant table starts empty, so the answer turns true only after one row is inserted.
    EXPECT_FALSE(driverlists::anyParticipantEntered(query));
    dbase::setSql(query, "insert into teilnehmer (pnmr, startnr) values (3, 7)");
    dbase::execute(query);
    EXPECT_TRUE(driverlists::anyParticipantEntered(query));
}

// Builds a driver row whose list line is "\tN\tDN" for driver number N.
driverlists::DriverRow driver(int pnmr, int clnr) {
    driverlists::DriverRow row;
    row.pnmr = pnmr;
    row.clnr = clnr;
    row.listLine = QStringLiteral("\t%1\tD%1").arg(pnmr);
    return row;
}

// A club row of number N, name CN and list line "\tN\tCN".
driverlists::ClubRow club(int nr) { return {nr, QStringLiteral("C%1").arg(nr), QStringLiteral("\t%1\tC%1").arg(nr)}; }

TEST(DriverView, TheShownDriverBringsHisClub) {
    struct Case {
        int aktPnmr, aktClnr;
        int driverIndex;
        std::optional<int> shownPnmr;
        int clnrAfter;
        int clubIndex;
        std::optional<int> shownClub;
    };
    // Drivers and clubs are given unsorted. The view keeps their order, as the final checks on
    // driverLines and clubNames show.
    const std::vector<driverlists::DriverRow> drivers = {driver(7, 20), driver(3, 10), driver(5, 0)};
    const std::vector<driverlists::ClubRow> clubs = {club(30), club(10), club(20)};
    const Case cases[] = {
        {3, 30, 1, 3, 10, 1, 10},    // the driver's club replaces the window's
        {7, 0, 0, 7, 20, 2, 20},     //
        {5, 10, 2, 5, 0, 0, {}},     // a driver without club: the first club line
        {99, 30, 0, {}, 30, 0, 30},  // no driver of that number: the window's club stays
        {99, 99, 0, {}, 99, 0, {}},  //
    };
    for (const Case& c : cases) {
        const driverlists::View view = driverlists::buildView(drivers, clubs, c.aktPnmr, c.aktClnr);
        EXPECT_EQ(view.driverIndex, c.driverIndex) << c.aktPnmr;
        EXPECT_EQ(view.driver ? std::optional<int>(view.driver->pnmr) : std::nullopt, c.shownPnmr) << c.aktPnmr;
        EXPECT_EQ(view.aktClnr, c.clnrAfter) << c.aktPnmr;
        EXPECT_EQ(view.clubIndex, c.clubIndex) << c.aktPnmr;
        EXPECT_EQ(view.club ? std::optional<int>(view.club->clubnummer) : std::nullopt, c.shownClub) << c.aktPnmr;
    }
    const driverlists::View view = driverlists::buildView(drivers, clubs, 3, 0);
    EXPECT_EQ(view.driverLines, QStringList({"\t7\tD7", "\t3\tD3", "\t5\tD5"}));
    EXPECT_EQ(view.clubNames, QStringList({"C30", "C10", "C20"}));
}

TEST(DriverView, EmptyTablesSelectNothing) {
    // With no rows both indexes are -1, and the window's club number 4 is kept.
    const driverlists::View view = driverlists::buildView({}, {}, 1, 4);
    EXPECT_EQ(view.driverIndex, -1);
    EXPECT_EQ(view.clubIndex, -1);
    EXPECT_EQ(view.aktClnr, 4);
}

}  // namespace
