// The walk over the still-to-drive list, on the lists a class goes through.
#include <gtest/gtest.h>

#include "core/devicelines/nextdriverrules.h"

#include <map>
#include <vector>

namespace {

using devicelines::NextDriverProposal;
using devicelines::proposeNextDriver;

// The flags record the runs a driver has finished, in the order training, run 1, run 2.
struct Driver {
    int startnr;
    bool trained = false;
    bool ranOne = false;
    bool ranTwo = false;  // a total: no longer on the list
};

// Builds one still-to-drive row, with "x" for a finished run and "--" for an open one. {3,
// trained} gives "3\tName 3\tx\t--\t--". The last column is always "--" because drivers with run 2
// are filtered out.
QString line(const Driver& d) {
    const auto mark = [](bool done) { return done ? QStringLiteral("x") : QStringLiteral("--"); };
    return QString::number(d.startnr) + "\tName " + QString::number(d.startnr) + '\t' + mark(d.trained) + '\t' +
           mark(d.ranOne) + "\t--";
}

QStringList stillToDrive(const std::vector<Driver>& drivers) {
    QStringList lines;
    for (const Driver& d : drivers)
        if (!d.ranTwo) lines << line(d);
    return lines;
}

// Drives the class as proposed: the proposed driver runs the first run he
// has not driven, as loading him decides. Returns "startnr run" per run.
QStringList driveAsProposed(std::vector<Driver> drivers) {
    QStringList order;
    // The cap of 100 proposals ends the walk if the proposals never advance.
    for (int guard = 0; guard < 100; ++guard) {
        const NextDriverProposal p = proposeNextDriver(stillToDrive(drivers));
        // An empty proposal on a non-empty list means nobody has trained. The first driver in the
        // vector then trains, as the operator would call him.
        if (p.startnr.isEmpty()) {
            // Nobody has trained yet: the operator calls the first driver.
            const QStringList lines = stillToDrive(drivers);
            if (lines.isEmpty()) break;
            drivers.front().trained = true;
            order << QString::number(drivers.front().startnr) + " trg";
            continue;
        }
        auto d = std::find_if(drivers.begin(), drivers.end(),
                              [&](const Driver& x) { return QString::number(x.startnr) == p.startnr; });
        // A proposed start number matching no driver ends the walk with a marker that makes the
        // comparison fail.
        if (d == drivers.end()) return order << "unknown " + p.startnr;
        if (!d->trained) {
            d->trained = true;
            order << p.startnr + " trg";
        } else if (!d->ranOne) {
            d->ranOne = true;
            order << p.startnr + " lf1";
        } else if (!d->ranTwo) {
            d->ranTwo = true;
            order << p.startnr + " lf2";
        }
        if (stillToDrive(drivers).isEmpty()) break;
    }
    return order;
}

std::vector<Driver> newClass(std::initializer_list<int> startnrs) {
    std::vector<Driver> drivers;
    for (int n : startnrs) drivers.push_back({n});
    return drivers;
}

// Drivers train and run 1 in pairs, in list order. The odd driver 5 trains and runs 1 alone, and
// run 2 then starts again from the top.
TEST(NextDriver, FiveDriversTrainAndRunOneInPairsThenRunTwoFromTheTop) {
    const QStringList expected{"1 trg", "2 trg", "1 lf1", "2 lf1", "3 trg", "4 trg", "3 lf1", "4 lf1",
                               "5 trg", "5 lf1", "1 lf2", "2 lf2", "3 lf2", "4 lf2", "5 lf2"};
    EXPECT_EQ(driveAsProposed(newClass({1, 2, 3, 4, 5})), expected);
}

TEST(NextDriver, StartNumbersNeedNotBeConsecutive) {
    const QStringList order = driveAsProposed(newClass({3, 8, 12, 40}));
    EXPECT_EQ(order, (QStringList{"3 trg", "8 trg", "3 lf1", "8 lf1", "12 trg", "40 trg", "12 lf1", "40 lf1", "3 lf2",
                                  "8 lf2", "12 lf2", "40 lf2"}));
}

TEST(NextDriver, NobodyTrainedProposesNobody) {
    // Nobody trained still yields the training label, but no driver and no line selection.
    const NextDriverProposal p = proposeNextDriver(stillToDrive(newClass({1, 2, 3})));
    EXPECT_TRUE(p.startnr.isEmpty());
    EXPECT_EQ(p.runLabel, QStringLiteral("Trainingslauf"));
    EXPECT_FALSE(p.selectFirstLine);
}

TEST(NextDriver, EmptyListProposesNothing) {
    const NextDriverProposal p = proposeNextDriver({});
    EXPECT_TRUE(p.startnr.isEmpty());
    // An empty list gives no run label at all, unlike the nobody-trained case.
    EXPECT_FALSE(p.runLabel.has_value());
}

TEST(NextDriver, TwoFinishedPairsCallLineZeroToRunTwo) {
    // Both drivers have trained and run 1, so run 2 begins with the first line. The run label is
    // padded with blanks to the width of "Trainingslauf".
    std::vector<Driver> drivers{{4, true, true}, {9, true, true}};
    const NextDriverProposal p = proposeNextDriver(stillToDrive(drivers));
    EXPECT_EQ(p.startnr, "4");
    EXPECT_EQ(p.runLabel, QStringLiteral("Lauf 2        "));
    EXPECT_TRUE(p.selectFirstLine);
}

TEST(NextDriver, SecondOfAPairTrainsAfterTheFirst) {
    const NextDriverProposal p = proposeNextDriver(stillToDrive({{1, true}, {2}, {3}}));
    EXPECT_EQ(p.startnr, "2");
    EXPECT_EQ(p.runLabel, QStringLiteral("Trainingslauf"));
}

TEST(NextDriver, ALoneLastDriverRunsOneStraightAfterTraining) {
    const NextDriverProposal p = proposeNextDriver(stillToDrive({{1, true, true}, {2, true, true}, {3, true}}));
    EXPECT_EQ(p.startnr, "3");
    EXPECT_EQ(p.runLabel, QStringLiteral("Lauf 1        "));
}

TEST(NextDriver, StartNumberIsTheTrimmedTextBeforeTheFirstTab) {
    // The text before the first tab is trimmed, so " 5 " becomes "5".
    const NextDriverProposal p = proposeNextDriver({" 5 \tA\tx\tx\t--", " 6 \tB\tx\tx\t--"});
    EXPECT_EQ(p.startnr, "5");
}

}  // namespace
