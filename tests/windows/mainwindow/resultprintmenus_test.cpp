// The main window's menu items of the class result print, its options, the
// class data export and the cup points variants, chosen as the operator
// chooses them.
#include "core/data/mainstate.h"
#include "output/layout/pagegrid.h"
#include "output/layout/printnotice.h"
#include "platform/print/recordingprinter.h"
#include "tests/output/resultprint/resultfixture.h"
#include "tests/support/mainfixture.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTableWidget>

using mainfixture::MainWindow;
using resulttest::finisher;

namespace {

// Three finishers of one class, with start numbers 1 to 3 and 60, 61 and 62 passed to finisher.
std::vector<mainfixture::Participant> threeFinishers(int klasse) {
    return {finisher(1, 60, klasse), finisher(2, 61, klasse), finisher(3, 62, klasse)};
}

// The points printed in column 2, row by row.
QStringList printedPoints(const print::RecordingPrinter& printer) {
    // Keeps the texts printed at column 2's x position, without the "Pkt." heading, in the order
    // the printer recorded them.
    QStringList points;
    for (const auto& t : printer.texts)
        if (t.x == printlayout::columnX(2) && t.text != "Pkt.") points.append(t.text);
    return points;
}

// The check state of the three cup variant items: thousand is ADACNiedersachsen1, standard is
// niederbayerMeisterschaften1 and table is MittelWeserPokal1. The defaulted == lets EXPECT_EQ
// compare all three at once.
struct CupMarks {
    bool thousand, standard, table;
    bool operator==(const CupMarks&) const = default;
};

CupMarks cupMarks(const TForm1& f) {
    return {f.ADACNiedersachsen1->isChecked(), f.niederbayerMeisterschaften1->isChecked(),
            f.MittelWeserPokal1->isChecked()};
}

// ASSERT_TRUE inside a void helper only leaves the helper. The calling test goes on even if the
// copy fails.
void copyWorkbookTo(const QString& folder) {
    ASSERT_TRUE(QFile::copy(testenv::fixturesDir() + "/mw_punkte.xls", folder + "/mw_punkte.xls"));
}

}  // namespace

TEST(ResultPrintMenus, EachClassItemPrintsItsClass) {
    std::vector<mainfixture::Participant> day;
    // Participant k is in class k with value 60 + k, so each class's print names exactly one
    // participant, "Name<k> Vor<k>".
    for (int klasse = 1; klasse <= 6; ++klasse) day.push_back(finisher(klasse, 60 + klasse, klasse));
    MainWindow w(day);
    TForm1& f = w.form();
    // items[k - 1] prints class k. The sixth item is named Klasse62.
    QAction* items[] = {f.Klasse11, f.Klasse21, f.Klasse31, f.Klasse41, f.Klasse51, f.Klasse62};
    for (int klasse = 1; klasse <= 6; ++klasse) {
        // A fresh recording printer is installed for each loop pass and removed at its end, so
        // each class's steps and texts are checked on their own.
        print::RecordingPrinter printer;
        const print::ScopedPrinter use(printer);
        items[klasse - 1]->trigger();
        EXPECT_TRUE(printer.steps.contains(QString("begin Klasse_%1").arg(klasse))) << klasse;
        EXPECT_EQ(printer.textsEqualTo(QString("Ergebnis Klasse %1").arg(klasse)).size(), 1u);
        EXPECT_EQ(printer.textsEqualTo(QString("Name%1 Vor%1").arg(klasse)).size(), 1u);
    }
    EXPECT_TRUE(w.dialogs().boxes().isEmpty());
}

// Triggering an unchecked item must check it exactly once, not toggle it twice.
TEST(ResultPrintMenus, TheOptionItemsToggleTheirMarkOnceAndThePrintFollowsThem) {
    MainWindow w(threeFinishers(1));
    TForm1& f = w.form();
    for (QAction* item : {f.AusdruckmitLizenz1, f.AusdruckmitWohnort1}) {
        item->setChecked(false);
        item->trigger();
        EXPECT_TRUE(item->isChecked());
    }
    // A direct call toggles the mark, so two calls leave it checked again.
    f.AusdruckmitLizenz1Click();  // called from the program, not the menu
    EXPECT_FALSE(f.AusdruckmitLizenz1->isChecked());
    f.AusdruckmitLizenz1Click();
    EXPECT_TRUE(f.AusdruckmitLizenz1->isChecked());
    print::RecordingPrinter printer;
    const print::ScopedPrinter use(printer);
    f.Klasse11->trigger();
    for (const char* heading : {"Lizenz", "Wohnort"}) EXPECT_EQ(printer.textsEqualTo(heading).size(), 1u) << heading;
    // With the Wohnort option on, "Ort" appears once per finisher, three times in all.
    EXPECT_EQ(printer.textsEqualTo("Ort").size(), 3u);
}

