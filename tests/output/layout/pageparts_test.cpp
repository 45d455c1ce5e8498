/*
 * Tests of the page parts: the page head with its rule and logo, the class result's column
 * headings, the footer with its rule and banner, and the fitting of pictures. Expected widths come
 * from the recording printer's fixed per-character widths, and positions are compared in whole
 * lines of the fixture's line height, so a changed font size or line spacing shows up as a failed
 * line number.
 */
#include "output/layout/pageparts.h"
#include "tests/output/layout/layoutfixture.h"

#include <stdexcept>

using namespace printlayout;

namespace {

// The width the recording printer measures: characters times the per-character width of size and
// style, with no narrowing.
int widthOf(const QString& text, int points, print::FontStyle style) {
    return int(text.size()) * print::RecordingPrinter::charWidth(points, style);
}

}  // namespace

class HeaderTest : public LayoutTest {
  protected:
    void printHeader() {
        ASSERT_TRUE(startClassResultJob());
        beginListPage(printer);
        druckeSeitenkopf(printer, 3);
    }
    // Line number of the first text equal to the given one; at(0) fails the test if there is none.
    int lineOf(const QString& text) const { return printer.textsEqualTo(text).at(0).y / line(); }
    // The header rule is the line drawn with pen 10; the throw turns a missing rule into a test
    // error.
    print::RecordingPrinter::Line headerRule() const {
        for (const auto& rule : printer.lines)
            if (rule.pen == 10) return rule;
        throw std::runtime_error("no header rule");
    }
};

TEST_F(HeaderTest, WithoutTitleLinesTwoAndThreeTheHeaderHasThreeLinesOfText) {
    printHeader();
    EXPECT_EQ(lineOf("MSC Musterstadt"), 3);
    EXPECT_EQ(lineOf("Jugend-Kart-Slalom"), 5);
    EXPECT_EQ(lineOf("am 12.06.2027"), 6);
    EXPECT_EQ(headerRule().from.y(), 8 * line());
    EXPECT_EQ(lineOf("Ergebnis Klasse 3"), 10);
    EXPECT_EQ(pub_ypos, 12 * line());
    EXPECT_EQ(printer.texts.size(), 4u);
}

TEST_F(HeaderTest, FontsOfTheHeaderTexts) {
    printHeader();
    const auto organiser = printer.textsEqualTo("MSC Musterstadt").at(0);
    EXPECT_EQ(organiser.font, "arial");
    EXPECT_EQ(organiser.size, 18);
    const auto title = printer.textsEqualTo("Jugend-Kart-Slalom").at(0);
    EXPECT_EQ(title.size, 10);
    EXPECT_EQ(title.style, print::bold);
    const auto listTitle = printer.textsEqualTo("Ergebnis Klasse 3").at(0);
    EXPECT_EQ(listTitle.size, 12);
    EXPECT_EQ(listTitle.style, print::boldUnderlined);
    // The header leaves the printer in bold.
    EXPECT_EQ(printer.fontStyle(), print::bold);
    for (const auto& t : printer.texts) EXPECT_EQ(t.x, pub_xrand) << t.text.toStdString();
}

TEST_F(HeaderTest, TheRuleIsAsLongAsTheWidestMeasuredText) {
    struct Case {
        QString organiser, title2, title3;
        int expectedWidth;
    };
    const QString longTitle = "Offene Vereinsmeisterschaft im Jugend-Kart-Slalom";
    const Case cases[] = {
        {"MSC Musterstadt", "", "", widthOf("MSC Musterstadt", 18, print::normal)},
        {"MSC", "", "", widthOf("Jugend-Kart-Slalom", 10, print::bold)},
        {"MSC", longTitle, "", widthOf(longTitle, 10, print::bold)},
        {"MSC", "", longTitle, widthOf(longTitle, 10, print::bold)},
        // The date line is not measured.
        {"M", "", "", widthOf("Jugend-Kart-Slalom", 10, print::bold)},
    };
    pub_vadatum = "Samstag, den 12. Juni 2027 ab 9 Uhr auf dem Festplatz";
    for (const Case& c : cases) {
        SCOPED_TRACE((c.organiser + "/" + c.title2 + "/" + c.title3).toStdString());
        pub_veranstalter = c.organiser;
        pub_vatitel2 = c.title2;
        pub_vatitel3 = c.title3;
        // A fresh printer per case, so headerRule finds this case's rule.
        printer = print::RecordingPrinter();
        printHeader();
        EXPECT_EQ(headerRule().from.x(), pub_xrand);
        EXPECT_EQ(headerRule().to.x(), pub_xrand + c.expectedWidth);
    }
}

