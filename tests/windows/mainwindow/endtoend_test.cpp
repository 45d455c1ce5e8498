// The main road from the keyboard: three participants of one class drive
// their training, run 1 and run 2; every time is typed with its start
// number, minutes, seconds and penalty, and the rows are read back by
// another dBase program.

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "platform/ui/form.h"
#include "tests/windows/mainwindow/keyboard.h"
#include "tests/windows/mainwindow/raceday.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>

namespace {

using keyboard::focused;
using keyboard::press;
using keyboard::type;

// What the operator types for one run: start number, minutes, seconds with a decimal comma, and
// penalty points.
struct TypedRun {
    int startnr;
    const char* minutes;
    const char* seconds;
    const char* penalty;
};

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.showActive()); }

    // Each Return must move the focus on, from start number to minutes, then to penalty, then back
    // to the start number. The minute digit moves on to the seconds by itself, so the seconds
    // follow with no key between. A failed ASSERT ends only this drive.
    void drive(const TypedRun& run) {
        ui::setFocus(form.Edit1);
        // Selecting all first lets the typed number replace the one left from the run before.
        form.Edit1->SelectAll();
        type(QString::number(run.startnr));
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit2) << run.startnr;
        type(run.minutes);
        type(run.seconds);
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit4) << run.startnr;
        type(run.penalty);
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), form.Edit1) << run.startnr;
    }

    mainfixture::MainWindow window{
        {raceday::fresh(1, "Adler"), raceday::fresh(2, "Bauer"), raceday::fresh(3, "Christ")}};
    TForm1& form = window.form();
};

// The lines of a list with every tab-separated field trimmed: the name
// column is padded to a width in pixels, which depends on the font.
QList<QStringList> trimmedLines(ui::ListBox* list) {
    // Splits each list line at tabs and trims every field, so the comparisons do not depend on the
    // font.
    QList<QStringList> lines;
    for (const QString& line : list->Items().all()) {
        QStringList fields = line.split('\t');
        for (QString& f : fields) f = f.trimmed();
        lines << fields;
    }
    return lines;
}

// Each expected field is compared within 1e-9, and a failure is labelled with the start number and
// field name.
void expectFields(const mainfixture::DbfRow& row, const std::map<QString, double>& expected, int startnr) {
    for (const auto& [field, value] : expected)
        EXPECT_NEAR(row.value(field).toDouble(), value, 1e-9) << "startnr " << startnr << " " << field.toStdString();
}