TEST(ResultPrintMenus, TheExportItemsWriteTheirClass) {
    std::vector<mainfixture::Participant> day;
    for (int klasse = 1; klasse <= 5; ++klasse) day.push_back(finisher(klasse, 60 + klasse, klasse));
    MainWindow w(day);
    TForm1& f = w.form();
    // The chooser answers the file dialog with chooser.path and records the suggested file name.
    resulttest::ChosenFile chooser;
    QAction* items[] = {f.Klasse14, f.Klasse27, f.Klasse37, f.Klasse47, f.Klasse57};
    for (int klasse = 1; klasse <= 5; ++klasse) {
        chooser.path = w.home() + QString("/export%1.txt").arg(klasse);
        items[klasse - 1]->trigger();
        EXPECT_EQ(chooser.fileName, QString("Datenexport_Klasse_%1").arg(klasse));
        QFile file(chooser.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << klasse;
        // The expected file is one line per participant, with semicolon separators, ending in CR
        // LF, encoded as Latin-1.
        EXPECT_EQ(file.readAll(), QString("Name%1 Vor%1;-;MSC 1;1,00\r\n").arg(klasse).toLatin1());
    }
}

// Starts in the standard variant, mode 9. Choosing the table variant imports the copied workbook
// into a hidden grid of 31 rows by 11 columns and switches to mode 3.
TEST(ResultPrintMenus, TheTableVariantReadsTheWorkbookAndThePrintTakesItsPoints) {
    MainWindow w(threeFinishers(2));
    TForm1& f = w.form();
    copyWorkbookTo(w.folder().path());
    EXPECT_EQ(cupMarks(f), (CupMarks{false, true, false}));
    f.MittelWeserPokal1->setEnabled(true);  // the form leaves it disabled
    f.MittelWeserPokal1->trigger();
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Tabelle mw_punkte.xls für 30 Starter erfolgreich importiert!"});
    EXPECT_EQ(pub_punktemodus, 3);
    EXPECT_EQ(cupMarks(f), (CupMarks{false, false, true}));
    EXPECT_EQ(f.StringGrid1->rowCount(), 31);
    EXPECT_EQ(f.StringGrid1->columnCount(), 11);
    EXPECT_TRUE(f.StringGrid1->isHidden());
    print::RecordingPrinter printer;
    {
        const print::ScopedPrinter use(printer);
        f.Klasse21->trigger();
    }
    // Three scored: column 3 of the sheet's table (6, 4, 2).
    EXPECT_EQ(printedPoints(printer), (QStringList{"6", "4", "2"}));
    EXPECT_EQ(printer.textsEqualTo("Ergebnis Klasse K 2").size(), 1u);

    // Going back to the standard variant sets mode 9 and its mark, while the grid keeps 31 rows
    // and now holds 20 at row 1, column 10.
    f.niederbayerMeisterschaften1->trigger();
    EXPECT_EQ(pub_punktemodus, 9);
    EXPECT_EQ(cupMarks(f), (CupMarks{false, true, false}));
    EXPECT_EQ(f.StringGrid1->rowCount(), 31);
    EXPECT_EQ(f.StringGrid1->item(1, 10)->text(), "20");
}

// A print tells the operator while its job is built (a points table too
// short for a place): the main window shows it from its start on.
TEST(ResultPrintMenus, APrintsNoticeIsShownByTheMainWindow) {
    // A notice sent by the layout code while the window is open must appear as the window's one
    // dialog.
    MainWindow w(threeFinishers(1));
    printlayout::tellOperator("Tabelle reicht nur bis Platz 2");
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Tabelle reicht nur bis Platz 2"});
}

// Without the workbook, the window shows one error box naming mw_punkte.xls and keeps mode 9 and
// its mark.
TEST(ResultPrintMenus, AMissingWorkbookKeepsTheVariantAndItsMark) {
    MainWindow w(threeFinishers(1));
    TForm1& f = w.form();
    f.MittelWeserPokal1->setEnabled(true);
    f.MittelWeserPokal1->trigger();
    ASSERT_EQ(w.dialogs().texts().size(), 1);
    EXPECT_TRUE(w.dialogs().texts().first().startsWith("ERROR: Die Tabelle "));
    EXPECT_TRUE(w.dialogs().texts().first().contains("mw_punkte.xls"));
    EXPECT_EQ(pub_punktemodus, 9);
    EXPECT_EQ(cupMarks(f), (CupMarks{false, true, false}));
    print::RecordingPrinter printer;
    const print::ScopedPrinter use(printer);
    f.Klasse11->trigger();
    // The print then uses the standard points, and it shows no further box.
    EXPECT_EQ(printedPoints(printer), (QStringList{"7,67", "4,33", "1,00"}));
    EXPECT_EQ(w.dialogs().texts().size(), 1);
}

// The item starts out disabled, so it is enabled by hand before it is triggered.
TEST(ResultPrintMenus, TheThousandPointVariant) {
    MainWindow w(threeFinishers(1));
    TForm1& f = w.form();
    EXPECT_FALSE(f.ADACNiedersachsen1->isEnabled());
    f.ADACNiedersachsen1->setEnabled(true);
    f.ADACNiedersachsen1->trigger();
    EXPECT_EQ(pub_punktemodus, 4);
    EXPECT_EQ(cupMarks(f), (CupMarks{true, false, false}));
    // Choosing the checked item again keeps it checked.
    f.ADACNiedersachsen1->trigger();
    EXPECT_EQ(cupMarks(f), (CupMarks{true, false, false}));
    print::RecordingPrinter printer;
    const print::ScopedPrinter use(printer);
    f.Klasse11->trigger();
    // Mode 4 prints 833, 500 and 167 for the three finishers of class 1.
    EXPECT_EQ(printedPoints(printer), (QStringList{"833", "500", "167"}));
}
