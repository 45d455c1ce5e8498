// The points workbook chosen through the "Pokal-Runden" menu as the
// operator chooses it, and the class print that takes its points.
#include "core/data/mainstate.h"
#include "output/layout/pagegrid.h"
#include "platform/print/recordingprinter.h"
#include "tests/support/mainfixture.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QTableWidget>

namespace {

mainfixture::Participant finisher(int startnr, double gesamt) {
    return {.startnr = startnr,
            .klasse = 1,
            .name = QString("Name%1").arg(startnr),
            .vorname = "Vor",
            .gesamt = gesamt,
            .zeitgleich = gesamt};
}

class WorkbookMenu : public ::testing::Test {
  protected:
    WorkbookMenu() { form().MittelWeserPokal1->setEnabled(true); }  // the form leaves it disabled

    TForm1& form() { return w.form(); }
    QString workbook() { return w.folder().path() + "/mw_punkte.xls"; }
    void putWorkbook(const QString& fixture) {
        QFile::remove(workbook());
        ASSERT_TRUE(QFile::copy(testenv::fixturesDir() + "/" + fixture, workbook()));
    }
    // The texts of the class print's points column, heading included.
    QStringList printedPoints() {
        print::RecordingPrinter printer;
        const print::ScopedPrinter use(printer);
        form().Klasse11->trigger();
        QStringList column;
        for (const auto& t : printer.texts)
            if (t.x == printlayout::columnX(2)) column << t.text;
        return column;
    }

    mainfixture::MainWindow w{{finisher(1, 60), finisher(2, 61), finisher(3, 62)}};
};

// Points that the organiser computes by formulas (=20+5.5, =B2*3) are
// printed as the spreadsheet showed them.
TEST_F(WorkbookMenu, FormulaCellsGiveTheirPointsToTheClassPrint) {
    putWorkbook("points_formulas.xls");
    form().MittelWeserPokal1->trigger();
    EXPECT_EQ(w.dialogs().texts(), QStringList{"Tabelle mw_punkte.xls für 4 Starter erfolgreich importiert!"});
    EXPECT_EQ(pub_punktemodus, 3);
    EXPECT_EQ(printedPoints(), (QStringList{"Pkt.", "25,5", "3", "1,5"}));
    EXPECT_EQ(w.dialogs().texts().size(), 1);  // no "Tabelle reicht nur bis Platz"
}

// A workbook that is no points table is refused with the reason; the table
// imported before, its variant and its mark stay, and so do the points of
// the next print.
TEST_F(WorkbookMenu, AWorkbookThatIsNoPointsTableLeavesTheImportedOneInUse) {
    putWorkbook("points_formulas.xls");
    form().MittelWeserPokal1->trigger();
    const struct {
        const char* fixture;  // nullptr: an empty file
        const char* words;
    } cases[] = {
        {"points_wrong_layout.xls", "hat nicht den erwarteten Aufbau und wurde nicht übernommen"},
        {nullptr, "ist leer, keine Excel-97-Arbeitsmappe (.xls)"},
        {"points_xlsx_renamed.xls", "keine Excel-97-Arbeitsmappe (.xls), sondern eine Arbeitsmappe im neueren"},
    };
    for (const auto& c : cases) {
        if (c.fixture) {
            putWorkbook(c.fixture);
        } else {
            QFile empty(workbook());
            ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        w.dialogs().clear();
        form().MittelWeserPokal1->trigger();
        ASSERT_EQ(w.dialogs().texts().size(), 1) << c.words;
        const QString text = w.dialogs().texts().first();
        EXPECT_TRUE(text.startsWith("ERROR: ")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.words))) << text.toStdString();
        EXPECT_EQ(pub_punktemodus, 3);
        EXPECT_EQ(pub_tabstarter, 4);
        EXPECT_TRUE(form().MittelWeserPokal1->isChecked());
        const QTableWidgetItem* kept = form().StringGrid1->item(1, 3);
        EXPECT_EQ(kept ? kept->text() : QString(), "25,5");
        EXPECT_EQ(printedPoints(), (QStringList{"Pkt.", "25,5", "3", "1,5"})) << c.words;
        EXPECT_EQ(w.dialogs().texts().size(), 1);
    }
}

}  // namespace
