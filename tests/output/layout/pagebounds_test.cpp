// Every print, at row counts around each of its page boundaries and with
// and without title lines 2 and 3, keeps all it prints above the footer
// rule: a page break comes before any row or closing line that would reach
// the rule or the banner.
#include "output/certificates/certificateprint.h"
#include "output/layout/listjob.h"
#include "output/layout/pageparts.h"
#include "output/listprint/participantsheets.h"
#include "output/listprint/rankingprint.h"
#include "output/resultprint/classresult.h"
#include "output/teams/teamprint.h"
#include "tests/output/listprint/printfixture.h"

#include <functional>

namespace {

using print::RecordingPrinter;

// What a page shows between its footer rule and its bottom, besides the
// footer itself; each entry names the page and the item.
QStringList footerIntrusions(const RecordingPrinter& printer) {
    const int ruleY = printer.height - 130 - 190;
    const int ruleTop = ruleY - printlayout::footerRulePen / 2;
    const QString banner = printlayout::bannerLine();
    QStringList found;
    for (const auto& t : printer.texts) {
        if (t.text == banner && t.y == printer.height - 130 - 60) continue;
        if (t.y + RecordingPrinter::textHeight(t.size) > ruleTop)
            found << QString("page %1: text \"%2\" at y %3").arg(t.page).arg(t.text).arg(t.y);
    }
    for (const auto& l : printer.lines) {
        const bool footerRule = l.from.y() == ruleY && l.to.y() == ruleY;
        if (!footerRule && std::max(l.from.y(), l.to.y()) + l.pen / 2 > ruleTop)
            found << QString("page %1: line to y %2").arg(l.page).arg(std::max(l.from.y(), l.to.y()));
    }
    for (const auto& i : printer.images)
        if (i.target.bottom() > ruleTop)
            found << QString("page %1: picture to y %2").arg(i.page).arg(i.target.bottom());
    return found;
}

class PageBounds : public PrintTest {
  protected:
    // Participants 1..n of class 1, every second one a lady, with totals
    // in start-number order.
    static std::vector<Participant> finishers(int n) {
        std::vector<Participant> day = classOf(n);
        for (Participant& p : day) {
            p.sex = p.startnr % 2 ? "w" : "m";
            p.gesamt = p.zeitgleich = 60 + p.startnr;
        }
        return day;
    }

    // Participants 1..n stay finishers of class 1; the others move out
    // of the class and lose their totals.
    void keep(int n) {
        run(QString("update teilnehmer set klasse = 2, gesamt = 0, zeitgleich = 0 where startnr > %1").arg(n));
        run(QString("update teilnehmer set klasse = 1, gesamt = 60 + startnr, zeitgleich = 60 + startnr "
                    "where startnr <= %1")
                .arg(n));
    }

    static void setTitles(bool withLines2And3) {
        pub_vatitel2 = withLines2And3 ? "Landesmeisterschaft Jugend-Kart-Slalom" : "";
        pub_vatitel3 = withLines2And3 ? "Wertungslauf 3 zum Bezirkspokal" : "";
    }

    // Prints at every count with and without title lines 2 and 3, and
    // names every item that reaches the footer area and every count whose
    // row `lastRow` printed does not carry.
    void check(const QString& print, const std::vector<int>& counts, const std::function<void(int)>& printCount,
               const std::function<QString(int)>& lastRow) {
        for (int n : counts) {
            keep(n);
            for (bool titles : {false, true}) {
                setTitles(titles);
                printer = RecordingPrinter();
                printCount(n);
                const QString where = QString("%1, %2 rows%3").arg(print).arg(n).arg(titles ? ", titles 2 and 3" : "");
                EXPECT_EQ(footerIntrusions(printer), QStringList()) << where.toStdString();
                EXPECT_TRUE(printer.steps.endsWith("end")) << where.toStdString();
                if (lastRow) {
                    EXPECT_EQ(printer.textsEqualTo(lastRow(n)).size(), 1u) << where.toStdString();
                }
            }
        }
    }

    static QString placeText(int n) { return QString::number(n) + "."; }
};

TEST_F(PageBounds, ClassResultInEveryPointsVariant) {
    enter(finishers(146));
    resultprint::ClassResultOptions table;
    table.punktemodus = 3;
    table.tabstarter = 1;
    table.table = cuppoints::PointsTable{2, 2, {"Platz", "1", "1", "10"}};
    resultprint::ClassResultOptions thousand;
    thousand.punktemodus = 4;
    for (const auto& [variant, options] : {std::pair{"default points", resultprint::ClassResultOptions{}},
                                           std::pair{"points table", table}, std::pair{"thousand points", thousand}}) {
        check(
            QString("class result, %1").arg(variant),
            {46, 47, 48, 49, 50, 93, 94, 95, 96, 97, 98, 141, 142, 143, 144, 145, 146},
            [&](int) { resultprint::druckeKlassenergebnis(printer, query, 1, options, false); }, placeText);
    }
}

TEST_F(PageBounds, StarterAndErrorLists) {
    enter(finishers(102));
    const auto startNumber = [](int n) { return QString::number(n); };
    check(
        "starter list", {48, 49, 50, 51, 52, 97, 98, 99, 100, 101, 102}, [&](int) { druckeStarterliste(query, 1); },
        startNumber);
    check(
        "error list", {23, 24, 25, 26, 27, 49, 50, 51, 74, 75, 76}, [&](int) { druckeFehlerliste(query, 1); },
        startNumber);
}

TEST_F(PageBounds, OverallAndLadiesRanking) {
    enter(finishers(64));
    // 64 participants: 10 overall and 30 of the 32 ladies are printed; fewer
    // participants shorten the ladies' list.
    check(
        "overall and ladies", {17, 18, 19, 20, 21, 57, 58, 59, 60, 61, 62, 63, 64},
        [&](int) { druckeGesamtUndDamenwertung(query, false); }, nullptr);
}

TEST_F(PageBounds, Certificates) {
    enter(finishers(3));
    check(
        "certificates", {1, 2, 3}, [&](int) { druckeUrkunden(query, 1, {}); }, nullptr);
}

TEST_F(PageBounds, TeamPrint) {
    std::vector<teams::Team> all;
    for (int i = 1; i <= 146; ++i) {
        teams::Team team;
        team.mannam = QString("MSC %1").arg(i);
        team.allpunk = 30 - i / 10.0;
        for (auto& driver : team.drivers) driver = {i, 10, QString("Fahrer %1").arg(i)};
        all.push_back(team);
    }
    check(
        "team print", {46, 47, 48, 49, 50, 93, 94, 95, 96, 97, 98, 141, 142, 143, 144, 145, 146},
        [&](int n) {
            ASSERT_TRUE(printlayout::startListPrint(printer, printlayout::teamResultColumns, "Mannschaftswertung",
                                                    "Mannschaftswertung"));
            teams::printTeamRanking(printer, {all.begin(), all.begin() + n});
        },
        [](int n) { return QString("MSC %1").arg(n); });
}

}  // namespace
