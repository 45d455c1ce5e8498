/*
 * Checks the certificate's article and its page layout against a printer that records every drawn
 * text and image. artikel picks "von der" or "vom" from the club name. urausdruck draws each line
 * centred on its own width, at fixed heights measured in 75ths of the page. It then places the
 * image and draws the organiser at a fixed column, whatever font the printer held before. The
 * global event fields set in the fixture supply the organiser, title and date.
 */
#include "output/certificates/certificate.h"
#include "core/data/mainstate.h"
#include "platform/print/recordingprinter.h"

#include <gtest/gtest.h>

namespace {

using certificates::artikel;

struct ArticleCase {
    const char* club;
    const char* article;
};

// Only a capital "RG" or "VG" at the very start gives "von der". Other case, a leading blank, or
// the letters later in the name give "vom", and so do "R" and the empty name.
TEST(CertificateArticle, VonDerOnlyForClubsBeginningWithCapitalRGOrVG) {
    const ArticleCase cases[] = {
        {"RG Nord", "von der"}, {"VG Süd", "von der"}, {"RGx", "von der"}, {"Rg Nord", "vom"}, {"rg Nord", "vom"},
        {"vG Süd", "vom"},      {"R", "vom"},          {"", "vom"},        {"MSC RG", "vom"},  {" RG Nord", "vom"},
    };
    for (const ArticleCase& c : cases) EXPECT_EQ(artikel(c.club), c.article) << c.club;
}

class CertificatePage : public ::testing::Test {
  protected:
    // urausdruck reads the organiser, title and date from these globals, and the document is begun
    // before any page is drawn.
    CertificatePage() {
        pub_veranstalter = "MSC Musterstadt";
        pub_vatitel_druck = "Jugend-Kart-Slalom";
        pub_vadatum = "12.06.2027";
        printer.beginDoc(QString());
    }

    // Widths follow the recording printer's model: the character count times the bold width of one
    // character at that size.
    static int width(const QString& text, int points) {
        return text.size() * print::RecordingPrinter::charWidth(points, print::bold);
    }
    // Heights are counted in lines of one 75th of the page height, integer divided.
    int line() const { return printer.height / 75; }
    int centred(const QString& text, int points) const { return printer.width / 2 - width(text, points) / 2; }

    print::RecordingPrinter printer;
};

TEST_F(CertificatePage, LinesCentredOnTheirOwnWidthDownThePage) {
    const certificates::CertificateText text{3, "Max Müller", "RG Rhein-Main-Taunus Kartsport e.V.", "Klasse 2"};
    urausdruck(printer, text);

    struct Expected {
        QString text;
        int points;
        int lines;
    };
    const Expected expected[] = {
        {"Max Müller", 24, 37},
        {"von der RG Rhein-Main-Taunus Kartsport e.V.", 18, 41},
        {"hat am 12.06.2027 beim ", 14, 46},
        {"Jugend-Kart-Slalom", 14, 48},
        {"in der Klasse 2", 14, 51},
        {"den 3. Platz erreicht.", 18, 54},
    };
    // There are seven texts: the six lines checked below and the organiser last.
    ASSERT_EQ(printer.texts.size(), 7u);
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const auto& t = printer.texts[k];
        EXPECT_EQ(t.text, expected[k].text);
        EXPECT_EQ(t.size, expected[k].points) << qPrintable(t.text);
        EXPECT_EQ(t.style, print::bold);
        EXPECT_EQ(t.y, expected[k].lines * line()) << qPrintable(t.text);
        EXPECT_EQ(t.x, centred(t.text, t.size)) << qPrintable(t.text);
    }
    ASSERT_EQ(printer.images.size(), 1u);
    EXPECT_EQ(printer.images[0].target.right() + 1, printer.width / 3);
    EXPECT_EQ(printer.images[0].target.top(), 59 * line());
}

TEST_F(CertificatePage, OrganiserStandsAtColumnSeventyWhateverFontThePreviousJobLeft) {
    const int unit = print::RecordingPrinter::charWidth(8, print::normal);
    // A leftover 20 pt or 8 pt bold font must give the same organiser position: 78 widths of the 8
    // pt normal font in and 61 lines down.
    for (int leftSize : {20, 8}) {
        printer.texts.clear();
        printer.setFont("System", leftSize, print::bold);
        urausdruck(printer, {1, "Eva Huber", "", "Klasse 5"});
        const auto organiser = printer.texts.back();
        EXPECT_EQ(organiser.text, "MSC Musterstadt");
        EXPECT_EQ(organiser.size, 10);
        EXPECT_EQ(organiser.x, 78 * unit);
        EXPECT_EQ(organiser.y, 61 * line());
        // With no club, the article line is "vom " alone.
        EXPECT_EQ(printer.texts[1].text, "vom ");
    }
    // The job leaves the printer at 8 pt normal.
    EXPECT_EQ(printer.fontSize(), 8);
    EXPECT_EQ(printer.fontStyle(), print::normal);
}

}  // namespace
