/*
 * Tests the class result print at two levels. The first is the text helpers rowTexts, closingLine
 * and titlePrefix, fed with a hand-built ClassResultRow. The second is a whole
 * druckeKlassenergebnis run against a day opened in the ResultTest fixture and a recording
 * printer. printedRows reads the recorded texts back as table rows, grouped by the page and y
 * position of each place cell. That lets the page tests check order, points, fonts, page breaks
 * and line spacing. The licence, town and points-variant options go into both levels, so each can
 * be checked as text and as printed output.
 */
#include "output/resultprint/classresult.h"
#include "output/layout/pagegrid.h"
#include "tests/output/resultprint/resultfixture.h"

#include <QRegularExpression>

using namespace resultprint;
using resulttest::finisher;

namespace {

// Fixed times with a penalty of 2 in run 1 only, so only the total varies between cases and every
// expected text derives from these values. For example, zeit1 62.45 with straf1 2 becomes "1:02,45
// +2", and training 58.2 becomes "0:58,20".
ClassResultRow row(double gesamt) {
    ClassResultRow r;
    r.startnr = 7;
    r.name = "Müller";
    r.vorname = "Max";
    r.clubname = "Motorsportclub Musterstadt";
    r.lizenz = "A-1234";
    r.ort = "Landshut";
    r.training = 58.2;
    r.zeit1 = 62.45;
    r.straf1 = 2;
    r.zeit2 = 60.1;
    r.gesamt = gesamt;
    return r;
}

// Printed rows: the texts of every line that has a place in column 0, by
// column, with the page they are on (column 10 holds the page).
std::vector<QStringList> printedRows(const print::RecordingPrinter& printer) {
    // A place cell is digits or "--" followed by a dot. Headings such as "Platz" and the closing
    // line fail this match, so they never start a row.
    static const QRegularExpression placeText("^(\\d+|--)\\.$");
    std::vector<QStringList> rows;
    for (const auto& place : printer.texts) {
        // Only a text at column 0's x counts as a place cell. A text like "3." printed in another
        // column is not taken as the start of a row.
        if (place.x != printlayout::columnX(0) || !placeText.match(place.text).hasMatch()) continue;
        // Eleven slots: the ten columns plus the page at index 10. A column with no text on this
        // row stays an empty string, which the tests check with isEmpty.
        QStringList columns(11);
        for (const auto& t : printer.texts) {
            // A row is every text sharing both the page and the y of its place cell. Comparing the
            // page as well keeps rows at the same height on different pages apart.
            if (t.page != place.page || t.y != place.y) continue;
            for (int k = 0; k < 10; ++k)
                if (t.x == printlayout::columnX(k)) columns[k] = t.text;
        }
        columns[10] = QString::number(place.page);
        rows.push_back(columns);
    }
    return rows;
}

}  // namespace

// The cases show where the coded totals switch. Below 900, the given place and points pass
// through, and the total shows the time plus the summed run penalties in brackets: 124.55 gives
// "2:04,55 (2)". From 900, the total reads "nicht gew" with points "1,00". From 9980, the place
// also becomes "--.". From 9999, the text is "Ausschluss" with "0,00".
TEST(ClassResultRowTexts, TimesPenaltiesAndCodedTotals) {
    const ClassResultOptions options;
    const struct {
        double gesamt;
        const char* place;
        const char* points;
        const char* total;
    } cases[] = {
        {124.55, "4.", "6,25", "2:04,55 (2)"}, {899.99, "4.", "6,25", "14:59,99 (2)"},
        {900, "4.", "1,00", "nicht gew"},      {9979.99, "4.", "1,00", "nicht gew"},
        {9980, "--.", "1,00", "nicht gew"},    {9998, "--.", "1,00", "nicht gew"},
        {9999, "--.", "0,00", "Ausschluss"},   {9999.99, "--.", "0,00", "Ausschluss"},
    };
    for (const auto& c : cases) {
        // The place 4 and the points "6,25" come from outside. rowTexts only formats them or
        // replaces them for the coded totals.
        const RowTexts t = rowTexts(row(c.gesamt), 4, "6,25", options);
        EXPECT_EQ(t.place, c.place) << c.gesamt;
        EXPECT_EQ(t.points, c.points) << c.gesamt;
        EXPECT_EQ(t.total, QString::fromUtf8(c.total)) << c.gesamt;
    }
    // Place 1 checks the remaining columns. The driver is the name followed by the first name.
    // With neither licence nor town chosen, column6 holds the training time.
    const RowTexts t = rowTexts(row(124.55), 1, "10,00", options);
    EXPECT_EQ(t.startnr, "7");
    EXPECT_EQ(t.driver, "Müller Max");
    EXPECT_EQ(t.club, "Motorsportclub Musterstadt");
    EXPECT_EQ(t.column6, "0:58,20");
    EXPECT_EQ(t.run1, "1:02,45 +2");
    EXPECT_EQ(t.run2, "1:00,10");
}

