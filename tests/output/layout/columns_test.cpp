// Every print with long names, clubs, licences and towns: no text runs into
// the text beside it or past the right end of the grid; a text too wide for
// its column is narrowed, and cut only when even that is too wide.
#include "output/layout/columntext.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/listprint/participantsheets.h"
#include "output/listprint/rankingprint.h"
#include "output/resultprint/classresult.h"
#include "output/teams/teamprint.h"
#include "tests/output/listprint/printfixture.h"

#include <functional>
#include <map>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

namespace {

using print::RecordingPrinter;

const QString longName = "Hohenzollern-Sigmaringen";  // with " Maxim": 30 characters
const QString longClub = "Motorsportclub Oberes Musterstadttal e.V.";

int printedWidth(const RecordingPrinter::Text& t) {
    return int(t.text.size()) * RecordingPrinter::charWidth(t.size, t.style) * t.stretch / 100;
}

// Texts that reach into the next text on their line, or past the grid's
// right end (column 11 at 126 units); each entry names both.
QStringList overlaps(const RecordingPrinter& printer, int rightEnd) {
    const QString banner = printlayout::bannerLine();
    std::map<std::pair<int, int>, std::vector<RecordingPrinter::Text>> lines;
    for (const auto& t : printer.texts)
        if (t.text != banner) lines[{t.page, t.y}].push_back(t);
    QStringList found;
    for (auto& [where, texts] : lines) {
        std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const int end = texts[k].x + printedWidth(texts[k]);
            const int limit = k + 1 < texts.size() ? texts[k + 1].x : rightEnd;
            if (end > limit)
                found << QString("page %1: \"%2\" ends at %3, beyond %4")
                             .arg(where.first)
                             .arg(texts[k].text)
                             .arg(end)
                             .arg(limit);
        }
    }
    return found;
}

class Columns : public PrintTest {
  protected:
    Columns() {
        std::vector<Participant> day = classOf(3);
        for (Participant& p : day) {
            p.name = longName;
            p.vorname = "Maxim";
            p.sex = "w";
            p.training = p.traing = 3599.99;
            p.zeit1 = 3599.99;
            p.straf1 = 120;
            p.lauf_1 = p.zeit1 + p.straf1;
            p.zeit2 = 3599.99;
            p.straf2 = 120;
            p.lauf_2 = p.zeit2 + p.straf2;
            p.gesamt = p.lauf_1 + p.lauf_2;
            p.zeitgleich = p.lauf_1;
        }
        day[2].gesamt = 9999.99;
        enter(day);
        run("update clubs set clubname = '" + longClub + "'");
        run("update fahrer set lizenz = 'DMSB-123456789012', ort = 'Musterstadt an der Oberen Musterach'");
    }
    int rightEnd() const { return columnX(126); }
};

struct PrintCase {
    const char* name;
    std::function<void(dbase::TQuery&, print::Printer&)> print;
};

const PrintCase prints[] = {
    {"starter list", [](dbase::TQuery& q, print::Printer&) { druckeStarterliste(q, 1); }},
    {"error list", [](dbase::TQuery& q, print::Printer&) { druckeFehlerliste(q, 1); }},
    {"overall and ladies", [](dbase::TQuery& q, print::Printer&) { druckeGesamtUndDamenwertung(q, false); }},
    {"overall and ladies with town", [](dbase::TQuery& q, print::Printer&) { druckeGesamtUndDamenwertung(q, true); }},
    {"class result",
     [](dbase::TQuery& q, print::Printer& p) {
         resultprint::druckeKlassenergebnis(p, q, 1, resultprint::ClassResultOptions{}, false);
     }},
    {"class result with licence and town",
     [](dbase::TQuery& q, print::Printer& p) {
         resultprint::ClassResultOptions options;
         options.withLicence = true;
         options.withTown = true;
         resultprint::druckeKlassenergebnis(p, q, 1, options, false);
     }},
    {"team result",
     [](dbase::TQuery&, print::Printer& p) {
         teams::Team team;
         team.mannam = longClub;
         team.allpunk = 29.99;
         for (auto& driver : team.drivers) driver = {1, 9.99, longName + " Maxim"};
         ASSERT_TRUE(printlayout::startListPrint(p, printlayout::teamResultColumns, "Mannschaftswertung",
                                                 "Mannschaftswertung"));
         teams::printTeamRanking(p, {team});
     }},
};

TEST_F(Columns, NoTextRunsIntoTheNextColumnInAnyPrint) {
    for (const PrintCase& c : prints) {
        SCOPED_TRACE(c.name);
        printer = RecordingPrinter();
        c.print(query, printer);
        ASSERT_TRUE(printer.steps.endsWith("end"));
        EXPECT_EQ(overlaps(printer, rightEnd()), QStringList());
        // The long name is narrowed to its column and shown from its start.
        const auto name = printer.firstTextStartingWith("Hohenzollern-Si");
        EXPECT_LT(name.stretch, 100);
    }
}

TEST_F(Columns, TextsThatFitKeepTheirWidthAndNarrowTextsAreNotCut) {
    printer.setFont("arial", 8, print::normal);
    const int width = printer.textWidth("Musterstadt");
    EXPECT_EQ(printlayout::fitToWidth(printer, "Musterstadt", width), (printlayout::FittedText{"Musterstadt", 100}));
    // A tenth too wide: narrowed, whole.
    EXPECT_EQ(printlayout::fitToWidth(printer, "Musterstadt", width * 9 / 10),
              (printlayout::FittedText{"Musterstadt", 90}));
    // Half as wide: narrowed as far as still readable, then cut.
    const printlayout::FittedText half = printlayout::fitToWidth(printer, "Musterstadt", width / 2);
    EXPECT_EQ(half.stretch, printlayout::narrowestStretch);
    EXPECT_EQ(half.text, "Musterst");
    EXPECT_EQ(printlayout::fitToWidth(printer, "Musterstadt", 0).text, "");
    // Blanks at the end show nothing: they are left off first.
    EXPECT_EQ(printlayout::fitToWidth(printer, "Musterstadt  ", width), (printlayout::FittedText{"Musterstadt", 100}));
    EXPECT_EQ(printer.textWidth("Musterstadt"), width);  // the printer's stretch is back
}

}  // namespace