TEST_F(EndToEndTest, TrainingRun1AndRun2OfAClass) {
    // Worked training: "1" and "02,35" are 62.35 s, and 2 penalty points give traing 64.35. "0"
    // and "55" are 55 s.
    const TypedRun training[] = {{1, "1", "02,35", "2"}, {2, "0", "55", "0"}, {3, "1", "00,00", "0"}};
    const TypedRun run1[] = {{1, "0", "40,00", "0"}, {2, "0", "39,00", "1"}, {3, "0", "45,00", "0"}};
    const TypedRun run2[] = {{1, "0", "41,50", "1"}, {2, "0", "42,5", "0"}, {3, "0", "44,00", "0"}};

    for (const TypedRun& r : training) drive(r);
    auto rows = window.folder().readTeilnehmer();
    expectFields(rows[1], {{"training", 62.35}, {"straftr", 2}, {"traing", 64.35}, {"lauf_1", 0}}, 1);
    expectFields(rows[2], {{"training", 55}, {"straftr", 0}, {"traing", 55}}, 2);
    expectFields(rows[3], {{"training", 60}, {"traing", 60}}, 3);
    EXPECT_EQ(form.ListBox2->Items().all(),
              QStringList({"1\tAdler Jörg\tx\t--\t--", "2\tBauer Jörg\tx\t--\t--", "3\tChrist Jörg\tx\t--\t--"}));
    EXPECT_EQ(trimmedLines(form.ListBox1),
              QList<QStringList>({{"", "1.", "2", "Bauer Jörg", "0:55,00", "", "", "", ""},
                                  {"", "2.", "3", "Christ Jörg", "1:00,00", "", "", "", ""},
                                  {"", "3.", "1", "Adler Jörg", "1:02,35 +2", "", "", "", ""}}));

    for (const TypedRun& r : run1) drive(r);
    rows = window.folder().readTeilnehmer();
    // In run 1, Bauer's 39 s plus 1 point gives lauf_1 40, the same as Adler's 40 s. The best time
    // is 40, and both rows show rank "1.".
    expectFields(rows[1], {{"zeit1", 40}, {"straf1", 0}, {"lauf_1", 40}, {"lauf_2", 0}, {"traing", 64.35}}, 1);
    expectFields(rows[2], {{"zeit1", 39}, {"straf1", 1}, {"lauf_1", 40}}, 2);
    expectFields(rows[3], {{"zeit1", 45}, {"lauf_1", 45}}, 3);
    EXPECT_DOUBLE_EQ(pub_bestzeit, 40);
    EXPECT_EQ(form.Label29->Caption(), "Zwischenstand nach Lauf 1");  // the next run is run 2
    EXPECT_EQ(form.ListBox2->Items().all(),
              QStringList({"1\tAdler Jörg\tx\tx\t--", "2\tBauer Jörg\tx\tx\t--", "3\tChrist Jörg\tx\tx\t--"}));
    EXPECT_EQ(trimmedLines(form.ListBox1),
              QList<QStringList>({{"", "1.", "1", "Adler Jörg", "1:02,35 +2", "0:40,00", "", "", ""},
                                  {"", "1.", "2", "Bauer Jörg", "0:55,00", "0:39,00 +1", "", "", ""},
                                  {"", "3.", "3", "Christ Jörg", "1:00,00", "0:45,00", "", "", ""}}));

    for (const TypedRun& r : run2) drive(r);
    rows = window.folder().readTeilnehmer();
    // In run 2, Adler's 41.5 s plus 1 gives lauf_2 42.5, and gesamt is 40 + 42.5 = 82.5. Bauer has
    // the same 40 + 42.5, and Christ has 45 + 44 = 89. In all three rows zeitgleich equals the
    // better of lauf_1 and lauf_2.
    expectFields(rows[1],
                 {{"zeit2", 41.5},
                  {"straf2", 1},
                  {"lauf_2", 42.5},
                  {"gesamt", 82.5},
                  {"zeitgleich", 40},
                  {"training", 62.35},
                  {"lauf_1", 40}},
                 1);
    expectFields(rows[2], {{"zeit2", 42.5}, {"straf2", 0}, {"lauf_2", 42.5}, {"gesamt", 82.5}, {"zeitgleich", 40}}, 2);
    expectFields(rows[3], {{"zeit2", 44}, {"lauf_2", 44}, {"gesamt", 89}, {"zeitgleich", 44}}, 3);
    for (int startnr : {1, 2, 3}) EXPECT_EQ(rows[startnr].value("geszeit"), "0.0") << startnr;
    // The list of who still has runs to drive is empty once all three have driven every run.
    EXPECT_TRUE(form.ListBox2->Items().all().isEmpty());
    // The "(1)" after 1:22,50 marks the two equal totals, which share rank 1.
    EXPECT_EQ(
        trimmedLines(form.ListBox1),
        QList<QStringList>({{"", "1.", "1", "Adler Jörg", "1:02,35 +2", "0:40,00", "0:41,50 +1", "1:22,50 (1)", ""},
                            {"", "1.", "2", "Bauer Jörg", "0:55,00", "0:39,00 +1", "0:42,50", "1:22,50 (1)", ""},
                            {"", "3.", "3", "Christ Jörg", "1:00,00", "0:45,00", "0:44,00", "1:29,00", ""}}));

    // Only the training entries carry "eingetragen": three are expected, and the first two are
    // checked by their endings, for example 1:02,35 with 2 points for start number 1.
    const QStringList log = mainfixture::readLog(logs::timeProtocolLogPath()).split("\r\n", Qt::SkipEmptyParts);
    const QStringList trainingLines = log.filter("eingetragen");
    ASSERT_EQ(trainingLines.size(), 3);
    EXPECT_TRUE(trainingLines[0].endsWith(" -- 1:02,35 / Punkte: 2  -- Stnr. 1  eingetragen"))
        << trainingLines[0].toStdString();
    EXPECT_TRUE(trainingLines[1].endsWith(" -- 0:55,00 / Punkte: 0  -- Stnr. 2  eingetragen"))
        << trainingLines[1].toStdString();
    EXPECT_TRUE(window.dialogs().texts().isEmpty()) << window.dialogs().texts().join("|").toStdString();
}

}  // namespace
