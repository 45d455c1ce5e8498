// Lines of the class standings in its three views, shared places, code rows,
// blank lines and the row of the current start number.
#include "core/lists/standingsline.h"

#include <gtest/gtest.h>

namespace {

using lists::StandingsRow;
using lists::StandingsView;

// Six pixels a character: a name reaches the 90 pixels at 15 characters.
int sixPixels(const QString& text) { return int(text.size()) * 6; }

// Every row gets the same times, so only the start number, name and total vary. Training shows
// "0:30,00 +2", run 1 "0:40,00 +1" and run 2 "0:40,10 +2", and the total's bracket holds straf1 +
// straf2 = 3, without straftr.
StandingsRow row(int startnr, const QString& name, double gesamt = 0) {
    StandingsRow r;
    r.startnr = startnr;
    r.name = name;
    r.training = 30;
    r.straftr = 2;
    r.traing = 32;
    r.zeit1 = 40;
    r.straf1 = 1;
    r.lauf_1 = 41;
    r.zeit2 = 40.1;
    r.straf2 = 2;
    r.gesamt = gesamt;
    return r;
}

TEST(StandingsLine, EachViewByteExact) {
    const StandingsRow r = row(10, "Meier Hans", 83.1);
    // "Meier Hans" is 10 characters, or 60 pixels at six each; five blanks bring it to 90.
    const QString name = "Meier Hans     ";
    struct Case {
        StandingsView view;
        QString line;
    };
    // Each line starts with a tab, then the place, start number and padded name. A view leaves the
    // later result fields empty but keeps their tabs, so every view has the same number of fields.
    const Case cases[] = {
        {StandingsView::Training, "\t1.\t10\t" + name + "\t0:30,00 +2\t\t\t\t"},
        {StandingsView::Run1, "\t1.\t10\t" + name + "\t0:30,00 +2\t0:40,00 +1\t\t\t"},
        {StandingsView::Total, "\t1.\t10\t" + name + "\t0:30,00 +2\t0:40,00 +1\t0:40,10 +2\t1:23,10 (3)\t"},
    };
    for (const Case& c : cases) {
        // An empty current start number selects no row.
        lists::StandingsFiller filler(c.view, "", sixPixels);
        EXPECT_EQ(filler.add(r), QStringList{c.line});
    }
}

TEST(StandingsLine, NameIsTrimmedCutAndPaddedToNinetyPixels) {
    StandingsRow r = row(1, "  Abcdefghijklmnopqrstuvwxyz ");
    // The name is trimmed, then cut to its first 20 characters with no padding, which is 120
    // pixels here. "A b" is 18 pixels and gets 12 blanks to reach 90; an unknown driver shows
    // "--".
    EXPECT_EQ(lists::standingsName(r, sixPixels), "Abcdefghijklmnopqrst");
    r.name = "A b";
    EXPECT_EQ(lists::standingsName(r, sixPixels), "A b" + QString(12, ' '));
    r.driverKnown = false;
    EXPECT_EQ(lists::standingsName(r, sixPixels), "--");
}

// The fewest blanks that reach 90 pixels, also where a blank behind the name
// is not as wide as a blank alone (as kerning and rounding make it).
TEST(StandingsLine, NamePaddedWithTheFewestBlanksWhateverTheBlanksMeasure) {
    // Letters measure 6 and each leading or trailing blank measures 4, so "A b" with 18 blanks is
    // 18 + 72 pixels. A blank measured alone gives loneBlank, which is what makes the estimate
    // miss.
    const auto letters6Blanks4 = [](int loneBlank) {
        return [loneBlank](const QString& text) {
            if (text == " ") return loneBlank;
            const int blanks = int(text.size() - text.trimmed().size());
            return int(text.trimmed().size()) * 6 + blanks * 4;
        };
    };
    const struct {
        lists::TextWidth width;
        int blanks;
    } cases[] = {
        {letters6Blanks4(4), 18},                 // 18 + 72 = 90
        {letters6Blanks4(9), 18},                 // the estimate falls short
        {letters6Blanks4(1), 18},                 // the estimate goes too far
        {[](const QString&) { return 0; }, 200},  // never wider: stops
    };
    const StandingsRow r = row(1, "A b");
    for (const auto& c : cases) EXPECT_EQ(lists::standingsName(r, c.width), "A b" + QString(c.blanks, ' '));
}

TEST(StandingsLine, NoPenaltyNoSuffix) {
    StandingsRow r = row(5, "X", 80);
    // With every penalty at zero, no result gets a suffix and the total gets no bracket.
    r.straftr = r.straf1 = r.straf2 = 0;
    lists::StandingsFiller filler(StandingsView::Total, "", sixPixels);
    const QString line = filler.add(r).front();
    EXPECT_TRUE(line.endsWith("\t0:30,00\t0:40,00\t0:40,10\t1:20,00\t")) << line.toStdString();
}

TEST(StandingsPlaces, EqualTotalsShareAPlace) {
    lists::StandingsFiller filler(StandingsView::Total, "", sixPixels);
    QStringList places;
    // The place is read as the second tab field, since the first is empty. Equal totals share a
    // place and the next place skips ahead: both 80.1 rows are 1., both 81.0 rows are 3., and 90
    // is 5.
    for (double total : {80.1, 80.1, 81.0, 81.0, 90.0})
        places << filler.add(row(1, "A", total)).front().section('\t', 1, 1);
    EXPECT_EQ(places, (QStringList{"1.", "1.", "3.", "3.", "5."}));
}

TEST(StandingsPlaces, CodeRowsShowNoPlaceInEveryView) {
    struct Case {
        StandingsView view;
        double gesamt;
        QString place;
        QString lastField;
    };
    // In the total and run 1 views, 9998 and 9999.99 rows show "--." as their place, while the
    // training view still ranks the row 1.
    const Case cases[] = {
        {StandingsView::Total, 9998, "--.", "nicht gew"},    {StandingsView::Total, 9999.99, "--.", "Ausschluss"},
        {StandingsView::Run1, 9998, "--.", "0:40,00 +1"},    {StandingsView::Run1, 9999.99, "--.", "0:40,00 +1"},
        {StandingsView::Training, 9998, "1.", "0:30,00 +2"},  // the training view tests the training time
    };
    for (const Case& c : cases) {
        lists::StandingsFiller filler(c.view, "", sixPixels);
        const QString line = filler.add(row(3, "A", c.gesamt)).front();
        EXPECT_EQ(line.section('\t', 1, 1), c.place) << line.toStdString();
        // Whatever the view, the last non-empty result is labelled "Gesamtzeit: ", so in the run 1
        // view that label carries the run 1 time.
        EXPECT_EQ(lists::infoPlaceTexts(line).lastResult, "Gesamtzeit: " + c.lastField);
    }
}

TEST(StandingsFill, BlankLineAfterEveryFifthRowAndCurrentRowCountsThem) {
    lists::StandingsFiller filler(StandingsView::Total, "7", sixPixels);
    QStringList lines;
    // A " " line follows every fifth row, so 11 rows give 13 lines with blanks at 5 and 11. Start
    // number 7 sits at index 7 because of the blank at 5, yet its place stays 7.
    for (int n = 1; n <= 11; ++n) lines << filler.add(row(n, "A", 80 + n));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[11], " ");
    EXPECT_EQ(filler.selectedIndex(), 7);
    EXPECT_EQ(lines[7].section('\t', 2, 2), "7");
    EXPECT_EQ(filler.selectedPlace(), 7);
}

