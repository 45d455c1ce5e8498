// quirl-setup on a fresh home and on a folder that already has tables.

#include "core/data/tables.h"
#include "tests/core/data/dbffixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

struct SetupRun {
    int exitCode;
    QString output;
};

// Starts the quirl-setup tool from the build's tools folder and waits up to 30 seconds for it;
// with no arguments the tool picks its default data folder itself.
SetupRun runSetup(const QStringList& arguments = {}) {
    QProcess p;
    p.start(QStringLiteral(QB_BINARY_DIR "/tools/quirl-setup"), arguments);
    p.waitForFinished(30000);
    // The exit code is only trusted for a normal exit, so a crash shows up as -1. Standard output
    // comes first and standard error after it, so any message can be searched in both.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

// Lower-cases each layout field name before it is compared with the field list read back from a
// .dbf file.
QStringList fieldNames(const coredata::TableLayout& layout) {
    QStringList names;
    for (const dbase::FieldDef& f : layout.fields) names << f.name.toLower();
    return names;
}

// Yields an empty string when the file cannot be opened, so a missing aliases.ini fails the
// contains checks instead of throwing.
QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// Without arguments, each event table must appear as an empty .dbf under "daten" in the isolated
// data folder. Its fields must match the layout in order, each creation must be reported, and
// alias quirl15 must point at that folder.
TEST(QuirlSetup, FreshHomeGetsDataFolderFourEmptyTablesAndAlias) {
    testenv::IsolatedHome home;
    const SetupRun run = runSetup();
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    const QString folder = home.dataDir() + "/daten";
    for (const coredata::TableLayout& table : coredata::eventTables()) {
        SCOPED_TRACE(table.name.toStdString());
        const fixture::DbfContent content = fixture::readTable(folder + "/" + table.name + ".dbf");
        EXPECT_EQ(content.fields, fieldNames(table));
        EXPECT_TRUE(content.rows.isEmpty());
        EXPECT_TRUE(run.output.contains("Tabelle " + table.name + " angelegt."));
    }
    // The alias is checked both as text in the file and through dbase::aliasFolder, so the section
    // written is one the database layer reads back.
    const QString aliases = readText(home.configDir() + "/aliases.ini");
    EXPECT_TRUE(aliases.contains("[quirl15]", Qt::CaseInsensitive)) << aliases.toStdString();
    EXPECT_TRUE(aliases.contains("PATH=" + folder)) << aliases.toStdString();
    EXPECT_EQ(dbase::aliasFolder("quirl15"), folder);
}

TEST(QuirlSetup, SecondRunLeavesExistingTablesAndTheirRowsAlone) {
    testenv::IsolatedHome home;
    const QString folder = home.home() + "/ereignis";
    QDir().mkpath(folder);
    // An upper-case file name from another program counts as the table.
    fixture::writeTable(folder, coredata::fahrerLayout(), "[{'pnmr': 7, 'clnr': 3, 'name': 'Lang'}]");
    // The fixture writes fahrer.dbf in lower case; renaming it to FAHRER.DBF makes the tool find
    // existing tables regardless of file-name case.
    ASSERT_TRUE(QFile::rename(folder + "/fahrer.dbf", folder + "/FAHRER.DBF"));

    const SetupRun first = runSetup({folder});
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    EXPECT_TRUE(first.output.contains("Tabelle fahrer ist schon vorhanden und bleibt unverändert."))
        << first.output.toStdString();
    // No lower-case twin may be created beside the upper-case file.
    EXPECT_FALSE(QFile::exists(folder + "/fahrer.dbf"));

    // After the first run all tables exist, so a second run must create none and must leave the
    // one fahrer row in place.
    const SetupRun second = runSetup({folder});
    ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_FALSE(second.output.contains("angelegt.")) << second.output.toStdString();
    EXPECT_EQ(fixture::readTable(folder + "/FAHRER.DBF").rows.size(), 1);
    EXPECT_EQ(dbase::aliasFolder("quirl15"), folder);
}

// A plain file named "datei" makes the path datei/daten impossible to create. The tool must exit
// with 1, say so in German and leave no aliases.ini behind, which means the alias is only written
// once the folder exists.
TEST(QuirlSetup, FolderThatCannotBeCreatedIsReportedInGerman) {
    testenv::IsolatedHome home;
    QFile blocker(home.home() + "/datei");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SetupRun run = runSetup({home.home() + "/datei/daten"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("kann nicht angelegt werden")) << run.output.toStdString();
    EXPECT_FALSE(QFile::exists(home.configDir() + "/aliases.ini"));
}