// A penalty is appended as " +" plus its stored value only when it is nonzero, using a decimal
// comma and no trailing zeros. The bracket after the total sums straf1 and straf2 but not straftr:
// 1, 2, 3 gives "(5)", and 0.5 with 1 gives "(1,5)".
TEST(ClassResultRowTexts, PenaltiesAreShownAsStoredOnlyWhenThereAreAny) {
    const struct {
        double straftr, straf1, straf2;
        const char* training;
        const char* run1;
        const char* run2;
        const char* total;
    } cases[] = {
        {0, 0, 0, "0:58,20", "1:02,45", "1:00,10", "2:04,55"},
        {1, 2, 3, "0:58,20 +1", "1:02,45 +2", "1:00,10 +3", "2:04,55 (5)"},
        {0, 0.4, 0, "0:58,20", "1:02,45 +0,4", "1:00,10", "2:04,55 (0,4)"},
        {0, 0.5, 1, "0:58,20", "1:02,45 +0,5", "1:00,10 +1", "2:04,55 (1,5)"},
        {0, 2.5, 0, "0:58,20", "1:02,45 +2,5", "1:00,10", "2:04,55 (2,5)"},
    };
    for (const auto& c : cases) {
        ClassResultRow r = row(124.55);
        r.straftr = c.straftr;
        r.straf1 = c.straf1;
        r.straf2 = c.straf2;
        // Default options, so column6 stays the training time in every case.
        const RowTexts t = rowTexts(r, 1, "10,00", {});
        EXPECT_EQ(t.column6, c.training) << c.straf1;
        EXPECT_EQ(t.run1, c.run1) << c.straf1;
        EXPECT_EQ(t.run2, c.run2) << c.straf1;
        EXPECT_EQ(t.total, c.total) << c.straf1;
    }
}

// With the licence shown, the club is cut to 18 characters ("Motorsportclub Mus") and column6
// keeps the training time. With the town, the club stays whole and column6 holds the town instead
// of the training time.
TEST(ClassResultRowTexts, LicenceAndHomeTownOptions) {
    ClassResultOptions options;
    options.withLicence = true;
    RowTexts t = rowTexts(row(124.55), 1, "10,00", options);
    EXPECT_EQ(t.club, "Motorsportclub Mus");
    EXPECT_EQ(t.lizenz, "A-1234");
    EXPECT_EQ(t.column6, "0:58,20");
    // Resets to the defaults so that only withTown is set for the second call.
    options = {};
    options.withTown = true;
    t = rowTexts(row(124.55), 1, "10,00", options);
    EXPECT_EQ(t.club, "Motorsportclub Musterstadt");
    EXPECT_EQ(t.column6, "Landshut");
}

// closingLine takes the started count, then the scored count, and uses the short wording when both
// are equal, including 0 and 0. Of the values tried, only titlePrefix(3) adds "K ".
TEST(ClassResultRowTexts, ClosingLineAndTitle) {
    EXPECT_EQ(closingLine(0, 0), "0 Teilnehmer gestartet und gewertet. ");
    EXPECT_EQ(closingLine(12, 12), "12 Teilnehmer gestartet und gewertet. ");
    EXPECT_EQ(closingLine(5, 3), "5 Teilnehmer gestartet; davon 3 gewertet. ");
    EXPECT_EQ(closingLine(4, 0), "4 Teilnehmer gestartet; davon 0 gewertet. ");
    EXPECT_EQ(titlePrefix(9), "Ergebnis Klasse ");
    EXPECT_EQ(titlePrefix(4), "Ergebnis Klasse ");
    EXPECT_EQ(titlePrefix(3), "Ergebnis Klasse K ");
}

using ClassResultPrint = resulttest::ResultTest;

// Starter 7 is in class 2 and stays out. Starter 4 has total 0, so it counts as started but prints
// no row. Totals 9998 and 9999.99 follow the three scored rows as "--.". The equal 61.5 totals are
// ordered by the lower zeitgleich, so 5 comes before 2. Points are spread over all five printed
// totals: with only the three scored, place 1 would get 7,67, as for n=3 in the points test.
TEST_F(ClassResultPrint, RowsInTotalOrderWithRunningPlacesAndPointsOverEveryTotal) {
    auto late = finisher(2, 61.5);
    late.zeitgleich = 30.2;  // the same total, the better single run first
    auto early = finisher(5, 61.5);
    early.zeitgleich = 30.1;
    openDay(
        {finisher(1, 9998), late, finisher(3, 60), finisher(4, 0), early, finisher(6, 9999.99), finisher(7, 59, 2)});
    druckeKlassenergebnis(printer, *query, 1, {}, false);
    // Everything fits one page, so the recorded steps have no "page" between begin and end. The
    // job is named after the class.
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin Klasse_1", "end"}));
    const auto rows = printedRows(printer);
    ASSERT_EQ(rows.size(), 5u);
    const struct {
        const char* place;
        const char* startnr;
        const char* points;
        const char* total;
    } expected[] = {
        {"1.", "3", "9,00", "1:00,00"},    {"2.", "5", "7,00", "1:01,50"},     {"3.", "2", "5,00", "1:01,50"},
        {"--.", "1", "1,00", "nicht gew"}, {"--.", "6", "0,00", "Ausschluss"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], expected[i].place) << i;
        EXPECT_EQ(rows[i][1], expected[i].startnr) << i;
        EXPECT_EQ(rows[i][2], expected[i].points) << i;
        EXPECT_EQ(rows[i][9], expected[i].total) << i;
    }
    // Column 3 holds the driver and column 4 the club. Column 5 stays empty without the licence
    // option.
    EXPECT_EQ(rows[0][3], "Name3 Vor3");
    EXPECT_EQ(rows[0][4], "MSC 1");
    EXPECT_TRUE(rows[0][5].isEmpty());
    EXPECT_EQ(printer.textsEqualTo("Ergebnis Klasse 1").size(), 1u);
    // Six starters of class 1 count as started, including the one with total 0, while three are
    // scored.
    EXPECT_EQ(printer.textsEqualTo("6 Teilnehmer gestartet; davon 3 gewertet. ").size(), 1u);
}

// Every cell of a row and the closing line is printed at size 8. Place, driver, club and total are
// bold, while the start number and points are normal.
TEST_F(ClassResultPrint, FontsOfARow) {
    openDay({finisher(1, 60)});
    druckeKlassenergebnis(printer, *query, 1, {}, false);
    const struct {
        const char* text;
        print::FontStyle style;
    } cases[] = {{"1.", print::bold},
                 {"1", print::normal},
                 {"1,00", print::normal},
                 {"Name1 Vor1", print::bold},
                 {"MSC 1", print::bold},
                 {"1:00,00", print::bold},
                 {"1 Teilnehmer gestartet und gewertet. ", print::bold}};
    for (const auto& c : cases) {
        const auto found = printer.textsEqualTo(c.text);
        ASSERT_FALSE(found.empty()) << c.text;
        EXPECT_EQ(found.back().style, c.style) << c.text;
        EXPECT_EQ(found.back().size, 8) << c.text;
    }
}

// The only participant is in class 1, so printing class 3 has no rows. The head, the headings and
// a closing line with 0 are each still printed once, and the job ends normally.
TEST_F(ClassResultPrint, AnEmptyClassPrintsHeadHeadingsAndClosingLine) {
    openDay({finisher(1, 60, 2)});
    druckeKlassenergebnis(printer, *query, 3, {}, false);
    EXPECT_TRUE(printedRows(printer).empty());
    for (const char* text : {"Ergebnis Klasse 3", "Platz", "Lauf 2", "0 Teilnehmer gestartet und gewertet. "})
        EXPECT_EQ(printer.textsEqualTo(text).size(), 1u) << text;
    EXPECT_EQ(printer.steps.last(), "end");
}

// Starters with total 0 are counted as started but get no row, so the scored count is 0.
TEST_F(ClassResultPrint, StartersWithoutTotalsPrintNoRows) {
    openDay({finisher(1, 0), finisher(2, 0)});
    druckeKlassenergebnis(printer, *query, 1, {}, false);
    EXPECT_TRUE(printedRows(printer).empty());
    EXPECT_EQ(printer.textsEqualTo("2 Teilnehmer gestartet; davon 0 gewertet. ").size(), 1u);
}

// A refused print dialog stops the run right after the dialog: no job is begun and no text is
// recorded.
TEST_F(ClassResultPrint, ACancelledDialogPrintsNothing) {
    openDay({finisher(1, 60)});
    printer.acceptDialog = false;
    druckeKlassenergebnis(printer, *query, 1, {}, false);
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    EXPECT_TRUE(printer.texts.empty());
}

