// The real printer writing PDF files, read back with poppler's tools.
#include "platform/print/qtprinter.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

// Waits up to 30 seconds and returns the tool's output as UTF-8; a timeout or a non-zero exit
// throws, which fails the calling test.
QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        throw std::runtime_error((program + " failed").toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Prints into liste.pdf in a temporary folder and reads it back with the pdfinfo and pdftotext
// tools; the dialog runner is replaced by a lambda, so no real dialog appears.
class PdfPrinterTest : public ::testing::Test {
  protected:
    // The constructor body runs after all members are built, so dir already exists when its path
    // is handed to setPdfOutput.
    PdfPrinterTest() {
        printer.setPdfOutput(pdfPath());
        printer.setDialogRunner([this](QPrinter&) {
            ++dialogs;
            return acceptDialog;
        });
    }
    QString pdfPath() const { return dir.filePath("liste.pdf"); }
    int pdfPages() const {
        const QString info = runTool("pdfinfo", {pdfPath()});
        // A page count that pdfinfo does not show leaves the capture empty, and toInt turns it
        // into 0.
        return QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    }
    QString pdfText() const { return runTool("pdftotext", {"-layout", pdfPath(), "-"}); }
    // Top or left edge of the first word equal to word, in printer pixels.
    double wordTop(const QString& word) const { return wordEdge(word, "yMin"); }
    double wordLeft(const QString& word) const { return wordEdge(word, "xMin"); }
    // pdftotext -bbox writes one element per word with its box in PDF points; the regex takes the
    // given attribute of the first word equal to word and converts 1/72 inch to printer pixels, so
    // at 600 dpi 36 points become 300 pixels.
    double wordEdge(const QString& word, const QString& edge) const {
        const QString html = runTool("pdftotext", {"-bbox", pdfPath(), "-"});
        const QRegularExpression re(edge + "=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(word) + "<");
        const auto match = re.match(html);
        if (!match.hasMatch()) throw std::runtime_error(("word not found: " + word).toStdString());
        return match.captured(1).toDouble() * print::QtPrinter::resolution / 72.0;
    }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
    print::QtPrinter printer;
    bool acceptDialog = true;
    int dialogs = 0;
};

TEST_F(PdfPrinterTest, APortraitA4PageHasItsSizeIn600DpiPixels) {
    printer.setPortrait();
    // A4 is 4961 × 7016 pixels at 600 dpi; the printable area lies within.
    EXPECT_GT(printer.pageWidth(), 4500);
    EXPECT_LE(printer.pageWidth(), 4961);
    EXPECT_GT(printer.pageHeight(), 6500);
    // The upper bound of 7017 leaves one pixel for rounding the A4 height.
    EXPECT_LE(printer.pageHeight(), 7017);
    EXPECT_GT(printer.pageHeight(), printer.pageWidth());
}

TEST_F(PdfPrinterTest, TextsLinesAndPicturesLandOnTheirPages) {
    printer.setPortrait();
    // The dialog runs once here; beginDoc does not show it again, which the count of one below
    // confirms.
    ASSERT_TRUE(printer.showPrintDialog());
    printer.beginDoc("Klasse_3");
    printer.setFont("arial", 18, print::normal);
    printer.textOut(400, 600, "Veranstalter");
    printer.setPenWidth(10);
    printer.moveTo(400, 900);
    printer.lineTo(3000, 900);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The 40 × 20 image is scaled into a 400 × 200 pixel rectangle.
    printer.drawImage(QRect(3000, 150, 400, 200), logo);
    printer.newPage();
    printer.setFont("arial", 8, print::bold);
    printer.textOut(400, 1200, "Seite2");
    printer.endDoc();
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(pdfPages(), 2);
    // pdftotext separates pages with a form feed, so entries 0 and 1 are pages one and two.
    const QStringList pages = pdfText().split('\f');
    EXPECT_TRUE(pages.at(0).contains("Veranstalter"));
    EXPECT_TRUE(pages.at(1).contains("Seite2"));
    // The name given to beginDoc appears in pdfinfo's output.
    EXPECT_TRUE(runTool("pdfinfo", {pdfPath()}).contains("Klasse_3"));
}

TEST_F(PdfPrinterTest, TheTextPositionIsTheTopOfTheTextCell) {
    printer.setPortrait();
    // A job can start without showPrintDialog having run.
    printer.beginDoc("");
    printer.setFont("arial", 8, print::normal);
    printer.textOut(400, 1000, "Klein");
    printer.setFont("arial", 24, print::normal);
    printer.textOut(2000, 1000, "Gross");
    printer.textOut(400, 3000, "Tiefer");
    printer.endDoc();
    // Texts of any size put at one y share their top (on a common baseline
    // the 24-pt text would reach about 130 pixels higher).
    EXPECT_NEAR(wordTop("Gross"), wordTop("Klein"), 15);
    // Texts 2000 pixels apart in y end up 2000 pixels apart in the PDF, within 2 pixels, so y maps
    // directly to printer pixels.
    EXPECT_NEAR(wordTop("Tiefer") - wordTop("Gross"), 2000, 2);
}

TEST_F(PdfPrinterTest, TextWidthGrowsWithSizeBoldAndLength) {
    printer.setFont("arial", 8, print::normal);
    const int one = printer.textWidth("1");
    // Arial's digits are 0,556 em wide: 8 pt at 600 dpi is about 37 pixels.
    EXPECT_NEAR(one, 37, 3);
    // Ten digits measure ten single ones, with 10 pixels allowed for rounding.
    EXPECT_NEAR(printer.textWidth("1111111111"), 10 * one, 10);
    printer.setFontSize(16);
    // setFontSize keeps the face and style, and doubling the size doubles the width.
    EXPECT_NEAR(printer.textWidth("1"), 2 * one, 2);
    printer.setFont("arial", 10, print::normal);
    const int normal = printer.textWidth("Mannschaftswertung");
    printer.setFontStyle(print::bold);
    EXPECT_GT(printer.textWidth("Mannschaftswertung"), normal);
}

// A font set during one job still measures the same after the next beginDoc.
TEST_F(PdfPrinterTest, TheFontCarriesOverToTheNextJob) {
    printer.beginDoc("");
    printer.setFont("arial", 8, print::normal);
    const int unit = printer.textWidth("1");
    printer.endDoc();
    printer.beginDoc("");
    EXPECT_EQ(printer.textWidth("1"), unit);
    printer.endDoc();
}

// A cancelled dialog starts no job and creates no file.
TEST_F(PdfPrinterTest, ACancelledDialogIsReported) {
    acceptDialog = false;
    EXPECT_FALSE(printer.showPrintDialog());
    EXPECT_FALSE(printer.printing());
    EXPECT_FALSE(QFile::exists(pdfPath()));
}

// A missing folder and a 300-character name must both fail in beginDoc, with the cause in the
// wording of systemErrorText, and leave no job running.
TEST_F(PdfPrinterTest, AFileThatCannotBeCreatedIsRefusedBeforeTheJobBegins) {
    const QString missing = dir.filePath("fehlt/liste.pdf");
    const QString tooLong = dir.filePath(QString(300, 'x') + ".pdf");
    for (const auto& [path, cause] :
         {std::pair{missing, "Datei oder Ordner nicht vorhanden"}, std::pair{tooLong, "Dateiname zu lang"}}) {
        printer.setPdfOutput(path);
        try {
            printer.beginDoc("");
            ADD_FAILURE() << "no exception for " << cause;
        } catch (const print::FileError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Der Ausdruck wurde nicht gespeichert.\nDie Datei " + path +
                                                       " konnte nicht geschrieben werden (" + cause + ").");
        }
        EXPECT_FALSE(printer.printing());
    }
    // Nothing at all is left in dir, not even the missing folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
}

// Texts from tables that other programs wrote may hold tabs, line breaks
// and other control characters: each is one blank, so that the text stays
// on its line and in its column.
TEST_F(PdfPrinterTest, ControlCharactersArePrintedAndMeasuredAsBlanks) {
    printer.setFont("arial", 10, print::normal);
    // Tab, CR, LF and \x01 each measure as one blank, so "\r\n" counts as two.
    EXPECT_EQ(printer.textWidth("Adam\tBen\r\nCarla\x01"), printer.textWidth("Adam Ben  Carla "));
    printer.beginDoc("");
    printer.textOut(400, 1000,
                    "Adam\tBen\r\nCarla\x01"
                    "Dirk");
    printer.endDoc();
    EXPECT_EQ(pdfText().simplified(), "Adam Ben Carla Dirk");
    // Ben starts less than the width of "Adam" plus two blanks after Adam, so the tab became one
    // blank rather than a jump to a tab stop.
    EXPECT_LT(wordLeft("Ben") - wordLeft("Adam"), printer.textWidth("Adam  "));
}

// textOut, newPage and endDoc throw logic_error outside a job.
TEST_F(PdfPrinterTest, DrawingWithoutAJobIsRefused) {
    EXPECT_THROW(printer.textOut(0, 0, "x"), std::logic_error);
    EXPECT_THROW(printer.newPage(), std::logic_error);
    EXPECT_THROW(printer.endDoc(), std::logic_error);
}

TEST_F(PdfPrinterTest, AnAbortedJobEndsAndTheNextOneRuns) {
    {
        printer.beginDoc("");
        // The guard goes out of scope with the block after abortDoc; the checks below show the job
        // has ended without writing anything.
        print::JobGuard guard(printer);
        printer.textOut(0, 0, "abgebrochen");
        printer.abortDoc();
    }
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "an aborted job writes nothing";
    printer.beginDoc("");
    printer.textOut(400, 400, "neu");
    printer.endDoc();
    EXPECT_EQ(pdfPages(), 1);
    EXPECT_TRUE(pdfText().contains("neu"));
}

// While scoped lives, print::printer() returns replacement; after its scope the earlier printer
// comes back.
TEST(PrinterInUse, ATestPrinterReplacesTheRealOneForItsScope) {
    print::QtPrinter replacement;
    print::Printer& real = print::printer();
    {
        const print::ScopedPrinter scoped(replacement);
        EXPECT_EQ(&print::printer(), &replacement);
    }
    EXPECT_EQ(&print::printer(), &real);
}

}  // namespace

