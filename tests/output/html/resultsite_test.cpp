// Writing the result pages from an event folder into the application-data
// folder, with a failing page logged and the others still written.
#include "output/html/resultsite.h"
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "platform/text/cp1252.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns empty bytes for a missing or unreadable file, so an absent page shows up as a failed
// contains check.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ResultSite : public ::testing::Test {
  protected:
    // The base folder and organiser are set before any page is written. The tables go in a
    // temporary folder with one club, number 1, which every driver row refers to.
    ResultSite() {
        pub_basisordner = home.home();
        pub_veranstalter = "MSC Süd";
        coredata::createMissingTables(dir.path());
        db.OpenFolder(dir.path());
        query = std::make_unique<dbase::TQuery>(db);
        run("insert into clubs (clubnummer, clubname) values (1, 'MSC Süd')");
    }

    void run(const QString& sql) {
        dbase::setSql(*query, sql);
        dbase::execute(*query);
    }

    void participant(int startnr, int klasse, double gesamt, double zeitgleich, const QString& name) {
        // pnmr equals startnr, and each run is half of gesamt, so the stored total equals the
        // gesamt argument. zeitgleich is what orders equal totals.
        run(QString("insert into teilnehmer (pnmr, startnr, klasse, zeit1, zeit2, gesamt, zeitgleich) values "
                    "(%1, %1, %2, %3, %3, %3 * 2, %4)")
                .arg(startnr)
                .arg(klasse)
                .arg(gesamt / 2)
                .arg(zeitgleich));
        run(QString("insert into fahrer (pnmr, clnr, name, vorname) values (%1, 1, '%2', 'Jörg')")
                .arg(startnr)
                .arg(name));
    }

    QString pagePath(const QString& name) const { return QDir(html::siteFolder()).filePath(name); }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
    dbase::TDatabase db;
    std::unique_ptr<dbase::TQuery> query;
};

TEST_F(ResultSite, PagesGoBelowTheApplicationDataFolder) {
    EXPECT_EQ(html::siteFolder(), home.configDir() + "/int_ergebnis");
}

TEST_F(ResultSite, RowsOfAClassAndOfTheDayInRankingOrder) {
    participant(1, 1, 62, 31, "Drei");
    participant(2, 1, 60, 30, "Eins");
    participant(3, 2, 61, 30, "Zwei");
    participant(4, 1, 0, 0, "Ohne");     // no total yet: not on the pages
    participant(5, 1, 60, 29, "Vorne");  // equal total, better run
    const auto names = [](const std::vector<html::ResultRow>& rows) {
        QStringList list;
        for (const auto& r : rows) list << r.name;
        return list;
    };
    // Class 1 is ordered by total and then by zeitgleich: Vorne (60, 29) comes before Eins (60,
    // 30), then Drei at 62. Ohne, with total 0, is left out.
    EXPECT_EQ(names(html::resultRows(*query, 1)), (QStringList{"Vorne", "Eins", "Drei"}));
    // The overall list mixes classes, so Zwei from class 2 at 61 falls between Eins and Drei.
    EXPECT_EQ(names(html::resultRows(*query, html::overallPage)), (QStringList{"Vorne", "Eins", "Zwei", "Drei"}));
    const html::ResultRow first = html::resultRows(*query, 2).at(0);
    EXPECT_EQ(first.clubname, "MSC Süd");
    EXPECT_EQ(first.klasse, 2);
    // 30.5 is half of the total of 61.
    EXPECT_DOUBLE_EQ(first.zeit1, 30.5);
    EXPECT_DOUBLE_EQ(first.gesamt, 61);
}

TEST_F(ResultSite, WritesTheOverallAndFiveClassPagesInTheWindowsCodePage) {
    participant(1, 1, 62, 31, "Müller");
    html::writeResultSite(*query);
    QStringList written = QDir(html::siteFolder()).entryList(QDir::Files);
    written.sort();
    // Pages are written for classes 1 to 5 and the overall page, even with participants in class 1
    // only.
    EXPECT_EQ(written,
              (QStringList{"gesamt.html", "klas1.html", "klas2.html", "klas3.html", "klas4.html", "klas5.html"}));
    const QByteArray page = contents(pagePath("klas1.html"));
    EXPECT_TRUE(page.contains(cp1252::encode("<b>Müller Jörg</b>")));
    // Lines end in CR LF.
    EXPECT_TRUE(page.contains("</html>\r\n"));
    EXPECT_FALSE(contents(pagePath("klas2.html")).contains(cp1252::encode("Müller")));
    EXPECT_TRUE(contents(pagePath("gesamt.html")).contains("P 1"));
}

TEST_F(ResultSite, AFailingPageIsLoggedAndTheOthersAreWritten) {
    participant(1, 3, 62, 31, "Drei");
    // A folder in the place of the class 3 page makes writing it fail.
    ASSERT_TRUE(QDir().mkpath(pagePath("klas3.html")));
    html::writeResultSite(*query);
    EXPECT_TRUE(QFile::exists(pagePath("klas4.html")));
    EXPECT_TRUE(QFile::exists(pagePath("klas5.html")));
    // The failing page goes to the protocol log as error 110, and writing continues with class 4
    // and 5.
    EXPECT_TRUE(cp1252::decode(contents(logs::protocolLogPath())).contains("Fehler 110 Internet - inet1"));
}

TEST_F(ResultSite, AFolderThatCannotBeCreatedWritesNothing) {
    // A file where the folder should be.
    QDir().mkpath(home.configDir());
    QFile blocker(home.configDir() + "/int_ergebnis");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Unlike a single failing page, a folder that cannot be created throws instead of being
    // logged.
    EXPECT_THROW(html::writeResultSite(*query), std::runtime_error);
}

}  // namespace
