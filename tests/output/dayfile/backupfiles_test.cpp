#include "output/dayfile/backupfiles.h"

#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace dayfile;

TEST(BackupFiles, NamesCarryTheTimeOfDayAndTheOrganiser) {
    EXPECT_EQ(backupName(QTime(14, 5, 0), "MSC Quirl"), "14-05-00_autosave_MSC Quirl");
    EXPECT_EQ(backupName(QTime(9, 7, 3), ""), "09-07-03_autosave_");
    EXPECT_EQ(backupName(QTime(9, 7, 3), "AC a/b\\c"), "09-07-03_autosave_AC a-b-c");
}

TEST(BackupFiles, EachDayHasItsOwnFolderBelowTheBackupRoot) {
    EXPECT_EQ(backupRoot("/base"), "/base/quirlbahn/QBsicherung");
    EXPECT_EQ(backupFolder("/base", QDate(2026, 12, 12)), "/base/quirlbahn/QBsicherung/2026-12-12/");
}

TEST(BackupFiles, OfferedSaveNameHasDashesInTheDate) {
    EXPECT_EQ(defaultSaveName("MSC Quirl", "12.06.2004"), "QBWertung_MSC Quirl_12-06-2004");
}

TEST(BackupFiles, FolderIsCreatedWithItsParentsOrReportedImpossible) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/a/b/c/";
    EXPECT_TRUE(ensureFolder(folder));
    EXPECT_TRUE(QDir(folder).exists());
    QFile blocker(home.home() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(ensureFolder(home.home() + "/file/below/"));
}
