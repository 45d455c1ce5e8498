// The program's folders at start: tables that cannot be written, and the
// leftovers of writes cut short.
#include "core/datafolder/datafolder.h"

#include "core/data/tables.h"
#include "tests/support/childprocess.h"
#include "tests/support/killedwrite.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// Each test gets an isolated home whose event folder already holds all tables. Both tests
// therefore start from a complete, writable folder.
class DataFolder : public ::testing::Test {
  protected:
    DataFolder() {
        QDir().mkpath(eventFolder());
        coredata::createMissingTables(eventFolder());
    }
    QString eventFolder() const { return home.home() + "/Veranstaltung 2026"; }

    testenv::IsolatedHome home;
};

TEST_F(DataFolder, ATableFolderThatIsReadOnlyIsNamedWithItsTablesAndTheCause) {
    // This baseline shows that the unwritable tables reported later come from the read-only step
    // alone.
    EXPECT_TRUE(datafolder::unwritableTables(eventFolder()).empty());
    // Read-only for this child process alone, also where the tests run as root.
    const QString found = testenv::inChildProcess([&] {
        if (const QString why = testenv::makeFolderReadOnly(eventFolder()); !why.isEmpty()) return "skip: " + why;
        return datafolder::unwritableTablesWarning(eventFolder(), datafolder::unwritableTables(eventFolder()));
    });
    if (found.startsWith("skip: ")) GTEST_SKIP() << found.toStdString();
    // All four tables are listed in this order, then the cause in parentheses, then what cannot be
    // saved.
    EXPECT_EQ(found, "Im Datenordner " + eventFolder() +
                         " können diese Tabellen nicht geschrieben werden: teilnehmer, fahrer, clubs, manns "
                         "(Datenträger ist schreibgeschützt).\n\nZeiten, Teilnehmer, Fahrer und Clubs können so nicht "
                         "gespeichert werden. Bitte den Ordner beschreibbar machen und das Programm neu starten.");
}

// A target's leftover is the file target + ".neu~". Leftovers must go in the backup folder under
// base, the config folder, the event folder and its prints folder, but stay in the event folder's
// Archiv subfolder.
TEST_F(DataFolder, LeftoversOfKilledWritesGoAndEverythingElseStays) {
    const QString base = home.home() + "/share";
    const QString backups = base + "/quirlbahn/QBsicherung/2026-12-11";
    const QString prints = eventFolder() + "/Ausdrucke";
    const QString elsewhere = eventFolder() + "/Archiv";
    for (const QString& folder : {backups, home.configDir(), prints, elsewhere}) ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList killed = {backups + "/14-05-00_autosave_MSC.txt", home.configDir() + "/qbeinstellungen.ini",
                                eventFolder() + "/teilnehmer.txt", prints + "/Ergebnis Klasse 1.pdf",
                                elsewhere + "/alt.txt"};
    for (const QString& target : killed) testenv::killedWhileWriting(target);
    // A file ending in "~" without ".neu" is not a write leftover and must survive.
    QFile foreign(backups + "/notiz.txt~");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    datafolder::removeWriteLeftovers(base, eventFolder(), prints);
    for (const QString& target : killed)
        EXPECT_EQ(QFile::exists(target + ".neu~"), target.startsWith(elsewhere)) << target.toStdString();
    EXPECT_TRUE(foreign.exists());
    // The cleanup must not touch the tables themselves.
    EXPECT_TRUE(QFile::exists(eventFolder() + "/teilnehmer.dbf"));
}

}  // namespace
