// The alias quirl15 in aliases.ini and creating tables.

#include "dbasetestutil.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using dbase::EDatabaseError;

// The [anderer] section written first must survive writeAlias, which is checked at 849.
TEST(Alias, WrittenAliasIsResolvedAndOtherSectionsStay) {
    testenv::IsolatedHome home;
    QDir().mkpath(home.configDir());
    QFile ini(home.configDir() + "/aliases.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[anderer]\nPATH=/srv/anders\n");
    ini.close();
    dbtest::Folder folder;
    dbase::writeAlias("quirl15", folder.path());
    EXPECT_EQ(dbase::aliasFolder("quirl15"), folder.path());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("/srv/anders"));

    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    dbase::TDatabase db;
    // Open takes the alias name and resolves it through aliases.ini to the folder written above.
    db.Open("quirl15");
    EXPECT_EQ(dbtest::column(db, "select count(*) as anzahl from teilnehmer", "anzahl"), "0");
}

TEST(Alias, MissingAliasOrFolderNamesBoth) {
    testenv::IsolatedHome home;
    try {
        // With no aliases.ini at all, the error names both the alias and the file.
        dbase::aliasFolder("quirl15");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("quirl15"));
        EXPECT_TRUE(e.message().contains("aliases.ini"));
    }
    // Now the alias exists but its folder does not, so Open must fail and name the alias and the
    // folder.
    dbase::writeAlias("quirl15", home.home() + "/weg");
    try {
        dbase::TDatabase db;
        db.Open("quirl15");
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("quirl15"));
        EXPECT_TRUE(e.message().contains(home.home() + "/weg"));
    }
}

TEST(CreateTable, MakesAnEmptyLevel4TableAndNeverReplacesOne) {
    dbtest::Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    QByteArray b = dbtest::readBytes(folder.path("teilnehmer.dbf"));
    // The first header byte is 0x03, which marks the level-4 table, and the file ends with the
    // 0x1A end marker.
    EXPECT_EQ(b[0], char(0x03));
    EXPECT_EQ(b.back(), char(0x1A));
    EXPECT_THROW(dbtest::createParticipants(folder.path("teilnehmer.dbf")), EDatabaseError);
    // A name that differs only in case still counts as the existing table, so it is not replaced.
    EXPECT_THROW(dbtest::createParticipants(folder.path("Teilnehmer.DBF")), EDatabaseError);
    // A field name longer than dBase's ten characters and the field type 'I' are both refused for
    // a level-4 table.
    EXPECT_THROW(dbase::createTable(folder.path("x.dbf"), {{"ZU_LANGER_NAME", 'C', 5, 0}}), EDatabaseError);
    EXPECT_THROW(dbase::createTable(folder.path("x.dbf"), {{"NR", 'I', 4, 0}}), EDatabaseError);
    // An outside reader opens the new table and finds no records.
    EXPECT_EQ(dbtest::readWithDbfread(folder.path("teilnehmer.dbf")).size(), 0);
}
