/*
 * Tests the driver lookup and the free functions around it against a temporary event folder. The
 * folder holds one numbered participant and four drivers added straight to the driver table, one
 * of them in club 99, which has no row. The lookup is opened on the shared query only after all
 * rows are written, and each test then checks name searches, the surname and first-name lists, the
 * step from start number to driver, and the helper that takes a driver number out of a text.
 */
#include "entry/participant/driverlookup.h"
#include "entry/participant/drivereditdata.h"
#include "tests/entry/participant/entrytables.h"

namespace {

using entrytest::EntryTables;

class DriverLookupTest : public EntryTables {
  protected:
    void SetUp() override {
        EntryTables::SetUp();
        fill(numbered(1, 1, 1));  // club 1 exists; driver 1001 "Fahrer1 Max"
        addDriver(20, "Zander", "Tim", 1);
        addDriver(21, "Bauer", "Lena", 1);
        addDriver(22, "Bauer", "Anna", 1);
        addDriver(23, "Ohneclub", "Paul", 99);  // club 99 has no row
        // Opened after the inserts, so the rows it holds include the added drivers.
        lookup.open(*query);
    }
    participant::DriverLookup lookup;
};

TEST_F(DriverLookupTest, DriverWithoutClubRowIsNotFound) {
    EXPECT_FALSE(lookup.locateName("Ohneclub"));
    // The four rows are driver 1001 and the three drivers of club 1. Driver 23 is left out because
    // his club has no row.
    EXPECT_EQ(lookup.rows().size(), 4u);
}

TEST_F(DriverLookupTest, SearchesArePartialAndIgnoreCase) {
    struct Case {
        QString name, vorname;
        bool found;
        int pnmr;
    };
    // The cases run in order on one lookup, so each current row depends on the case before. The
    // empty search lands on 22 (Bauer Anna sorts before Bauer Lena), and the last case then keeps
    // that 22.
    const Case cases[] = {
        {"bau", "", true, 22},                          // two Bauers: the first in first-name order
        {"Bauer", "le", true, 21},                      // the first name picks the right one
        {"ZAND", "t", true, 20},   {"", "", true, 22},  // an empty text begins every name
        {"Bauer", "X", false, 22},                      // a failed search keeps the row found last
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lookup.locateName(c.name, c.vorname), c.found) << c.name.toStdString();
        // ASSERT ends the loop before a null current row would be dereferenced.
        ASSERT_NE(lookup.current(), nullptr);
        EXPECT_EQ(lookup.current()->pnmr, c.pnmr) << c.name.toStdString() << "/" << c.vorname.toStdString();
    }
}

TEST_F(DriverLookupTest, SurnamesKeepOnePerDriverAndFirstNamesFollowTheSurname) {
    // Unlike the lookup's rows, this list also holds the clubless Ohneclub, and each driver gives
    // one entry.
    EXPECT_EQ(participant::surnames(*query), QStringList({"Bauer", "Bauer", "Fahrer1", "Ohneclub", "Zander"}));
    EXPECT_EQ(participant::firstNames(*query, "Bauer"), QStringList({"Anna", "Lena"}));
    // First names need the whole surname, while locateName also matches a prefix.
    EXPECT_TRUE(participant::firstNames(*query, "Bau").isEmpty());
}

TEST_F(DriverLookupTest, DriverOfAStartNumberWithHisClub) {
    EXPECT_EQ(participant::driverOfStartNumber(*query, 1), 1001);
    // No participant has start number 2, so the call throws rather than returning a number.
    EXPECT_THROW(participant::driverOfStartNumber(*query, 2), std::runtime_error);
    const auto driver = participant::driverWithClub(*query, 1001);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->name, "Fahrer1");
    EXPECT_EQ(driver->clubname, "MSC 1");
    // The detail-panel query still returns driver 23, keeping his club number 99 with an empty
    // club name.
    const auto clubless = participant::driverForDetailPanel(*query, 23);
    ASSERT_TRUE(clubless);
    EXPECT_EQ(clubless->clnr, 99);
    EXPECT_EQ(clubless->clubname, "");
    EXPECT_FALSE(participant::driverWithClub(*query, 555));
}

// A start number given twice must not open one of the two drivers at random.
TEST_F(DriverLookupTest, AStartNumberOfTwoDriversNamesBoth) {
    // Driver 20 now also holds start number 1, so start number 1 belongs to both 20 and 1001.
    dbase::setSql(*query, "insert into teilnehmer (pnmr, startnr, klasse) values (20, 1, 2)");
    dbase::execute(*query);
    try {
        participant::driverOfStartNumber(*query, 1);
        ADD_FAILURE() << "a repeated start number was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  "Die Startnummer 1 ist mehrfach vergeben (Fahrer-Nr. 20, 1001). "
                  "Bitte den Teilnehmer in der Klassenliste wählen.");
    }
}

TEST(DriverNumberText, TakesTheTextAfterTheColon) {
    EXPECT_EQ(participant::driverNumberFromText("interne Nr.: 17"), "17");
    EXPECT_EQ(participant::driverNumberFromText("17"), "17");
    // The result is cut to ten characters: "12345678901234" gives "1234567890".
    EXPECT_EQ(participant::driverNumberFromText("Nr.:12345678901234"), "1234567890");
}

}  // namespace