TEST(StandingsFill, CurrentStartNumberMatchesAsNumber) {
    struct Case {
        QString field;
        int index;
        bool matched;
    };
    // "02" matches row 2 at index 1. Without a match, the index stays 0 and the place holds no
    // value, in all three views.
    const Case cases[] = {{"2", 1, true}, {"02", 1, true}, {"", 0, false}, {"abc", 0, false}, {"9", 0, false}};
    for (StandingsView view : {StandingsView::Training, StandingsView::Run1, StandingsView::Total})
        for (const Case& c : cases) {
            lists::StandingsFiller filler(view, c.field, sixPixels);
            for (int n = 1; n <= 3; ++n) filler.add(row(n, "A", 80 + n));
            EXPECT_EQ(filler.selectedIndex(), c.index) << c.field.toStdString();
            EXPECT_EQ(filler.selectedPlace().has_value(), c.matched) << c.field.toStdString();
        }
}

TEST(InfoPlaceTexts, FromTheSelectedLine) {
    // The place gets " Platz", the padded name is trimmed, and the last result field gets the
    // "Gesamtzeit: " label.
    const lists::InfoPlaceTexts t =
        lists::infoPlaceTexts("\t3.\t10\tMeier Hans     \t0:30,00 +2\t0:40,00 +1\t0:40,10 +2\t1:23,10 (3)\t");
    EXPECT_EQ(t.place, "3. Platz");
    EXPECT_EQ(t.name, "Meier Hans");
    EXPECT_EQ(t.lastResult, "Gesamtzeit: 1:23,10 (3)");
}

}  // namespace
