/*
 * Turns the ranked teams into text: tab-separated lines for the window's lists and a
 * SemicolonLines value for the team file. Ranks and places count from 1 in the order of the given
 * vector, so the teams are expected to come sorted already.
 */
#include "output/teams/teamlines.h"

#include <cmath>

namespace teams {

namespace {

const QString tab = QStringLiteral("\t");

QString driverPoints(const TeamDriver& driver) {
    // Zero points mark a missing driver and show "-".
    return driver.points == 0 ? QStringLiteral("-") : pointsText(driver.points);
}

}  // namespace

QStringList statisticsLines(const StarterCounts& starters, bool withClassSix) {
    QStringList lines;
    // perClass is read by class number, 1 to 6.
    for (int k = 1; k <= 6; ++k) {
        const QString head = QStringLiteral("Klasse %1 \t").arg(k);
        // Without scoring, class 6 keeps its line but shows "keine Wertung" instead of a count.
        // The total is printed as given, not summed from the classes.
        if (k == 6 && !withClassSix)
            lines << head + QStringLiteral("keine Wertung");
        else
            lines << head + QString::number(starters.perClass[k]) + QStringLiteral(" Starter");
    }
    lines << QStringLiteral(" \t ");
    lines << QStringLiteral("Gesamt \t") + QString::number(starters.gesamt) + QStringLiteral(" Starter");
    return lines;
}

QStringList clubStarterLines(const std::vector<Team>& teams) {
    QStringList lines;
    // Names are cut to 15 characters, so two long club names may look alike.
    for (const Team& team : teams) lines << team.mannam.left(15) + tab + QString::number(team.starter);
    return lines;
}

QStringList rankingLines(const std::vector<Team>& teams) {
    QStringList lines;
    int rank = 0;
    for (const Team& team : teams) {
        ++rank;
        lines << QString::number(rank) + QStringLiteral(".\t") + team.mannam + QStringLiteral("\t\t") +
                     pointsText(team.allpunk) + QStringLiteral("\t\t");
        for (int i = 0; i < 3; ++i) {
            const TeamDriver& driver = team.drivers[i];
            // The first driver always gets a line; the second and third are left out when they
            // have zero points.
            if (i > 0 && driver.points == 0) continue;
            lines << tab + driver.name + tab + pointsText(driver.points) + QStringLiteral("\t\t");
        }
        lines << QStringLiteral("\t\t\t\t");
    }
    return lines;
}

exportfile::SemicolonLines csvLines(const std::vector<Team>& teams) {
    // Every value, the last of a line included, is followed by a semicolon.
    exportfile::SemicolonLines lines(exportfile::SemicolonLines::Ending::AfterEachValue);
    int place = 0;
    for (const Team& team : teams) {
        ++place;
        const auto& d = team.drivers;
        // The sum is rounded halves to even, so 12.5 gives "12". The first driver's points go
        // through pointsText, so they never show "-".
        lines.add({QString::number(place), team.mannam, QString::number(std::nearbyint(team.allpunk), 'f', 0),
                   d[0].name, pointsText(d[0].points), d[1].name, driverPoints(d[1]), d[2].name, driverPoints(d[2])});
    }
    return lines;
}

}  // namespace teams
