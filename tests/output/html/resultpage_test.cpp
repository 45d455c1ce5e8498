// The result pages: frame, navigation, rows with places, codes and
// penalties, and the text escaped.
#include "output/html/resultpage.h"

#include <gtest/gtest.h>

using namespace html;

namespace {

// The texts are, in order, the organiser, its web address, the contact mail, the event title and
// the date, as the frame checks below show.
const EventTexts texts{"MSC Musterstadt", "http://www.msc-musterstadt.example", "info@msc.example",
                       "Jugend-Kart-Slalom", "12.06.2027"};

// The two runs are each half the total, and the name is NameN for start number N.
ResultRow row(int startnr, double gesamt, int klasse = 1) {
    ResultRow r;
    r.startnr = startnr;
    r.name = QString("Name%1").arg(startnr);
    r.vorname = "Vor";
    r.clubname = "MSC 1";
    r.klasse = klasse;
    r.zeit1 = r.zeit2 = gesamt / 2;
    r.gesamt = gesamt;
    return r;
}

QString page(int klasse, const std::vector<ResultRow>& rows) { return resultPageLines(texts, klasse, rows).join('\n'); }

QString cellText(const QString& text, bool bold) {
    return "<font face=\"Arial\" size=\"-1\">" + (bold ? "<b>" + text + "</b>" : text) + "</font>";
}

// The texts of the table rows, cell by cell, spacer rows as one empty list.
std::vector<QStringList> tableRows(const QStringList& lines) {
    std::vector<QStringList> rows;
    const int start = int(lines.indexOf("<table id=\"Tabelle1\" border=\"0\" cellpadding=\"2\" cellspacing=\"0\">"));
    QStringList cells;
    for (int i = start + 1; i < lines.size() && lines[i] != "</table>"; ++i) {
        const QString& line = lines[i];
        if (line == "<tr>") {
            cells.clear();
        } else if (line == "</tr>") {
            rows.push_back(cells);
        } else if (line.startsWith("<tr><td>&nbsp;")) {
            rows.push_back({});
        } else {
            // Every other line is one cell: its text sits between the font size attribute and
            // </font>, with bold tags removed.
            QString text = line.section("size=\"-1\">", 1).section("</font>", 0, 0);
            text.remove("<b>").remove("</b>");
            cells << text;
        }
    }
    return rows;
}

TEST(ResultPage, FrameOfEveryPage) {
    const QStringList lines = resultPageLines(texts, 2, {});
    // The doctype line keeps its six leading spaces.
    EXPECT_EQ(lines.first(), "      <!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"</div>", "</body>", "</html>"}));
    const QString text = lines.join('\n');
    // The DC.Date content is fixed text, independent of the event date in texts.
    for (const char* part :
         {"<meta name=\"DC.Date\" content=\"2004-01-051T08:00+01:00\">", "<meta name=\"DC.Language\" content=\"de\">",
          "Ergebnis, MSC Musterstadt\">", "background=\"img/bg.jpg\" class=\"sb\"", "<img src=\"img/ecke.jpg\"",
          "<a href=\"../index.html\">home</a>", "<a href=\"http://www.msc-musterstadt.example\">MSC Musterstadt</a>",
          "<td width=\"160\" valign=\"top\">", "<a href=\"gesamt.html\">Ergebn. Gesamt</a>",
          "<a href=\"klas1.html\">Ergebn. Klasse 1</a>", "<a href=\"klas6.html\">Ergebn. Klasse 6</a>",
          "<a href=\"mailto:info@msc.example\">Kontakt</a>", "<td width=\"700\" valign=\"top\">",
          "<p><b>Jugend-Kart-Slalom am 12.06.2027</b></p>", "<p>Klasse 2</p>"})
        EXPECT_TRUE(text.contains(part)) << part;
    // The overall page replaces the class heading with Gesamtwertung.
    EXPECT_TRUE(page(overallPage, {}).contains("<p>Gesamtwertung</p>"));
}

TEST(ResultPage, PageNames) {
    EXPECT_EQ(pageName(overallPage), "gesamt.html");
    EXPECT_EQ(pageName(1), "klas1.html");
    EXPECT_EQ(pageName(5), "klas5.html");
}

TEST(ResultPage, ClassRowCellsWithWidthsAndBoldness) {
    ResultRow r = row(7, 64.35);
    r.name = "Müller";
    r.vorname = "Jörg";
    r.training = 33.1;
    r.straftr = 2;
    r.zeit1 = 31.25;
    r.straf1 = 2;
    r.zeit2 = 29.1;
    r.straf2 = 0;
    const QString text = page(1, {r});
    // Place, name, club and total are bold, while the start number and run cells are not. Times
    // are m:ss,cc, so 64.35 becomes 1:04,35; penalties follow a time as +2 and the total in
    // brackets.
    EXPECT_TRUE(
        text.contains("<tr>\n"
                      "<td width=\"22\"><p>" +
                      cellText("1", true) +
                      "</p></td>\n"
                      "<td width=\"34\"><p>" +
                      cellText("7", false) +
                      "</p></td>\n"
                      "<td width=\"155\"><p>" +
                      cellText("Müller Jörg", true) +
                      "</p></td>\n"
                      "<td width=\"155\"><p>" +
                      cellText("MSC 1", true) +
                      "</p></td>\n"
                      "<td width=\"80\"><p>" +
                      cellText("0:33,10 +2", false) +
                      "</p></td>\n"
                      "<td width=\"80\"><p>" +
                      cellText("0:31,25 +2", false) +
                      "</p></td>\n"
                      "<td width=\"80\"><p>" +
                      cellText("0:29,10", false) +
                      "</p></td>\n"
                      "<td width=\"80\"><p>" +
                      cellText("1:04,35 (2)", true) +
                      "</p></td>\n"
                      "</tr>"))
        << text.toStdString();
}

TEST(ResultPage, OverallRowsNameTheClass) {
    // On the overall page each row gains a ninth cell, 70 wide, naming the class as 'P 4'; class
    // pages do not have that column.
    const auto rows = tableRows(resultPageLines(texts, overallPage, {row(3, 60, 4)}));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].size(), 9);
    EXPECT_EQ(rows[0][4], "P 4");
    EXPECT_TRUE(page(overallPage, {row(3, 60, 4)}).contains("<td width=\"70\">"));
    EXPECT_FALSE(page(4, {row(3, 60, 4)}).contains("<td width=\"70\">"));
}

