// Files written as a whole, against real files: a full disk or a folder
// that refuses the file leaves the previous file as it was.
#include "core/wholefile/wholefile.h"

#include "tests/core/wholefile/filesizelimit.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Returns "<missing>" for a file that cannot be opened, so comparisons fail with a readable value.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class WholeFile : public ::testing::Test {
  protected:
    QString path() const { return home.home() + "/tag.txt"; }
    // Hidden entries are listed too, so a leftover temporary file beside tag.txt, even a dot-file,
    // would fail the check.
    QStringList files() const { return QDir(home.home()).entryList(QDir::Files | QDir::Hidden); }
    testenv::IsolatedHome home;
};

TEST_F(WholeFile, ReplacesTheFileAndLeavesNothingBeside) {
    wholefile::writeWhole(path(), "alt\r\n");
    wholefile::writeWhole(path(), "neu\r\n");
    EXPECT_EQ(readFile(path()), "neu\r\n");
    EXPECT_EQ(files(), QStringList{"tag.txt"});
}

TEST_F(WholeFile, AFullDiskKeepsThePreviousFileAndSaysSo) {
    wholefile::writeWhole(path(), "1#7#1#\r\n");
    try {
        // With a 100-byte limit, the 5000-byte write fails part way. The limit is lifted again
        // when fullDisk leaves the try block, before the file is read back.
        FileSizeLimit fullDisk(100);
        wholefile::writeWhole(path(), QByteArray(5000, 'x'));
        ADD_FAILURE() << "a write beyond the full disk succeeded";
    } catch (const wholefile::WriteError& e) {
        // The message must name the cause, the path, and that the previous version is kept.
        EXPECT_TRUE(QString::fromStdString(e.what()).contains("(Datei zu groß), die vorige Fassung bleibt erhalten."))
            << e.what();
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(path())) << e.what();
    }
    EXPECT_EQ(readFile(path()), "1#7#1#\r\n");
    EXPECT_EQ(files(), QStringList{"tag.txt"});
}

TEST_F(WholeFile, ATargetThatCannotBeReplacedOrAMissingFolderIsReported) {
    const QString folderInTheWay = home.home() + "/ordner.txt";
    // A folder stands where the file should go. writeWhole must throw and leave the folder in
    // place.
    ASSERT_TRUE(QDir().mkpath(folderInTheWay));
    EXPECT_THROW(wholefile::writeWhole(folderInTheWay, "neu"), wholefile::WriteError);
    EXPECT_TRUE(QFileInfo(folderInTheWay).isDir());
    try {
        wholefile::writeWhole(home.home() + "/fehlt/tag.txt", "neu");
        ADD_FAILURE() << "written into a missing folder";
    } catch (const wholefile::WriteError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).endsWith("(Datei oder Ordner nicht vorhanden).")) << e.what();
    }
    // Neither failed write may leave a file or temporary file in the home folder.
    EXPECT_EQ(files(), QStringList{});
}

TEST_F(WholeFile, TheModeAskedForHoldsAlsoForAFileThatWasOpenBefore) {
    wholefile::writeWhole(path(), "Passwort=geheim");
    ASSERT_TRUE(
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup));
    // The third argument is the mode. It must hold even though the file already existed as 0644,
    // and stat checks only the nine permission bits.
    wholefile::writeWhole(path(), "Passwort=geheim", 0600);
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace
