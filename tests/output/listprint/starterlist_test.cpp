/*
 * Checks druckeStarterliste on the recording printer: rows in start-number order with each
 * column's text, size and style, 50 rows a page with an empty line after every fifth, the closing
 * count line, a cancelled dialog and a failure halfway through. One case prints the error list to
 * check how its club name is cut.
 */
#include "output/listprint/participantsheets.h"
#include "tests/output/listprint/printfixture.h"

#include <array>
#include <stdexcept>

namespace {

class StarterList : public PrintTest {};

TEST_F(StarterList, RowsInStartNumberOrderWithTheirColumnsAndStyles) {
    // Entered in the order 7, 3, 12, but the rows must come out as 3, 7, 12. Participant 5 is in
    // class 1 and must not appear at all.
    Participant huber{.startnr = 7, .klasse = 2, .name = "Huber", .vorname = "Anna", .sex = "w", .clubnummer = 3};
    Participant meier{.startnr = 3, .klasse = 2, .name = "Meier", .vorname = "Jörg", .clubnummer = 4};
    Participant alone{.startnr = 12, .klasse = 2, .name = "Ohneclub", .vorname = "Tim", .clubnummer = 9};
    Participant other{.startnr = 5, .klasse = 1, .name = "Andere", .vorname = "Klasse"};
    enter({huber, meier, alone, other});
    run("update fahrer set lizenz = 'L-123' where pnmr = 1007");
    // With club 9 deleted, Ohneclub's club cell prints empty. Only Huber gets a licence; the
    // others show "-".
    run("delete from clubs where clubnummer = 9");

    druckeStarterliste(query, 2);

    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin ", "end"}));
    EXPECT_EQ(printer.textsEqualTo("Starterliste Klasse: 2").size(), 1u);
    // columnX(6) is the start-number column; its entries give the row count.
    const auto numbers = textsAt(columnX(6));
    ASSERT_EQ(numbers.size(), 3u);
    const char* expected[][5] = {{"3", "m", "Meier Jörg", "-", "MSC 4"},
                                 {"7", "w", "Huber Anna", "L-123", "MSC 3"},
                                 {"12", "m", "Ohneclub Tim", "-", ""}};
    for (int row = 0; row < 3; ++row) {
        const int y = (12 + row) * line();
        for (int column = 1; column <= 6; ++column) {
            // Column indexes 1 to 6 give the x positions of number, sex, name, licence, club and
            // the "o" markers. Offset 0 is not checked.
            auto inColumn = textsAt(columnX(std::array{0, 6, 12, 18, 38, 49, 79}[column]));
            // The closing line shares the name column's x (columnX(18)), so it is dropped by its y
            // before counting.
            std::erase_if(inColumn, [&](const auto& t) { return t.y >= 15 * line(); });  // the closing line
            ASSERT_EQ(inColumn.size(), 3u) << column;
            const auto& text = inColumn[std::size_t(row)];
            EXPECT_EQ(text.y, y);
            EXPECT_EQ(text.size, 8);
            // Name, licence and club are bold; number, sex and markers are normal.
            const bool bold = column >= 3 && column <= 5;
            EXPECT_EQ(text.style, bold ? print::bold : print::normal) << column;
            // Meier was given no sex and must still show "m".
            EXPECT_EQ(text.text, column == 6 ? QString("o       o       o") : QString(expected[row][column - 1]));
        }
    }
    const auto closing = printer.firstTextStartingWith("am Start:");
    EXPECT_EQ(closing.text, "am Start: 3 Teilnehmer: ");
    EXPECT_EQ(closing.x, columnX(18));
    EXPECT_EQ(closing.y, 17 * line());
    EXPECT_EQ(closing.style, print::bold);
}

struct ClassSize {
    int participants;
    int pages;
    int rowsOnFirstPage;
};

TEST_F(StarterList, FiftyRowsAPageWithAnEmptyLineAfterEveryFifth) {
    // Each case is {participants, pages, rows on page 1}. Fifty rows fill page 1, yet the closing
    // line forces a second page. The 51st row moves to page 2.
    const ClassSize cases[] = {{0, 1, 0}, {7, 1, 7}, {50, 2, 50}, {51, 2, 50}};
    // Each case takes a new class and start numbers from 100 × klasse. The classes pile up in the
    // same folder, and each print picks out only its own.
    int klasse = 0;
    for (const ClassSize& c : cases) {
        ++klasse;
        enter(classOf(c.participants, klasse, 100 * klasse));
        printer.texts.clear();
        druckeStarterliste(query, klasse);
        SCOPED_TRACE(c.participants);
        EXPECT_EQ(printer.pages, c.pages);
        const auto rows = textsAt(columnX(6));
        ASSERT_EQ(int(rows.size()), c.participants);
        for (int k = 0; k < c.participants; ++k) {
            const int onPage = k < c.rowsOnFirstPage ? k : k - c.rowsOnFirstPage;
            EXPECT_EQ(rows[std::size_t(k)].page, k < c.rowsOnFirstPage ? 1 : 2);
            // One extra line after every fifth row: the sixth row on a page (onPage 5) lies at 12
            // + 5 + 1 = 18 lines.
            EXPECT_EQ(rows[std::size_t(k)].y, (12 + onPage + onPage / 5) * line()) << k + 1;
        }
        const auto closing = printer.firstTextStartingWith("am Start:");
        EXPECT_EQ(closing.text, QString("am Start: %1 Teilnehmer: ").arg(c.participants));
        EXPECT_EQ(closing.page, c.pages);
        // The title is printed once per page.
        EXPECT_EQ(printer.textsEqualTo(QString("Starterliste Klasse: %1").arg(klasse)).size(), std::size_t(c.pages));
    }
}

TEST_F(StarterList, ACancelledDialogPrintsNothing) {
    enter(classOf(3));
    printer.acceptDialog = false;
    druckeStarterliste(query, 1);
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    EXPECT_TRUE(printer.texts.empty());
}

TEST_F(StarterList, AFailureHalfWayDropsTheJobAndReachesTheCaller) {
    enter(classOf(4));
    // The third row fails. The exception reaches the caller, the job ends with "abort", and the
    // printer no longer reports printing.
    printer.failOnText = "Fahrer3";
    EXPECT_THROW(druckeStarterliste(query, 1), std::exception);
    EXPECT_EQ(printer.steps.last(), "abort");
    EXPECT_FALSE(printer.printing());
}

TEST_F(StarterList, ALongClubNameIsCutToTwentySixOnTheErrorList) {
    const QString club = "Motorsportclub Oberes Musterstadttal e.V.";
    enter(classOf(1));
    run("update clubs set clubname = '" + club + "' where clubnummer = 1");
    druckeFehlerliste(query, 1);
    const auto printed = printer.firstTextStartingWith("Motorsportclub");
    // The printed club must be a prefix of the name's first 26 characters.
    EXPECT_TRUE(club.left(26).startsWith(printed.text)) << printed.text.toStdString();
}

}  // namespace
