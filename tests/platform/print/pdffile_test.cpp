// A print into a PDF file on a disk without room: the file-size limit of a
// child process stands in for the full disk.
#include "platform/print/qtprinter.h"
#include "tests/support/childprocess.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PdfFile : public ::testing::Test {
  protected:
    QString path() const { return dir.filePath("Ergebnis Klasse 1.pdf"); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    // Prints five pages into the PDF file in a child process whose files
    // cannot grow past `limit` bytes; returns "gedruckt" or the message.
    QString printInChild(rlim_t limit) const {
        return testenv::inChildProcess([&] {
            testenv::limitFileSize(limit);
            print::QtPrinter printer;
            printer.setPdfOutput(path());
            printer.setDialogRunner([](QPrinter&) { return true; });
            try {
                printer.beginDoc("Klasse_1");
                printer.setFont("arial", 8, print::normal);
                for (int page = 1; page <= 5; ++page) {
                    if (page > 1) printer.newPage();
                    for (int row = 0; row < 48; ++row)
                        printer.textOut(400, 600 + row * 120,
                                        QString("Fahrer %1 Seite %2 Klasse 1").arg(row).arg(page));
                }
                printer.endDoc();
            } catch (const print::FileError& e) {
                return QString::fromUtf8(e.what());
            }
            return QStringLiteral("gedruckt");
        });
    }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
};

TEST_F(PdfFile, APrintThatDoesNotFitIsReportedAndLeavesNoFileUnderItsName) {
    const QString refused = "Der Ausdruck wurde nicht gespeichert.\nDie Datei " + path() +
                            " konnte nicht geschrieben werden (Datei zu groß)";
    const struct {
        bool previous;  // a PDF of that name from an earlier print
        rlim_t limit;
        QString said;
    } cases[] = {
        {false, 4096, refused + "."},
        {true, 4096, refused + ", die vorige Fassung bleibt erhalten."},
        {true, RLIM_INFINITY, "gedruckt"},
    };
    for (const auto& c : cases) {
        QFile::remove(path());
        if (c.previous) {
            QFile earlier(path());
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("%PDF vorher");
        }
        EXPECT_EQ(printInChild(c.limit), c.said);
        EXPECT_EQ(files(), c.previous ? QStringList{"Ergebnis Klasse 1.pdf"} : QStringList{});
        QFile written(path());
        if (!written.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = written.readAll();
        if (c.said == "gedruckt")
            EXPECT_TRUE(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF")) << bytes.size();
        else
            EXPECT_EQ(bytes, "%PDF vorher");
    }
}

}  // namespace
