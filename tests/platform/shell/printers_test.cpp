/*
 * Tests the printer helpers against a catalog injected through setPrinterCatalog; each entry holds
 * a queue name, a description and a default flag. installedPrinters lists each queue followed by
 * its description when that differs, so a queue can be found under its PDF-printer description.
 * The default printer is read and set as a name followed by two commas. TearDown clears both the
 * catalog and the chosen default, so tests do not leak into each other.
 */
#include "platform/shell/printers.h"

#include <gtest/gtest.h>

namespace {

class PrinterFixture : public ::testing::Test {
  protected:
    void useCatalog(QList<shell::PrinterEntry> entries) {
        shell::setPrinterCatalog([entries] { return entries; });
    }
    void TearDown() override {
        shell::setPrinterCatalog({});
        shell::resetDefaultPrinterChoice();
    }
};

}  // namespace

// Matching is exact: a lower-case name, a trailing space, a shorter name or an underscore in place
// of the space each fail.
TEST(PdfPrinterDetection, OnlyTheExactNameCounts) {
    struct Case {
        QStringList names;
        bool expected;
    };
    const Case cases[] = {
        {{}, false},
        {{"Office_Laser"}, false},
        {{"Office_Laser", "FreePDF XP"}, true},
        {{"freepdf xp"}, false},
        {{"FreePDF XP "}, false},
        {{"FreePDF"}, false},
        {{"FreePDF_XP"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::containsPdfPrinter(c.names), c.expected) << c.names.join('|').toStdString();
}

TEST_F(PrinterFixture, DescriptionsJoinTheListSoACupsQueueCanBeTheFreePdfPrinter) {
    useCatalog({{"Office_Laser", "Office_Laser", true}, {"pdf", "FreePDF XP", false}});
    EXPECT_EQ(shell::installedPrinters(), (QStringList{"Office_Laser", "pdf", "FreePDF XP"}));
    EXPECT_TRUE(shell::containsPdfPrinter(shell::installedPrinters()));
    EXPECT_EQ(shell::printerQueueName("FreePDF XP"), "pdf");
}

TEST_F(PrinterFixture, DefaultPrinterStartsAsSystemDefaultAndSwitchesBack) {
    useCatalog({{"Office_Laser", "", true}, {"pdf", "FreePDF XP", false}});
    const QString saved = leseStandarddrucker();
    // Before setzeStandarddrucker is called, the default is the catalog entry whose flag is true.
    EXPECT_EQ(saved, "Office_Laser,,");
    setzeStandarddrucker("FreePDF XP");
    EXPECT_EQ(leseStandarddrucker(), "FreePDF XP,,");
    // printerQueueName accepts the comma-suffixed default and maps the description back to its
    // queue.
    EXPECT_EQ(shell::printerQueueName(leseStandarddrucker()), "pdf");
    setzeStandarddrucker(saved);
    EXPECT_EQ(leseStandarddrucker(), "Office_Laser,,");
}

TEST_F(PrinterFixture, NoPrinterGivesEmptyDefault) {
    useCatalog({});
    EXPECT_EQ(leseStandarddrucker(), QString());
    EXPECT_FALSE(shell::containsPdfPrinter(shell::installedPrinters()));
}
