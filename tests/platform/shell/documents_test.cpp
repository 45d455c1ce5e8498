/*
 * Tests that the document helpers pass folders and files to a replaceable URL opener as local-file
 * URLs, and report failures as std::runtime_error. The fixture installs an opener that records
 * every URL and returns the accept flag. TearDown installs an empty opener again, so later tests
 * do not see this one.
 */
#include "platform/shell/documents.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

class DocumentFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        shell::setUrlOpener([this](const QUrl& url) {
            opened.append(url);
            return accept;
        });
    }
    void TearDown() override { shell::setUrlOpener({}); }
    // Creates an empty file in the temporary folder and returns its full path; the QFile closes it
    // when the function returns.
    QString makeFile(const QString& name) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }
    QTemporaryDir dir;
    QList<QUrl> opened;
    bool accept = true;
};

}  // namespace

TEST_F(DocumentFixture, FolderAndTextFileGoToTheDesktopAsLocalUrls) {
    const QString text = makeFile("zeitstreifen.txt");
    oeffneDokument(dir.path());
    oeffneMitNotepad(text);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(opened.at(1), QUrl::fromLocalFile(text));
}

TEST_F(DocumentFixture, MissingFileOrRefusingDesktopIsReported) {
    // A missing file is reported before the opener is reached, so nothing is recorded.
    EXPECT_THROW(oeffneMitNotepad(dir.filePath("fehlt.txt")), std::runtime_error);
    EXPECT_TRUE(opened.isEmpty());
    accept = false;
    try {
        oeffneDokument(dir.path());
        FAIL() << "no error reported";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf("kann nicht geöffnet werden"), -1);
    }
}
