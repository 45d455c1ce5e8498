// What a write cut short leaves behind, and its removal.
#include "platform/files/leftovers.h"

#include "platform/files/replacement.h"
#include "tests/support/killedwrite.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// Lists plain files only, hidden ones included (the leftovers end in ~), sorted by name so that
// whole lists can be compared with EXPECT_EQ.
QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// An ASSERT inside a void helper returns only from the helper, so a failed open marks the test
// failed while the test itself goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Leftovers, AKilledWriteLeavesItsNewFileAndOnlyThatIsRemoved) {
    testenv::IsolatedHome home;
    const QString day = home.home() + "/2026-12-12";
    ASSERT_TRUE(QDir().mkpath(day));
    writeFile(home.home() + "/bk.txt", "gut");
    testenv::killedWhileWriting(home.home() + "/bk.txt");
    testenv::killedWhileWriting(day + "/14-05-00_autosave_MSC.txt");
    writeFile(home.home() + "/notiz.txt~", "fremd");
    writeFile(home.home() + "/bk.neu", "fremd");
    // The killed write left bk.txt as it was, next to bk.txt.neu~; notiz.txt~ and bk.neu look
    // alike but are not of that form and must survive the removal.
    ASSERT_EQ(filesIn(home.home()), (QStringList{"bk.neu", "bk.txt", "bk.txt.neu~", "notiz.txt~"}));

    // Without subfolders only the top folder is cleaned, and the call returns the full path of
    // each file it removed, so the day folder still holds its leftover.
    EXPECT_EQ(files::removeLeftovers(home.home(), files::Subfolders::No), QStringList{home.home() + "/bk.txt.neu~"});
    EXPECT_EQ(filesIn(home.home()), (QStringList{"bk.neu", "bk.txt", "notiz.txt~"}));
    EXPECT_EQ(filesIn(day), QStringList{"14-05-00_autosave_MSC.txt.neu~"});

    // With subfolders the leftover in the day folder goes too.
    files::removeLeftovers(home.home(), files::Subfolders::Yes);
    EXPECT_EQ(filesIn(day), QStringList{});
}

// A ReplacementFile still being written must not be taken for a leftover: the removal returns
// nothing, the write then commits, and only the finished target is left.
TEST(Leftovers, AFileBeingWrittenStaysAndIsCompleted) {
    testenv::IsolatedHome home;
    const QString target = home.home() + "/bk.txt";
    files::ReplacementFile running(target);
    running.write("halb");
    EXPECT_EQ(files::removeLeftovers(home.home(), files::Subfolders::Yes), QStringList{});
    running.write(" und ganz");
    running.commit();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "halb und ganz");
    EXPECT_EQ(filesIn(home.home()), QStringList{"bk.txt"});
}

}  // namespace
