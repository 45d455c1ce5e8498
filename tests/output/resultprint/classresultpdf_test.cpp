// The class result print on the real printer into a PDF, read back with
// poppler.
#include "output/resultprint/classresult.h"
#include "platform/print/qtprinter.h"
#include "tests/output/resultprint/resultfixture.h"

#include <QProcess>

using resulttest::finisher;

namespace {

// Runs pdftotext with -layout and "-" so the text comes on standard output, with pages separated
// by form feeds. A run that takes over 30 s or exits nonzero throws, so a missing tool fails the
// test instead of yielding empty text.
QString pdfToText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) throw std::runtime_error("pdftotext failed");
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

using ClassResultPdf = resulttest::ResultTest;

// 51 starters in class 1: 49 with totals from 61 to 109, then 9998 printed as "nicht gew", and 0
// counted as started only. With 48 rows per page, row 49, the coded row and the closing line all
// fall on page 2.
TEST_F(ClassResultPdf, FortyNineRowsOnTwoPagesWithTheClosingLineOnTheSecond) {
    std::vector<mainfixture::Participant> day;
    for (int i = 1; i <= 49; ++i) {
        auto p = finisher(i, 60 + i);
        p.zeit1 = 30 + i / 2.0;
        p.straf1 = i % 3;
        day.push_back(p);
    }
    day.push_back(finisher(50, 9998));
    day.push_back(finisher(51, 0));
    openDay(day);
    setDriverText(1, "name", "Müller");
    print::QtPrinter pdf;
    const QString path = dir.filePath("klasse1.pdf");
    pdf.setPdfOutput(path);
    // The dialog runner accepts at once, so no window opens and the print goes straight to the PDF
    // file.
    pdf.setDialogRunner([](QPrinter&) { return true; });
    resultprint::ClassResultOptions options;
    options.withLicence = true;
    resultprint::druckeKlassenergebnis(pdf, *query, 1, options, false);
    // Splits on form feeds and drops the empty piece after the last page, so the count equals the
    // pages printed.
    const QStringList pages = pdfToText(path).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages)
        for (const char* text : {"Ergebnis Klasse 1", "Platz", "Lizenz", "Lauf 1"})
            EXPECT_TRUE(page.contains(text)) << text;
    EXPECT_TRUE(pages[0].contains("Müller Vor1"));
    EXPECT_TRUE(pages[0].contains("48."));
    EXPECT_FALSE(pages[0].contains("49."));
    EXPECT_TRUE(pages[1].contains("49."));
    EXPECT_TRUE(pages[1].contains("nicht gew"));
    EXPECT_TRUE(pages[1].contains("51 Teilnehmer gestartet; davon 49 gewertet."));
    EXPECT_FALSE(pages[0].contains("gestartet"));
}
