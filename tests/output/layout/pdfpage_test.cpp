// A two-page list on the real printer into a PDF, read back with poppler.
#include "output/layout/pageparts.h"
#include "platform/print/qtprinter.h"
#include "tests/output/layout/layoutfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

using namespace printlayout;

namespace {

// Runs pdftotext with -layout, writing the text to standard output, and waits up to 30 seconds for
// it. A timeout or a nonzero exit code throws, so a missing tool fails the test instead of handing
// back empty text.
QString pdfToText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) throw std::runtime_error("pdftotext failed");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page-head callback for startFirstPage and breakPage, so that the first page and every page
// after a break get the same head.
void classResultHead(print::Printer& p) {
    druckeSeitenkopf(p, 2);
    druckeSpaltenkoepfe(p, true, false);
}

}  // namespace

TEST_F(LayoutTest, AListOfTwoPagesOnThePdfPrinter) {
    QTemporaryDir dir;
    print::QtPrinter pdf;
    pdf.setPdfOutput(dir.filePath("klasse2.pdf"));
    // The dialog runner accepts at once without showing anything, so the PDF job runs unattended.
    pdf.setDialogRunner([](QPrinter&) { return true; });
    // The title set here is the one each page must show below.
    pub_vatitel2 = "Kreismeisterschaft Lauf 3";
    ASSERT_TRUE(startListPrint(pdf, classResultColumns, "Klasse_2", "Ergebnis Klasse "));
    {
        print::JobGuard guard(pdf);
        startFirstPage(pdf, classResultHead);
        // With 50 rows and pageFull(47), the assertions below expect rows 1 to 48 on the first
        // page and rows 49 to 50 on the second.
        for (int row = 1; row <= 50; ++row) {
            pdf.setFontStyle(print::bold);
            pdf.textOut(columnX(0), pub_ypos, QString::number(row) + ".");
            pdf.setFontStyle(print::normal);
            pdf.textOut(columnX(1), pub_ypos, QString::number(100 + row));
            pdf.textOut(columnX(3), pub_ypos, "Müller Jörg");
            pdf.textOut(columnX(4), pub_ypos, "MSC Musterstadt");
            pdf.textOut(columnX(7), pub_ypos, "0:31,25 +2");
            // The row is finished only after all its cells are out, so a page break can fall only
            // between rows and never inside one.
            finishRow(true);
            if (pageFull(47)) breakPage(pdf, classResultHead);
        }
        endListPrint(pdf);
    }
    // pdftotext ends each page with a form feed. SkipEmptyParts drops the empty piece after the
    // last one, so the list size is the page count.
    const QStringList pages = pdfToText(dir.filePath("klasse2.pdf")).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains("MSC Musterstadt"));
        EXPECT_TRUE(page.contains("Kreismeisterschaft Lauf 3"));
        EXPECT_TRUE(page.contains("am 12.06.2027"));
        EXPECT_TRUE(page.contains("Ergebnis Klasse 2"));
        EXPECT_TRUE(page.contains("Lizenz"));
        EXPECT_TRUE(page.contains("Quirlbahn7 ---"));
    }
    EXPECT_TRUE(pages[0].contains("48.") && !pages[0].contains("49."));
    EXPECT_TRUE(pages[1].contains("49.") && pages[1].contains("Müller Jörg"));
}
