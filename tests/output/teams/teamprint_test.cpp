// The team print on a recording printer and the team file offered after it.
#include "output/teams/teamprint.h"
#include "output/layout/pagegrid.h"
#include "platform/text/cp1252.h"
#include "tests/output/teams/teamfixture.h"
#include "tests/support/exportcolumns.h"
#include "windows/teamscoring/teamprintdialogs.h"

#include <QDir>
#include <QFile>

using teamtest::ChosenFile;

namespace {

// The "\n\r" pairs are expected exactly as the question box shows them.
const QString fileQuestion = QString::fromUtf8(
    "Wollen Sie zusätzlich eine csv-Datei mit den \n\rWertungsdaten erstellen??? \n\r\n\rDiese Daten können Sie "
    "in externen Programmen \n\rverwenden: z.B. Word Serienbrief u.a.");

// An unreadable or missing file yields empty bytes, so tests that care whether the file exists
// check that on its own.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TeamPrint : public teamtest::TeamTest {
  protected:
    // Sets the page head's globals and opens a day with no participants; the tests then fill manns
    // through storeTeams.
    TeamPrint() {
        pub_veranstalter = "MSC Musterstadt";
        pub_vatitel_druck = "Jugend-Kart-Slalom";
        pub_vadatum = "12.06.2027";
        openDay({});
    }

    // Prints and declines the file.
    void printOnly() {
        // Cancel answers the file question, so the chooser is never asked.
        dialogs.answerNext(ui::Answer::Cancel);
        druckeMannschaftswertung(*query, "J");
    }

    int unit() const { return print::RecordingPrinter::charWidth(8, print::normal); }
    // Column offsets are in character widths at size 8, plus an 8-character margin; an offset of
    // 10 gives x = 18 units.
    int columnX(int k) const { return printlayout::teamResultColumns[k] * unit() + 8 * unit(); }
    // The one text printed with these words.
    print::RecordingPrinter::Text only(const QString& text) const {
        // Expects exactly one match. With none it returns an empty Text, so the later checks fail
        // instead of crashing.
        const auto found = printer.textsEqualTo(text);
        EXPECT_EQ(found.size(), 1u) << text.toStdString();
        return found.empty() ? print::RecordingPrinter::Text{} : found.front();
    }

    print::RecordingPrinter printer;
    print::ScopedPrinter usePrinter{printer};
    ChosenFile chosen;
};

TEST_F(TeamPrint, RowsShowRankTeamSumAndDriversInTheirColumns) {
    storeTeams(
        {team(1, "Motorsportclub Bergheim", {{"Müller-Lüdenscheidt Anna", 7.67}, {"Berg Ida", 10}, {"Cox Tim", 4}}),
         team(2, "MSC 2", {{"Dorn Eva", 6}})});
    printOnly();
    // The print must open in portrait and close with "end".
    EXPECT_EQ(printer.steps.first(), "portrait");
    EXPECT_TRUE(printer.steps.contains("begin Mannschaftswertung"));
    EXPECT_EQ(printer.steps.last(), "end");

    const auto rank = only("1.");
    EXPECT_EQ(rank.x, columnX(0));
    EXPECT_EQ(rank.style, print::bold);
    EXPECT_EQ(rank.size, 8);
    // The team name is cut to 16 characters. Driver names are cut to 15 and followed by their
    // points in parentheses.
    const auto name = only("Motorsportclub B");  // 16 characters
    EXPECT_EQ(name.x, columnX(1));
    EXPECT_EQ(name.y, rank.y);
    EXPECT_EQ(name.size, 9);
    EXPECT_EQ(name.style, print::bold);
    const auto sum = only("21,67");
    EXPECT_EQ(sum.x, columnX(2));
    EXPECT_EQ(sum.size, 9);
    const auto first = only(QString::fromUtf8("Müller-Lüdensch (7,67)"));
    EXPECT_EQ(first.x, columnX(3));
    EXPECT_EQ(first.size, 8);
    EXPECT_EQ(first.style, print::normal);
    EXPECT_EQ(only("Berg Ida (10)").x, columnX(5));
    EXPECT_EQ(only("Cox Tim (4)").x, columnX(7));

    const auto second = only("2.");
    // Each team row sits one line height below the previous one.
    EXPECT_EQ(second.y, rank.y + pub_zeilenhoehe);
    EXPECT_EQ(only("Dorn Eva (6)").y, second.y);
    // A one-driver team shows "-" in the second and third driver columns, on its own row.
    const auto dashes = printer.textsEqualTo("-");
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_EQ(dashes[0].x, columnX(5));
    EXPECT_EQ(dashes[1].x, columnX(7));
    EXPECT_EQ(dashes[0].y, second.y);
    // The closing count comes two lines below the last row.
    EXPECT_EQ(only("2 Mannschaften gewertet. ").y, second.y + 2 * pub_zeilenhoehe);
}