struct PlaceCase {
    const char* what;
    std::vector<double> totals;
    QStringList places;
    QStringList totalTexts;
};

TEST(ResultPage, PlacesAndCodes) {
    const PlaceCase cases[] = {
        {"running places", {60, 61, 62}, {"1", "2", "3"}, {"1:00,00", "1:01,00", "1:02,00"}},
        {"equal totals share a place", {80.1, 80.1, 81}, {"1", "1", "3"}, {"1:20,10", "1:20,10", "1:21,00"}},
        {"coded totals", {60, 9998, 9999.99}, {"1", "--", "--"}, {"1:00,00", "nicht gew", "nicht gew"}},
    };
    for (const PlaceCase& c : cases) {
        std::vector<ResultRow> rows;
        for (size_t i = 0; i < c.totals.size(); ++i) rows.push_back(row(int(i + 1), c.totals[i]));
        QStringList places, totals;
        for (const QStringList& cells : tableRows(resultPageLines(texts, 1, rows))) {
            places << cells.value(0);
            totals << cells.value(7);
        }
        EXPECT_EQ(places, c.places) << c.what;
        EXPECT_EQ(totals, c.totalTexts) << c.what;
    }
}

TEST(ResultPage, ASpacerRowOfNineCellsAfterEveryFifthRow) {
    std::vector<ResultRow> rows;
    // Eleven rows give 13 table rows: spacers at indices 5 and 11, after the fifth and tenth rows,
    // and then row 11 last.
    for (int i = 1; i <= 11; ++i) rows.push_back(row(i, 60 + i));
    const auto table = tableRows(resultPageLines(texts, 1, rows));
    ASSERT_EQ(table.size(), 13u);
    EXPECT_TRUE(table[5].isEmpty());
    EXPECT_TRUE(table[11].isEmpty());
    EXPECT_EQ(table[12].value(0), "11");
    // The spacer has nine cells even though a class page has only eight data cells.
    EXPECT_TRUE(page(1, rows).contains("<tr>" + QString("<td>&nbsp;</td>").repeated(9) + "</tr>"));
}

TEST(ResultPage, TextsFromTheTablesAreEscaped) {
    ResultRow r = row(1, 60);
    r.name = "<b>Kurz";
    r.clubname = "Auto & Kart \"Süd\"";
    EventTexts t = texts;
    t.veranstalter = "R&R <Racing>";
    const QString text = resultPageLines(t, 1, {r}).join('\n');
    // Name and first name are escaped and then joined, so the tag in the name appears as text.
    EXPECT_TRUE(text.contains("&lt;b&gt;Kurz Vor"));
    EXPECT_TRUE(text.contains("Auto &amp; Kart &quot;Süd&quot;"));
    EXPECT_TRUE(text.contains(">R&amp;R &lt;Racing&gt;</a>"));
    EXPECT_FALSE(text.contains("<Racing>"));
}

}  // namespace
