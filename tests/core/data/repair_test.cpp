// The start-up repair of blank fields in fahrer and clubs.

#include "core/data/repair.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "tests/core/data/dbffixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh temporary folder with fahrer, clubs and teilnehmer tables and a database
// opened on it.
class RepairTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Driver 1 is complete, driver 2 has only a name, the third row is
        // blank throughout.
        fixture::writeTable(dir.path(), coredata::fahrerLayout(),
                            "[{'pnmr': 1, 'clnr': 4, 'sex': 'w', 'name': 'Jäger', 'vorname': 'Lea',"
                            "  'strasse': 'Hauptstraße 5', 'nat': 'D', 'plz': '12345', 'ort': 'Köln',"
                            "  'club': 'RG Nord', 'lizenz': 'L-1', 'region': 3},"
                            " {'pnmr': 2, 'name': 'Huber'},"
                            " {}]");
        // The second club row has no clubnummer and is the one the repair must number.
        fixture::writeTable(dir.path(), coredata::clubsLayout(),
                            "[{'clubnummer': 4, 'clubname': 'RG Nord', 'region': 3}, {'clubname': 'Ohne Nummer'}]");
        // The teilnehmer row leaves most fields blank, which lets a test show that participants
        // are not repaired.
        fixture::writeTable(dir.path(), coredata::teilnehmerLayout(), "[{'pnmr': 2, 'startnr': 5}]");
        // The folder is opened only after all three tables are written, so the database sees them.
        db.OpenFolder(dir.path());
    }

    // Reads the file from disk again, so checks see what the repair actually wrote.
    QStringList rows(const QString& table) { return fixture::readTable(dir.path() + "/" + table + ".dbf").rows; }

    QTemporaryDir dir;
    dbase::TDatabase db;
};

}  // namespace

// A blank number becomes the next free one: 0 would be taken for a repeat
// by the duplicate clean-up and the driver deleted.
TEST_F(RepairTest, BlankDriverAndClubFieldsGetDefaultsAndFilledOnesStay) {
    dbase::TQuery Query1(db);
    coredata::repairEmptyFields(Query1);

    // pnmr|clnr|sex|name|vorname|strasse|nat|plz|ort|club|lizenz|region
    EXPECT_EQ(rows("fahrer"), (QStringList{"1|4|w|Jäger|Lea|Hauptstraße 5|D|12345|Köln|RG Nord|L-1|3",
                                           "2|1|-|Huber|-|-|-|-|-|-|-|0", "3|1|-|-|-|-|-|-|-|-|-|0"}));
    // The club without a number gets 5, one above the highest existing number 4. In fahrer, the
    // blank third row gets pnmr 3, after 1 and 2, and blank club numbers become 1, blank texts "-"
    // and blank regions 0.
    EXPECT_EQ(rows("clubs"), (QStringList{"4|RG Nord|3", "5|Ohne Nummer|0"}));
    // The repair leaves the shared query closed, so the caller can reuse it.
    EXPECT_FALSE(Query1.Active());
}

TEST_F(RepairTest, ParticipantsAreNotRepaired) {
    const QStringList before = rows("teilnehmer");
    dbase::TQuery Query1(db);
    coredata::repairEmptyFields(Query1);
    EXPECT_EQ(rows("teilnehmer"), before);
    // "None" in the stored row shows that its blank fields are still blank after the repair.
    EXPECT_TRUE(before.first().contains("None"));
}

// Running the driver repair again on an already repaired table changes no row. A RequestLive the
// caller set to false is still false afterwards.
TEST_F(RepairTest, SharedQueryKeepsItsLiveSettingAndACompleteTableIsUnchanged) {
    dbase::TQuery Query1(db);
    coredata::repairEmptyFields(Query1);
    const QStringList repaired = rows("fahrer");
    Query1.RequestLive = false;
    coredata::repairDriverTable(Query1);
    EXPECT_FALSE(Query1.RequestLive);
    EXPECT_EQ(rows("fahrer"), repaired);
}

// A fresh database is opened after clubs.dbf is removed; the repair then throws EDatabaseError
// instead of skipping the table.
TEST_F(RepairTest, MissingTableRaises) {
    QFile::remove(dir.path() + "/clubs.dbf");
    dbase::TDatabase other;
    other.OpenFolder(dir.path());
    dbase::TQuery Query1(other);
    EXPECT_THROW(coredata::repairEmptyFields(Query1), dbase::EDatabaseError);
}
