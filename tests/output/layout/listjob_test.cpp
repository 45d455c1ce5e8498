/*
 * Tests for starting, paging and ending a list print job on the fixture's recording printer.
 * startListPrint shows the dialog, begins the document and resets the shared pub_ counters;
 * startFirstPage, finishRow, pageFull and breakPage then place rows and repeat the page head;
 * endListPrint closes the job. JobGuard and PdfPrinterSwitch are scope objects, and their tests
 * check what happens when the scope ends normally and when an exception leaves it.
 */
#include "output/layout/pageparts.h"
#include "platform/print/printer.h"
#include "platform/shell/printers.h"
#include "tests/output/layout/layoutfixture.h"

#include <stdexcept>

using namespace printlayout;

namespace {

// The one head used for the first page and for every break: the page head for class 3, then the
// column headings without licence or town. Passing the same function to startFirstPage and
// breakPage is what makes the head repeat identically.
void classResultHead(print::Printer& p) {
    druckeSeitenkopf(p, 3);
    druckeSpaltenkoepfe(p, false, false);
}

}  // namespace

TEST_F(LayoutTest, ACancelledDialogBeginsNoDocument) {
    // A refused dialog leaves the steps at portrait and dialog, with no begin, and the printer not
    // printing.
    printer.acceptDialog = false;
    EXPECT_FALSE(startClassResultJob());
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    EXPECT_FALSE(printer.printing());
}

TEST_F(LayoutTest, StartingAListSetsItsColumnsCountersAndTitle) {
    // Non-zero leftovers, so the expectations show startListPrint resets each of them to 0.
    pub_zeilen = 3;
    pub_seitenzeilen = 17;
    pub_kopfbreite = 999;
    ASSERT_TRUE(printlayout::startListPrint(printer, starterListColumns, "", "Starterliste Klasse: "));
    // The document is begun with the job name, which is empty here, hence "begin " with a trailing
    // blank.
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin "}));
    EXPECT_EQ(pub_spalten, starterListColumns);
    EXPECT_EQ(pub_zeilen, 0);
    EXPECT_EQ(pub_seitenzeilen, 0);
    EXPECT_EQ(pub_kopfbreite, 0);
    // The page bottom is the printer height less the same 130 that line() takes off.
    EXPECT_EQ(pub_seitenunten, 7016 - 130);
    EXPECT_EQ(pub_seitenbreite, 4958);
    EXPECT_EQ(pub_drucktitel, "Starterliste Klasse: ");
}

TEST_F(LayoutTest, APageBreakEndsThePageAndRepeatsItsHead) {
    ASSERT_TRUE(startClassResultJob());
    startFirstPage(printer, classResultHead);
    EXPECT_EQ(printer.fontSize(), 8);
    EXPECT_EQ(printer.fontStyle(), print::normal);
    // Checked before each of 48 rows, pageFull(47) stays false; only after the 48th row does it
    // turn true.
    for (int row = 0; row < 48; ++row) {
        ASSERT_FALSE(pageFull(47));
        printer.textOut(columnX(1), pub_ypos, QString::number(row + 1));
        finishRow(true);
    }
    ASSERT_TRUE(pageFull(47));
    breakPage(printer, classResultHead);
    // After portrait and dialog: begin with the job name, then one page step for the break.
    EXPECT_EQ(printer.steps.mid(2), (QStringList{"begin Klasse_3", "page"}));
    EXPECT_EQ(pub_seitenzeilen, 0);
    EXPECT_EQ(printer.fontStyle(), print::normal);
    EXPECT_EQ(printer.fontSize(), 8);
    // The repeated head leaves the cursor where the first one did: 12 lines for the page head plus
    // 2 for the column headings.
    EXPECT_EQ(pub_ypos, 14 * line());
    for (const char* text : {"Ergebnis Klasse 3", "Platz", "MSC Musterstadt"}) {
        const auto copies = printer.textsEqualTo(text);
        ASSERT_EQ(copies.size(), 2u) << text;
        EXPECT_EQ(copies[0].page, 1);
        EXPECT_EQ(copies[1].page, 2);
        EXPECT_EQ(copies[0].y, copies[1].y);
    }
    // At this point only the break has drawn a footer, so the banner exists on page 1 alone;
    // endListPrint adds the second copy.
    const auto banner = printer.firstTextStartingWith("   Quirlbahn7");
    EXPECT_EQ(banner.page, 1);
    endListPrint(printer);
    EXPECT_EQ(printer.steps.last(), "end");
    EXPECT_EQ(printer.textsEqualTo(banner.text).size(), 2u);
}