namespace {

// The print dialog as the operator answers it: it sees the file name the
// dialog offers and prints into it or into a file of his choice.
class OfferedPdfTest : public ::testing::Test {
  protected:
    // The runner records the file name the dialog offers and, when choice is set, puts that file
    // in its place as the operator's pick.
    OfferedPdfTest() {
        printer.setDialogRunner([this](QPrinter& qprinter) {
            offered = qprinter.outputFileName();
            if (!choice.isEmpty()) qprinter.setOutputFileName(choice);
            return true;
        });
    }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
    print::QtPrinter printer;
    QString choice;  // the PDF file chosen; empty: the one offered
    // The file name the dialog offered on its last showing.
    QString offered;
};

TEST_F(OfferedPdfTest, TheDialogOffersTheDocumentsFileAndThenTheFolderLastPrintedInto) {
    // The first offer joins the given folder and file name, and the folder is created before the
    // dialog opens.
    printer.offerPdfFile(dir.filePath("Ausdrucke"), "Ergebnis Klasse 1 12.12.2026.pdf");
    choice = dir.filePath("Ablage/Ergebnis Klasse 1 12.12.2026.pdf");
    ASSERT_TRUE(printer.showPrintDialog());
    EXPECT_EQ(offered, dir.filePath("Ausdrucke/Ergebnis Klasse 1 12.12.2026.pdf"));
    EXPECT_TRUE(QDir(dir.filePath("Ausdrucke")).exists()) << "the file dialog starts in an existing folder";

    // On the second offer the dialog keeps the folder of the file chosen last, Ablage, with the
    // new name, not the Ausdrucke folder given here.
    printer.offerPdfFile(dir.filePath("Ausdrucke"), "Starterliste Klasse 2 12.12.2026.pdf");
    choice.clear();
    ASSERT_TRUE(printer.showPrintDialog());
    EXPECT_EQ(offered, dir.filePath("Ablage/Starterliste Klasse 2 12.12.2026.pdf"));
}

}  // namespace