TEST_F(TeamPrint, AnEmptyRankingPrintsHeadHeadingsAndClosingLine) {
    printOnly();
    for (const char* text : {"MSC Musterstadt", "Jugend-Kart-Slalom", "am 12.06.2027", "Mannschaftswertung", "Pl.",
                             "Mannschaft ", "Punkte", "1. Fahrer", "2. Fahrer", "3. Fahrer"})
        only(text);
    EXPECT_EQ(only("Mannschaftswertung").style, print::boldUnderlined);
    EXPECT_EQ(only("2. Fahrer").x, columnX(5));
    const auto closing = only("0 Mannschaften gewertet. ");
    EXPECT_EQ(closing.style, print::bold);
    EXPECT_EQ(closing.y, only("Pl.").y + 3 * pub_zeilenhoehe);
    // The closing rule runs to the page's edge, the footer rule to 126 units.
    const int footerY = int(pub_seitenunten) - 190;
    std::vector<int> rulesAtFooter;
    for (const auto& line : printer.lines)
        if (line.from.y() == footerY) rulesAtFooter.push_back(line.to.x());
    EXPECT_EQ(rulesAtFooter, (std::vector<int>{printer.width, 126 * unit()}));
    EXPECT_EQ(printer.pages, 1);
}

TEST_F(TeamPrint, EveryFifthTeamIsFollowedByAnEmptyLine) {
    std::vector<teams::Team> list;
    // Points fall as the club number rises, so places follow the list order.
    for (int i = 1; i <= 7; ++i) list.push_back(team(i, QString("Club %1").arg(i), {{"Fahrer", 20.0 - i}}));
    storeTeams(list);
    printOnly();
    const int line = pub_zeilenhoehe;
    EXPECT_EQ(only("5.").y, only("4.").y + line);
    // The extra empty line after the fifth team makes a two-line gap.
    EXPECT_EQ(only("6.").y, only("5.").y + 2 * line);
    EXPECT_EQ(only("7.").y, only("6.").y + line);
}

TEST_F(TeamPrint, ALongRankingBreaksToANewPageBeforeTheFooter) {
    std::vector<teams::Team> list;
    // Points fall with i, so rank follows the list order. With the two extra title lines, 48 rows
    // fit on the first page.
    for (int i = 1; i <= 60; ++i) list.push_back(team(i, QString("Club %1").arg(i), {{"Fahrer", 30.0 - i * 0.25}}));
    storeTeams(list);
    pub_vatitel2 = "Kreismeisterschaft";
    pub_vatitel3 = "Lauf 3";
    printOnly();
    // Reset so the globals do not carry over into later tests.
    pub_vatitel2.clear();
    pub_vatitel3.clear();
    EXPECT_EQ(printer.pages, 2);
    EXPECT_EQ(only("48.").page, 1);
    EXPECT_EQ(only("49.").page, 2);
    EXPECT_EQ(printer.textsEqualTo("Pl.").size(), 2u);
    const int footerY = int(pub_seitenunten) - 190;
    for (const auto& text : printer.texts) {
        // Place labels such as "12." are at most three characters; each row must end above the
        // footer rule.
        if (text.text.endsWith('.') && text.text.size() <= 3) {
            EXPECT_LT(text.y + pub_zeilenhoehe, footerY) << text.text.toStdString();
        }
    }
    EXPECT_EQ(only("60 Mannschaften gewertet. ").page, 2);
}

TEST_F(TeamPrint, ACancelledPrintStillOffersTheFile) {
    // A declined print dialog prints nothing, yet the Yes/Cancel file question still comes. Cancel
    // then leaves the chooser unasked.
    printer.acceptDialog = false;
    printOnly();
    EXPECT_FALSE(printer.steps.contains("begin Mannschaftswertung"));
    EXPECT_TRUE(printer.texts.empty());
    EXPECT_EQ(dialogs.texts(), QStringList{fileQuestion});
    EXPECT_EQ(dialogs.boxes().first().buttons, ui::Buttons::YesCancel);
    EXPECT_EQ(chosen.asked, 0);
}

TEST_F(TeamPrint, TheFileHoldsTheRankingInTheWindowsCodePage) {
    storeTeams({team(1, "MSC Bergheim", {{"Müller Anna", 10}, {"Berg Ida", 7.67}, {"Cox Tim", 4}}),
                team(2, "MSC 2", {{"Dorn Eva", 6}})});
    // The suggested name ends in a blank, so the chosen path keeps it.
    chosen.path = dir.path() + "/Mannschaftwertung .txt";
    dialogs.answerNext(ui::Answer::Yes);
    druckeMannschaftswertung(*query, "J");
    EXPECT_EQ(chosen.title, "Daten Mannschaftswertung speichern..");
    EXPECT_EQ(chosen.fileName, "Mannschaftwertung ");
    // Written in Windows-1252 with CRLF line ends. The sum 21.67 becomes 22.
    EXPECT_EQ(contents(chosen.path),
              cp1252::encode(QString::fromUtf8("1;MSC Bergheim;22;Müller Anna;10;Berg Ida;7,67;Cox Tim;4;\r\n"
                                               "2;MSC 2;6;Dorn Eva;6;-;-;-;-;\r\n")));
}

