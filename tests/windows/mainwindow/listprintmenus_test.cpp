// The main window's print menu items reach the list and certificate prints
// with their class.
#include "core/data/mainstate.h"
#include "platform/print/recordingprinter.h"
#include "tests/support/mainfixture.h"
#include "windows/mainwindow/mainwindow.h"

#include "output/layout/listjob.h"
#include "platform/dbase/database.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDate>
#include <QTest>
#include "platform/ui/form.h"

namespace {

// Six participants, one in each of classes 1 to 6, with totals of 61 to 66. Every class list
// therefore holds exactly one starter, and every certificate goes to a first place.
class PrintMenus : public ::testing::Test {
  protected:
    // One scored participant in each class.
    static std::vector<mainfixture::Participant> oneInEachClass() {
        std::vector<mainfixture::Participant> participants;
        for (int klasse = 1; klasse <= 6; ++klasse) {
            mainfixture::Participant p{.startnr = klasse, .klasse = klasse, .name = "Fahrer", .vorname = "Max"};
            p.gesamt = 60 + klasse;
            participants.push_back(p);
        }
        return participants;
    }

    // Members are initialised in declaration order, so the window must come before form, which
    // binds to window.form().
    mainfixture::MainWindow window{oneInEachClass()};
    TForm1& form = window.form();
    print::RecordingPrinter printer;
    // Because usePrinter is declared after printer, it is built from an already constructed
    // recorder and is destroyed before it.
    print::ScopedPrinter usePrinter{printer};
};

// Pointer to a QAction member of TForm1, so one table can drive many menu items; (form.*item)
// picks that action on the fixture's form.
struct MenuCase {
    QAction* TForm1::*item;
    const char* title;
};

// Item names do not follow the class numbers (FehlerlisteP22 prints class 3, Klasse63 class 6), so
// the table ties each item to its printed title. With one participant per class, every list reads
// "am Start: 1 Teilnehmer: ".
TEST_F(PrintMenus, StarterAndErrorListItemsPrintTheirClass) {
    const MenuCase cases[] = {
        {&TForm1::P11, "Starterliste Klasse: 1"},           {&TForm1::P21, "Starterliste Klasse: 2"},
        {&TForm1::P31, "Starterliste Klasse: 3"},           {&TForm1::P41, "Starterliste Klasse: 4"},
        {&TForm1::P51, "Starterliste Klasse: 5"},           {&TForm1::Klasse63, "Starterliste Klasse: 6"},
        {&TForm1::FehlerlisteP11, "Fehlerliste Klasse: 1"}, {&TForm1::FehlerlisteP21, "Fehlerliste Klasse: 2"},
        {&TForm1::FehlerlisteP22, "Fehlerliste Klasse: 3"}, {&TForm1::FehlerlisteP41, "Fehlerliste Klasse: 4"},
        {&TForm1::FehlerlisteP51, "Fehlerliste Klasse: 5"}, {&TForm1::FehlerlisteK61, "Fehlerliste Klasse: 6"},
    };
    for (const MenuCase& c : cases) {
        // Cleared on each round so the counts below refer only to this item's print.
        printer.texts.clear();
        (form.*c.item)->trigger();
        EXPECT_EQ(printer.textsEqualTo(c.title).size(), 1u) << c.title;
        EXPECT_EQ(printer.firstTextStartingWith("am Start:").text, "am Start: 1 Teilnehmer: ") << c.title;
    }
    EXPECT_TRUE(window.dialogs().boxes().isEmpty());
}

// Typing 4 and Return shows participant 4, and Label1 then holds his name. Ergebnisdruck1 and
// Einzelurkunde1 title their print with that name, while the class items use "in der Klasse n".
// Each print states a first place.
TEST_F(PrintMenus, CertificateItemsPrintTheClassOrTheParticipantShown) {
    // The operator shows participant 4, the winner of class 4.
    ui::setFocus(form.Edit1);
    QTest::keyClicks(form.Edit1, "4");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    ASSERT_EQ(form.Label8->Caption(), "4");
    const QString shownName = form.Label1->Caption();
    const std::pair<QAction * TForm1::*, QString> cases[] = {
        {&TForm1::UrkundenKlasse11, "in der Klasse 1"}, {&TForm1::UrkundenKlasse21, "in der Klasse 2"},
        {&TForm1::UrkundenKlasse31, "in der Klasse 3"}, {&TForm1::UrkundenKlasse41, "in der Klasse 4"},
        {&TForm1::UrkundenKlasse51, "in der Klasse 5"}, {&TForm1::Ergebnisdruck1, shownName},
        {&TForm1::Einzelurkunde1, shownName},
    };
    for (const auto& [item, title] : cases) {
        printer.texts.clear();
        (form.*item)->trigger();
        EXPECT_EQ(printer.textsEqualTo(title).size(), 1u) << title.toStdString();
        EXPECT_EQ(printer.textsEqualTo("den 1. Platz erreicht.").size(), 1u) << title.toStdString();
    }
    EXPECT_TRUE(window.dialogs().boxes().isEmpty());
}

// With nothing shown, the single certificate only shows a message and records no print steps at
// all.
TEST_F(PrintMenus, TheSingleCertificateWithoutAParticipantShownSaysWhy) {
    form.Einzelurkunde1->trigger();
    EXPECT_EQ(window.dialogs().texts(), QStringList{"Keine Urkunde: Es ist kein Teilnehmer angezeigt."});
    EXPECT_TRUE(printer.steps.isEmpty());
}

// With the home-town option on, "Ort" appears once per row, six times for six participants. With
// it off it appears nowhere, and the count line still names all six.
TEST_F(PrintMenus, TheOverallPrintFollowsTheHomeTownOption) {
    form.AusdruckmitWohnort1->setChecked(true);
    form.GesamtundDamenwertung1->trigger();
    EXPECT_EQ(printer.textsEqualTo("Ort").size(), 6u);  // the town of every row
    form.AusdruckmitWohnort1->setChecked(false);
    printer.texts.clear();
    form.GesamtundDamenwertung1->trigger();
    EXPECT_TRUE(printer.textsEqualTo("Ort").empty());
    EXPECT_EQ(printer.textsEqualTo("6 Teilnehmer gestartet und gewertet. ").size(), 1u);
}

TEST_F(PrintMenus, APdfFileIsOfferedUnderTheDocumentsNameAndTheDayInTheEventsPrintFolder) {
    // An empty event date falls back to today's date in the dd.MM.yyyy form. The file offered is
    // folder/document + " " + day + ".pdf".
    const QString day = pub_vadatum.isEmpty() ? QDate::currentDate().toString("dd.MM.yyyy") : pub_vadatum;
    const QString folder = dbase::aliasFolder("quirl15") + "/Ausdrucke";
    const std::pair<QAction * TForm1::*, QString> cases[] = {
        {&TForm1::Klasse11, "Ergebnis Klasse 1"},
        {&TForm1::Klasse62, "Ergebnis Klasse 6"},
        {&TForm1::P21, "Starterliste Klasse 2"},
        {&TForm1::FehlerlisteP22, "Fehlerliste Klasse 3"},
        {&TForm1::GesamtundDamenwertung1, "Gesamt- und Damenwertung"},
        {&TForm1::UrkundenKlasse41, "Urkunden Klasse 4"},
    };
    for (const auto& [item, document] : cases) {
        (form.*item)->trigger();
        EXPECT_EQ(printer.offeredPdf, folder + "/" + document + " " + day + ".pdf");
    }
}

// Slashes in the day and ":" "*" "?" in the name each become "-". Spaces around the day are
// dropped, and an empty day becomes today's date.
TEST(PdfFileName, NamesTheDocumentAndTheDayWithCharactersAFileNameCanCarry) {
    EXPECT_EQ(printlayout::pdfFileName("Ergebnis Klasse 3", "12.12.2026"), "Ergebnis Klasse 3 12.12.2026.pdf");
    EXPECT_EQ(printlayout::pdfFileName("Urkunde Kim Berg", "12/12/2026"), "Urkunde Kim Berg 12-12-2026.pdf");
    EXPECT_EQ(printlayout::pdfFileName("Urkunde A:B*C?", " 1.5.2027 "), "Urkunde A-B-C- 1.5.2027.pdf");
    EXPECT_EQ(printlayout::pdfFileName("Gesamtwertung", ""),
              "Gesamtwertung " + QDate::currentDate().toString("dd.MM.yyyy") + ".pdf");
}

// Run 1 is 60 s plus a 2.5 s penalty, giving 62.5. Adding run 2's 61 gives a total of 123.5 s.
// Every view shows the raw time with its penalty ("1:00,00 +2,5") and the total with the penalty
// sum in brackets ("2:03,50 (2,5)").
TEST(OneResult, APenaltyOfTwoAndAHalfSecondsReadsTheSameInEveryListAndPrint) {
    mainfixture::Participant p{.startnr = 1, .klasse = 1, .name = "Berg", .vorname = "Ida", .sex = "w"};
    p.zeit1 = 60;
    p.straf1 = 2.5;
    p.lauf_1 = 62.5;
    p.zeit2 = 61;
    p.lauf_2 = 61;
    p.gesamt = 123.5;
    p.zeitgleich = 61;
    p.traing = p.training = 58;
    mainfixture::MainWindow window({p});
    TForm1& form = window.form();
    print::RecordingPrinter printer;
    const print::ScopedPrinter usePrinter(printer);
    const QString run1 = "1:00,00 +2,5";
    const QString total = "2:03,50 (2,5)";

    ui::setFocus(form.Edit1);
    QTest::keyClicks(form.Edit1, "1");
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    EXPECT_EQ(form.Label6->Caption(), run1);
    EXPECT_EQ(form.Label10->Caption(), total);
    form.Klasse1->trigger();  // the totals of class 1
    // The class standings, the overall ranking (under its heading line) and
    // the ladies' ranking.
    const QString lines[] = {form.ListBox1->Items().all().join("\n"), form.ListBox3->Items().all().join("\n"),
                             form.ListBox4->Items().all().join("\n")};
    for (const QString& list : lines) EXPECT_TRUE(list.contains("(2,5)")) << list.toStdString();
    EXPECT_TRUE(lines[0].contains(run1)) << lines[0].toStdString();

    form.Klasse11->trigger();
    form.GesamtundDamenwertung1->trigger();
    // Class result, overall and ladies' ranking: one row each.
    EXPECT_EQ(printer.textsEqualTo(run1).size(), 3u);
    EXPECT_EQ(printer.textsEqualTo(total).size(), 3u);
}

}  // namespace