// Each non-empty title line adds one line, pushing the date from 6 to 8, the list title from 10 to
// 12 and the cursor from 12 to 14.
TEST_F(HeaderTest, TitleLinesTwoAndThreeEachTakeALine) {
    pub_vatitel2 = "Zweiter Lauf zum Kreispokal";
    pub_vatitel3 = "Gaststarter willkommen";
    printHeader();
    EXPECT_EQ(lineOf("Zweiter Lauf zum Kreispokal"), 6);
    EXPECT_EQ(lineOf("Gaststarter willkommen"), 7);
    EXPECT_EQ(lineOf("am 12.06.2027"), 8);
    EXPECT_EQ(lineOf("Ergebnis Klasse 3"), 12);
    EXPECT_EQ(pub_ypos, 14 * line());
}

TEST_F(HeaderTest, TheLogoSitsAtTheTopRightWhereverTheLineIs) {
    printHeader();
    ASSERT_EQ(printer.images.size(), 1u);
    const QRect logo = printer.images[0].target;
    EXPECT_EQ(logo.top(), 150);
    // The logo's right edge is 25 units in from the page's right side.
    EXPECT_EQ(logo.x() + logo.width(), printer.width - 25 * unit());
    // 12 percent of the page width for a logo wider than the page's shape.
    EXPECT_EQ(logo.width(), qRound(printer.width * 0.12));
}

TEST_F(LayoutTest, ColumnHeadingsOfTheClassResultFollowTheOptions) {
    struct Case {
        bool licence, town;
        QStringList expected;
    };
    // "StNr. " is a little too wide for its column here: its end blank is
    // left off.
    const QStringList common = {"Platz", "StNr.", "Pkt.", "Fahrer", "Club"};
    const QStringList runs = {"Lauf 1", "Lauf 2"};
    const Case cases[] = {
        {false, false, common + QStringList{"Training"} + runs},
        {true, false, common + QStringList{"Lizenz", "Training"} + runs},
        {false, true, common + QStringList{"Wohnort"} + runs},
        {true, true, common + QStringList{"Lizenz", "Wohnort"} + runs},
    };
    // For every option set, each heading sits on the same line in bold 8, "Lauf 2" stays at column
    // 8, and the cursor moves down two lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join('|').toStdString());
        printer = print::RecordingPrinter();
        ASSERT_TRUE(startClassResultJob());
        beginListPage(printer);
        const int y = pub_ypos;
        druckeSpaltenkoepfe(printer, c.licence, c.town);
        QStringList printed;
        for (const auto& t : printer.texts) {
            printed << t.text;
            EXPECT_EQ(t.y, y);
            EXPECT_EQ(t.style, print::bold);
            EXPECT_EQ(t.size, 8);
        }
        EXPECT_EQ(printed, c.expected);
        EXPECT_EQ(printer.textsEqualTo("Lauf 2").at(0).x, columnX(8));
        EXPECT_EQ(pub_ypos, y + 2 * line());
    }
}