// Rows 1 to 48 fill page 1, and row 49 opens page 2 after one "page" step. The "Platz" heading is
// printed again on the new page.
TEST_F(ClassResultPrint, FortyEightRowsAPageAndTheBlankLineRhythmRunsOn) {
    std::vector<mainfixture::Participant> day;
    for (int i = 1; i <= 49; ++i) day.push_back(finisher(i, 60 + i));
    openDay(day);
    druckeKlassenergebnis(printer, *query, 1, {}, false);
    const auto rows = printedRows(printer);
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows[47][10], "1");
    EXPECT_EQ(rows[48][10], "2");
    EXPECT_EQ(rows[48][0], "49.");
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin Klasse_1", "page", "end"}));
    EXPECT_EQ(printer.textsEqualTo("Platz").size(), 2u);
    // Rows 46..48 end page 1 after the blank line that followed row 45; the
    // block of five goes on with row 49 on page 2, whose first row sits at
    // the first row line of the page.
    const int line = pub_zeilenhoehe;
    // Returns the y of a place text in column 0, or -1 if none matches. Place texts are unique
    // here, so yOf(49) is its y on page 2.
    const auto yOf = [&](int row) {
        for (const auto& t : printer.texts)
            if (t.x == printlayout::columnX(0) && t.text == QString::number(row) + ".") return t.y;
        return -1;
    };
    // A blank line follows every fifth row, so rows 5 and 6 lie two line heights apart while rows
    // inside a block lie one apart.
    EXPECT_EQ(yOf(6) - yOf(5), 2 * line);
    EXPECT_EQ(yOf(47) - yOf(46), line);
    EXPECT_EQ(yOf(49), yOf(1));
}

// With both options, column 5 holds the licence set on the driver row and column 6 the town.
// Because column 6 now shows the town, the "Training" heading is not printed at all.
TEST_F(ClassResultPrint, LicenceAndHomeTownColumns) {
    openDay({finisher(1, 60)});
    setDriverText(1, "lizenz", "A-77");
    ClassResultOptions options;
    options.withLicence = true;
    options.withTown = true;
    druckeKlassenergebnis(printer, *query, 1, options, false);
    const auto rows = printedRows(printer);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][5], "A-77");
    EXPECT_EQ(rows[0][6], "Ort");
    for (const char* heading : {"Lizenz", "Wohnort"}) EXPECT_EQ(printer.textsEqualTo(heading).size(), 1u) << heading;
    EXPECT_TRUE(printer.textsEqualTo("Training").empty());
}

// punktemodus 4 gives the thousand-point figures. With 8 rows, places 1 and 8 get 938 and 62, the
// same as thousandPoints(8,1) and thousandPoints(8,8) in the points test.
TEST_F(ClassResultPrint, ThousandPointVariant) {
    std::vector<mainfixture::Participant> day;
    for (int i = 1; i <= 8; ++i) day.push_back(finisher(i, 60 + i));
    openDay(day);
    ClassResultOptions options;
    options.punktemodus = 4;
    druckeKlassenergebnis(printer, *query, 1, options, false);
    const auto rows = printedRows(printer);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0][2], "938");
    EXPECT_EQ(rows[7][2], "62");
}

// The table's cells are row-major with 4 columns: the column is the number scored and the row is
// the place. With three scored, column 3 gives "30" for place 1 and "25,5" for place 2. The title
// gets "K " as titlePrefix(3) does.
TEST_F(ClassResultPrint, TableVariantShowsWhereTheTableEndsAndLeavesThosePointsEmpty) {
    openDay({finisher(1, 60), finisher(2, 61), finisher(3, 62)});
    ClassResultOptions options;
    options.punktemodus = 3;
    options.tabstarter = 2;
    // Three scored: column 3 holds places 1 and 2 only.
    options.table = cuppoints::PointsTable{3,
                                           4,
                                           {"Platz", "1", "2", "3",  //
                                            "1", "10", "20", "30",   //
                                            "2", "", "15", "25,5"}};
    druckeKlassenergebnis(printer, *query, 1, options, false);
    const auto rows = printedRows(printer);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][2], "30");
    EXPECT_EQ(rows[1][2], "25,5");
    // Place 3 lies past the table's last row, so its points cell is empty while its total still
    // prints.
    EXPECT_EQ(rows[2][2], "");
    EXPECT_EQ(rows[2][9], "1:02,00");
    // The shortfall is told once, through the print notice that the fixture routes into
    // dialogs.information.
    EXPECT_EQ(dialogs.texts(), QStringList{"Tabelle reicht nur bis Platz 2"});
    EXPECT_EQ(printer.textsEqualTo("Ergebnis Klasse K 1").size(), 1u);
}