TEST_F(LayoutTest, TheEmptyLineAfterEveryFifthRowRunsOnAcrossPages) {
    ASSERT_TRUE(startClassResultJob());
    startFirstPage(printer, classResultHead);
    QList<int> rowLines;  // line of each row on its page, from the first row line
    const int firstRowY = pub_ypos;
    int page = 1;
    for (int row = 1; row <= 12; ++row) {
        rowLines << (pub_ypos - firstRowY) / line();
        finishRow(true);
        // pageFull(6) turns true after the 7th row. The gap follows every fifth row counted over
        // the whole list, so row 10 (the third on page 2) gets it too.
        if (pageFull(6)) {
            breakPage(printer, classResultHead);
            ++page;
        }
    }
    // Rows 1-5, gap, 6-7 | page 2: 8-10, gap, 11-12.
    EXPECT_EQ(rowLines, (QList<int>{0, 1, 2, 3, 4, 6, 7, 0, 1, 2, 4, 5}));
    EXPECT_EQ(page, 2);
}

TEST_F(LayoutTest, RowsNotGroupedInFivesHaveNoGaps) {
    ASSERT_TRUE(startClassResultJob());
    startFirstPage(printer, classResultHead);
    const int y = pub_ypos;
    // Without grouping, each finishRow moves exactly one line and still counts the row.
    for (int row = 0; row < 7; ++row) finishRow(false);
    EXPECT_EQ(pub_ypos, y + 7 * line());
    EXPECT_EQ(pub_seitenzeilen, 7);
}

TEST_F(LayoutTest, AFailedPrintLeavesNoOpenJob) {
    ASSERT_TRUE(startClassResultJob());
    try {
        // The guard is destroyed while the exception unwinds; it aborts the still-open job.
        print::JobGuard guard(printer);
        startFirstPage(printer, classResultHead);
        throw std::runtime_error("Datenbankfehler");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(printer.steps.last(), "abort");
}

TEST_F(LayoutTest, APrintEndedNormallyIsNotAborted) {
    ASSERT_TRUE(startClassResultJob());
    {
        // Here the job has ended before the guard goes out of scope, so the last step stays "end"
        // and no abort follows.
        print::JobGuard guard(printer);
        startFirstPage(printer, classResultHead);
        endListPrint(printer);
    }
    EXPECT_EQ(printer.steps.last(), "end");
}

class PdfSwitchTest : public LayoutTest {
  protected:
    PdfSwitchTest() {
        // Two entries: an ordinary printer "buero" and the PDF printer, whose shown name is
        // "FreePDF XP".
        shell::setPrinterCatalog([] {
            return QList<shell::PrinterEntry>{{"buero", "Laserdrucker Büro", true},
                                              {"FreePDF_XP", "FreePDF XP", false}};
        });
        // The remembered default is cleared before each test and again in the destructor, so no
        // test sees another's choice.
        shell::resetDefaultPrinterChoice();
    }
    ~PdfSwitchTest() override {
        shell::resetDefaultPrinterChoice();
        shell::setPrinterCatalog({});
    }
};

TEST_F(PdfSwitchTest, ThePdfPrinterIsTheDefaultOnlyWhileThePrintRuns) {
    setzeStandarddrucker("buero");
    {
        const PdfPrinterSwitch pdf(true);
        // Only the first comma-separated field of the default is compared.
        EXPECT_EQ(leseStandarddrucker().section(',', 0, 0), "FreePDF XP");
    }
    EXPECT_EQ(leseStandarddrucker().section(',', 0, 0), "buero");
}

TEST_F(PdfSwitchTest, ThePreviousDefaultComesBackWhenThePrintFails) {
    try {
        // No default is set first here; after the unwinding the default read back is still
        // "buero".
        const PdfPrinterSwitch pdf(true);
        throw std::runtime_error("Druckerfehler");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(leseStandarddrucker().section(',', 0, 0), "buero");
}

TEST_F(PdfSwitchTest, WithoutThePdfPrinterTheDefaultStays) {
    setzeStandarddrucker("buero");
    {
        const PdfPrinterSwitch pdf(false);
        EXPECT_EQ(leseStandarddrucker().section(',', 0, 0), "buero");
    }
    EXPECT_EQ(leseStandarddrucker().section(',', 0, 0), "buero");
}
