/*
 * Checks how backup and save names are built from a time or date and the organiser's name, where
 * the per-day backup folders lie below a base folder, and whether a folder is created with its
 * parents or reported as impossible. Names are checked as strings and also by writing real files
 * into a fresh folder below an isolated home. That proves the cut of a long organiser's name
 * against the actual file system.
 */
#include "output/dayfile/backupfiles.h"

#include "core/wholefile/wholefile.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace dayfile;

TEST(BackupFiles, NamesCarryTheTimeOfDayAndTheOrganiser) {
    testenv::IsolatedHome home;
    EXPECT_EQ(backupName(QTime(14, 5, 0), "MSC Quirl", home.home()), "14-05-00_autosave_MSC Quirl");
    EXPECT_EQ(backupName(QTime(9, 7, 3), "", home.home()), "09-07-03_autosave_");
    // Each slash and backslash in the organiser's name becomes a dash, since either would
    // otherwise split the name into folders.
    EXPECT_EQ(backupName(QTime(9, 7, 3), "AC a/b\\c", home.home()), "09-07-03_autosave_AC a-b-c");
}

// An organiser's name of thousands of characters (a hand-edited settings
// file) is cut at its end, never inside a character, so that the backup and
// the day file can still be written into the folder, each under a name of
// its own time or date.
TEST(BackupFiles, ALongOrganiserIsCutToWhatTheFileSystemTakes) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/QBsicherung/2026-12-12/";  // not created yet
    for (const QString& letter : {QString("x"), QString("Ä"), QString("𝄞")}) {
        const QString organiser = letter.repeated(5000);
        // The folder passed in does not exist yet, so the name is computed before the mkpath below
        // creates it.
        const QString backup = backupName(QTime(14, 5, 0), organiser, folder);
        const QString saved = defaultSaveName(organiser, "12.06.2004", folder);
        EXPECT_TRUE(backup.startsWith("14-05-00_autosave_" + letter.repeated(50)));
        EXPECT_TRUE(saved.startsWith("QBWertung_" + letter.repeated(50)) && saved.endsWith(letter + "_12-06-2004"))
            << saved.toStdString();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : {backup, saved}) {
            // A round trip through UTF-8 shows that no character was split: the clef sign takes
            // two UTF-16 units, and a lone half would not come back equal.
            EXPECT_EQ(QString::fromUtf8(name.toUtf8()), name) << "a character cut in half";
            EXPECT_NO_THROW(wholefile::writeWhole(folder + name + ".txt", "1007#7#1#\r\n"));
            // The name plus the '.txt.neu~' suffix must still be over 250 bytes, so the name is
            // not cut much shorter than the file system allows.
            EXPECT_GT(QFile::encodeName(name + ".txt.neu~").size(), 250) << "cut shorter than needed";
        }
        QDir(folder).removeRecursively();
    }
}

TEST(BackupFiles, EachDayHasItsOwnFolderBelowTheBackupRoot) {
    EXPECT_EQ(backupRoot("/base"), "/base/quirlbahn/QBsicherung");
    EXPECT_EQ(backupFolder("/base", QDate(2026, 12, 12)), "/base/quirlbahn/QBsicherung/2026-12-12/");
}

TEST(BackupFiles, OfferedSaveNameHasDashesInTheDate) {
    EXPECT_EQ(defaultSaveName("MSC Quirl", "12.06.2004", "/tmp"), "QBWertung_MSC Quirl_12-06-2004");
}

TEST(BackupFiles, FolderIsCreatedWithItsParentsOrReportedImpossible) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/a/b/c/";
    EXPECT_TRUE(ensureFolder(folder));
    EXPECT_TRUE(QDir(folder).exists());
    QFile blocker(home.home() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file in the path makes creating the folder impossible, and ensureFolder reports this
    // as false rather than throwing.
    EXPECT_FALSE(ensureFolder(home.home() + "/file/below/"));
}
