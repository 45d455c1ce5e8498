/*
 * Checks how certificates are built and printed from the ranking. classCertificates returns one
 * text per participant of a class with a total, in ranking order. Called with a class,
 * druckeUrkunden prints it as one job with a page per certificate. Called with 6, it prints only
 * the shown participant's certificate, or returns a message saying why there is none. The
 * recording printer logs each step of a job, so the tests read the order of portrait, dialog,
 * begin, page and end.
 */
#include "output/certificates/certificateprint.h"
#include "core/logs/logs.h"
#include "tests/output/listprint/printfixture.h"

namespace {

class Certificates : public PrintTest {
  protected:
    // Each participant gets a club number equal to its start number, which shows as club "MSC n"
    // in these tests.
    static Participant withTotal(int startnr, int klasse, double gesamt, double zeitgleich) {
        Participant p;
        p.startnr = startnr;
        p.klasse = klasse;
        p.name = QString("Fahrer%1").arg(startnr);
        p.vorname = "Eva";
        p.clubnummer = startnr;
        p.gesamt = gesamt;
        p.zeitgleich = zeitgleich;
        return p;
    }

    // Class 2 holds totals of 70, 9998, 64, 64, 0 and 9999.99. Start 6 is in class 3, and club 1's
    // row is deleted.
    void enterClassTwo() {
        enter({withTotal(1, 2, 70.0, 35.0), withTotal(2, 2, 9998, 0), withTotal(3, 2, 64.0, 32.0),
               withTotal(4, 2, 64.0, 31.0), withTotal(5, 2, 0, 0), withTotal(6, 3, 50.0, 25.0),
               withTotal(7, 2, 9999.99, 0)});
        run("delete from clubs where clubnummer = 1");
    }

    // Each place line reads "page: text", so the tests see which page it landed on.
    QStringList placeLines() const {
        QStringList found;
        for (const auto& t : textsStartingWith("den ")) found << QString("%1: %2").arg(t.page).arg(t.text);
        return found;
    }

    // The texts the main window shows; the start number names the row.
    static certificates::CertificateText shown(int startnr) { return {0, "Kim Shown", "VG Süd", "Klasse 2", startnr}; }
};

TEST_F(Certificates, EveryTotalOfTheClassInRankingOrderCodesLast) {
    // Withdrawn (9998) and excluded (9999.99) participants get theirs after
    // the placed ones, numbered on.
    enterClassTwo();
    const auto texts = certificates::classCertificates(query, 2);
    ASSERT_EQ(texts.size(), 5u);
    // Starters 4 and 3 tie on 64, and the lower zeitgleich (31) ranks first. 70 follows, then 9998
    // and 9999.99. Starter 5, with total 0, gets no text.
    const int startNumbers[] = {4, 3, 1, 2, 7};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(texts[k].platz, int(k) + 1);
        EXPECT_EQ(texts[k].zname, QString("Eva Fahrer%1").arg(startNumbers[k]));
        EXPECT_EQ(texts[k].zklasse, "Klasse 2");
    }
    EXPECT_EQ(texts[0].zclub, "MSC 4");
    EXPECT_EQ(texts[2].zclub, "");  // his club row is missing
}

TEST_F(Certificates, AClassIsOneJobWithAPagePerCertificate) {
    enterClassTwo();
    druckeUrkunden(query, 2, shown(0));
    // Five certificates: the first page comes with begin, and each further one adds a page step.
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin ", "page", "page", "page", "page", "end"}));
    EXPECT_EQ(placeLines(),
              (QStringList{"1: den 1. Platz erreicht.", "2: den 2. Platz erreicht.", "3: den 3. Platz erreicht.",
                           "4: den 4. Platz erreicht.", "5: den 5. Platz erreicht."}));
    // Only starter 1 lacks a club row, so "vom " appears once.
    EXPECT_EQ(printer.textsEqualTo("vom ").size(), 1u);
}

TEST_F(Certificates, TheSingleCertificateStatesThePlaceTheParticipantHolds) {
    enterClassTwo();
    // Starter 1 holds place 3 in class 2. The printed lines come from the shown texts, not from
    // the database, and success returns no message.
    EXPECT_EQ(druckeUrkunden(query, 6, shown(1)), std::nullopt);
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog", "begin ", "end"}));
    EXPECT_EQ(placeLines(), (QStringList{"1: den 3. Platz erreicht."}));
    EXPECT_EQ(printer.textsEqualTo("Kim Shown").size(), 1u);
    EXPECT_EQ(printer.textsEqualTo("von der VG Süd").size(), 1u);
    EXPECT_EQ(printer.textsEqualTo("in der Klasse 2").size(), 1u);
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(Certificates, WithoutAValidTotalTheSingleCertificateSaysWhyNothingIsPrinted) {
    enterClassTwo();
    // Each message names why the shown participant gets nothing. Start number 0 and an unknown
    // number both mean no participant is shown.
    const std::pair<int, const char*> cases[] = {
        {2, "Keine Urkunde für Kim Shown: aus der Wertung genommen."},
        {7, "Keine Urkunde für Kim Shown: von der Wertung ausgeschlossen."},
        {5, "Keine Urkunde für Kim Shown: noch kein Gesamtergebnis."},
        {0, "Keine Urkunde: Es ist kein Teilnehmer angezeigt."},
        {99, "Keine Urkunde: Es ist kein Teilnehmer angezeigt."},
    };
    for (const auto& [startnr, message] : cases) {
        EXPECT_EQ(druckeUrkunden(query, 6, shown(startnr)), std::optional<QString>(message)) << startnr;
    }
    // No message case opens a job: the printer saw no step at all.
    EXPECT_TRUE(printer.steps.isEmpty());
    EXPECT_TRUE(printer.texts.empty());
}

TEST_F(Certificates, NothingIsPrintedWhenCancelledOrWhenTheClassHasNoTotals) {
    enter({withTotal(1, 1, 0, 0)});
    // A class whose only total is 0 stops after the print dialog, as does a cancelled dialog.
    druckeUrkunden(query, 1, shown(0));
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    printer.steps.clear();
    enterClassTwo();
    printer.acceptDialog = false;
    druckeUrkunden(query, 2, shown(0));
    EXPECT_EQ(printer.steps, (QStringList{"portrait", "dialog"}));
    EXPECT_TRUE(printer.texts.empty());
}

TEST_F(Certificates, AFailingPageIsLoggedAndTheNextCertificateGetsAPageOfItsOwn) {
    enterClassTwo();
    // The page of starter 3, place 2, fails. It is logged, the job goes on, and place 3 still
    // lands on page 3.
    printer.failOnText = "Eva Fahrer3";
    druckeUrkunden(query, 2, shown(0));
    EXPECT_EQ(printer.steps.last(), "end");
    EXPECT_EQ(placeLines(), (QStringList{"1: den 1. Platz erreicht.", "3: den 3. Platz erreicht.",
                                         "4: den 4. Platz erreicht.", "5: den 5. Platz erreicht."}));
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("urausdruck"));
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

}  // namespace
