// Moving a file to the freedesktop trash of an isolated home.

#include "platform/shell/trash.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writeFile(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The tests only check where the file ends up, never what it contains.
    f.write("F$1# 1# m# Lang# Max# -# -# -# -# -# D# 0#\r\n");
}

TEST(Trash, MovesAnExistingFileIntoTheTrashWithItsInfo) {
    testenv::IsolatedHome home;
    QTemporaryDir work;
    const QString file = work.path() + "/Fahrer-DB.txt";
    writeFile(file);

    ASSERT_TRUE(inPapierkorb(file));
    EXPECT_FALSE(QFile::exists(file));
    // The trash lives under XDG_DATA_HOME, which the isolated home sets. Moved files go into files
    // and their .trashinfo records into info.
    const QString trash = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + "/Trash";
    EXPECT_TRUE(QFile::exists(trash + "/files/Fahrer-DB.txt"));
    EXPECT_TRUE(QFile::exists(trash + "/info/Fahrer-DB.txt.trashinfo"));
}

TEST(Trash, TrashFolderIsMadeWhenTheDataFolderIsNew) {
    testenv::IsolatedHome home;
    QTemporaryDir work;
    // This data folder does not exist yet, so inPapierkorb must create the whole Trash tree below
    // it.
    const QString dataHome = home.home() + "/fresh-data";
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const QString file = work.path() + "/alt.txt";
    writeFile(file);

    ASSERT_TRUE(inPapierkorb(file));
    EXPECT_TRUE(QFile::exists(dataHome + "/Trash/files/alt.txt"));
    // Nothing may be created in a files folder under the working directory.
    EXPECT_FALSE(QDir(QDir::currentPath()).exists(QStringLiteral("files/alt.txt")));
}

TEST(Trash, AMissingFileIsNotReportedAsMoved) {
    testenv::IsolatedHome home;
    QTemporaryDir work;
    // A file that does not exist gives false rather than an exception.
    EXPECT_FALSE(inPapierkorb(work.path() + "/gibt-es-nicht.txt"));
}

}  // namespace