TEST_F(TeamPrint, AnEmptyRankingWritesAnEmptyFile) {
    // Even with no teams, the file must be created, with no content.
    chosen.path = dir.path() + "/leer.txt";
    dialogs.answerNext(ui::Answer::Yes);
    druckeMannschaftswertung(*query, "J");
    EXPECT_TRUE(QFile::exists(chosen.path));
    EXPECT_TRUE(contents(chosen.path).isEmpty());
}

TEST_F(TeamPrint, ACancelledSaveDialogWritesNothing) {
    // chosen.path stays empty, which the chooser treats as a cancel, so no .txt file may appear.
    storeTeams({team(1, "MSC 1", {{"A B", 5}})});
    dialogs.answerNext(ui::Answer::Yes);
    druckeMannschaftswertung(*query, "J");
    EXPECT_EQ(chosen.asked, 1);
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.txt"}).isEmpty());
}

struct OverwriteCase {
    const char* what;
    ui::Answer answer;
    bool replaced;
    QStringList boxesAfterQuestion;
};

TEST_F(TeamPrint, AnExistingFileIsReplacedOnlyWhenTheOperatorAgrees) {
    storeTeams({team(1, "MSC 1", {{"A B", 5}})});
    const OverwriteCase cases[] = {
        {"declined", ui::Answer::No, false, {QString::fromUtf8("Achtung! Datei vorhanden! Überschreiben??? ")}},
        {"agreed",
         ui::Answer::Yes,
         true,
         {QString::fromUtf8("Achtung! Datei vorhanden! Überschreiben??? "),
          "Vorhandene Datei wurde in Papierkorb verschoben..."}},
    };
    // Per case: the test writes an old file and clears the dialog script. It then answers Yes to
    // the file question and the case's answer to the overwrite question.
    for (const OverwriteCase& c : cases) {
        chosen.path = dir.path() + "/" + c.what + ".txt";
        QFile old(chosen.path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt\r\n");
        old.close();
        dialogs.clear();
        dialogs.answerNext(ui::Answer::Yes);
        dialogs.answerNext(c.answer);
        druckeMannschaftswertung(*query, "J");
        // mid(1) skips the file question, leaving only the boxes after it.
        EXPECT_EQ(dialogs.texts().mid(1), c.boxesAfterQuestion) << c.what;
        EXPECT_EQ(contents(chosen.path), c.replaced ? QByteArray("1;MSC 1;5;A B;5;-;-;-;-;\r\n") : "alt\r\n") << c.what;
        const QString trashed =
            QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Trash/files/" + QString(c.what) + ".txt");
        EXPECT_EQ(QFile::exists(trashed), c.replaced) << c.what;
    }
}

}  // namespace

// A ";" in a team or driver name would shift the later columns: it is
// written as ",", and the operator is told which entries; control
// characters in a name are written as blanks.
TEST_F(TeamPrint, SemicolonsAndLineEndsInNamesKeepEveryColumnInPlace) {
    // "Berg\r\nIda" is expected as "Berg  Ida", one blank per control character. The sum 10 + 7.67
    // = 17.67 is written as 18.
    storeTeams({team(1, "MSC;Berg", {{"Adam;Leo", 10}, {"Berg\r\nIda", 7.67}}), team(2, "MSC 2", {{"Dorn Eva", 6}})});
    chosen.path = dir.path() + "/team.txt";
    dialogs.answerNext(ui::Answer::Yes);
    druckeMannschaftswertung(*query, "J");
    EXPECT_EQ(testenv::semicolonColumns(chosen.path),
              (QList<QStringList>{
                  {"1", "MSC,Berg", "18", "Adam,Leo", "10", "Berg  Ida", "7,67", "-", "-", ""},
                  {"2", "MSC 2", "6", "Dorn Eva", "6", "-", "-", "-", "-", ""},
              }));
    // Only the ";" replacements are listed, each with its line number; the replaced line ends are
    // not reported.
    EXPECT_EQ(dialogs.texts().last(),
              "Achtung! Das Zeichen ; trennt in dieser Datei die Spalten. In diesen "
              "Einträgen wurde es durch , ersetzt:\n"
              "Zeile 1: „MSC;Berg“ → „MSC,Berg“\n"
              "Zeile 1: „Adam;Leo“ → „Adam,Leo“");
}
