#pragma once
// Correcting a club's name and giving a driver another club.

#include <QString>
#include <vector>

namespace dbase {
class TQuery;
}

namespace changes {

// Writes the corrected name, without blanks around it, to the club; the
// drivers keep their own text copy of the old name.
void correctClubName(dbase::TQuery& query, int clubnummer, const QString& name);

// A line of the club choice and the club it stands for.
struct ClubLine {
    QString text;  // clubname + "; " + clubnummer
    int clubnummer = 0;
};

// Every club, ordered by name.
std::vector<ClubLine> clubLines(dbase::TQuery& query);

// The club name a line shows: the text before its first semicolon.
QString chosenClubName(const QString& line);

// Gives the driver another club number; his club text and the participant
// rows of the day stay as they are.
void assignClub(dbase::TQuery& query, int pnmr, int clubnummer);

}  // namespace changes