TEST_F(LayoutTest, FooterDrawsTheRuleAndTheBanner) {
    ASSERT_TRUE(startClassResultJob());
    beginListPage(printer);
    // Bold is set before the footer to show that the banner still prints in normal style.
    printer.setFontStyle(print::bold);
    const int y = pub_ypos;
    druckeSeitenfuss(printer);
    EXPECT_EQ(pub_ypos, y + line());
    ASSERT_EQ(printer.lines.size(), 1u);
    EXPECT_EQ(printer.lines[0].pen, 5);
    EXPECT_EQ(printer.lines[0].from.x(), pub_xrand);
    EXPECT_EQ(printer.lines[0].to.x(), 126 * unit());
    const auto banner = printer.texts.at(0);
    EXPECT_TRUE(banner.text.startsWith("   Quirlbahn7 --- ")) << banner.text.toStdString();
    EXPECT_EQ(banner.text.count(" --- "), 4);
    EXPECT_EQ(banner.style, print::normal);
    EXPECT_EQ(banner.x, pub_xrand);
}

TEST_F(LayoutTest, AFailingFooterIsReportedAndThePrintGoesOn) {
    ASSERT_TRUE(startClassResultJob());
    beginListPage(printer);
    // Drawing any text with the banner's start now fails; the footer reports it in a message box
    // and the job stays usable afterwards.
    printer.failOnText = "Quirlbahn7";
    druckeSeitenfuss(printer);
    EXPECT_EQ(dialogs.texts(), QStringList{"Fussdr nicht ausgef"});
    printer.failOnText.clear();
    printer.textOut(0, 0, "weiter");
    printer.endDoc();
    EXPECT_EQ(printer.steps.last(), "end");
}

TEST(PictureRect, FitsThePictureToThePageThenScalesIt) {
    struct Case {
        QSize picture, page;
        int percent;
        QRect expected;  // for the top right corner at (1000, 150)
    };
    const Case cases[] = {
        // Wider than the page: width-fitted, 4960 × 2480, then 12 percent.
        {{400, 200}, {4960, 7016}, 12, QRect(1000 - 595, 150, 595, 298)},
        // Exactly the page's shape takes the height-fitted branch.
        {{4960, 7016}, {4960, 7016}, 100, QRect(1000 - 4960, 150, 4960, 7016)},
        {{496, 701}, {4960, 7010}, 100, QRect(1000 - 4960, 150, 4960, 7010)},
        // Taller than the page: height-fitted, width 100 × 7016 / 300 = 2338,67.
        {{100, 300}, {4960, 7016}, 100, QRect(1000 - 2339, 150, 2339, 7016)},
        {{400, 200}, {4960, 7016}, 25, QRect(1000 - 1240, 150, 1240, 620)},
        // A half pixel after scaling goes to the even neighbour: 48,5 → 48.
        {{400, 200}, {4850, 7016}, 1, QRect(1000 - 48, 150, 48, 24)},
        {{1, 1}, {4960, 7016}, 0, QRect()},
        {{0, 0}, {4960, 7016}, 12, QRect()},
        {{400, 0}, {4960, 7016}, 12, QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " " << c.percent << "%");
        const QRect r = fittedPictureRect(c.picture, c.page, c.percent, 1000, 150);
        // For expected empty results only emptiness is compared, not coordinates.
        EXPECT_EQ(r.isEmpty(), c.expected.isEmpty());
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(r, c.expected);
        }
    }
}

TEST_F(LayoutTest, AnEmptyPicturePrintsNothing) {
    ASSERT_TRUE(startClassResultJob());
    // A null image adds nothing to the printer's images.
    druckeBild(printer, QImage(), 12, 1000, 150);
    druckeBild(printer, QImage(400, 200, QImage::Format_RGB32), 50, 3000, 400);
    ASSERT_EQ(printer.images.size(), 1u);
    // Width-fitted to the printer's 4958-unit width: 4958 × 2479, half of that is 2479 × 1239,5,
    // which gives 1240; the right edge is at 3000.
    EXPECT_EQ(printer.images[0].target, QRect(3000 - 2479, 400, 2479, 1240));
    EXPECT_EQ(printer.images[0].imageSize, QSize(400, 200));
}
