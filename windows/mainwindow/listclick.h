#pragma once
// Reading the start number back out of a clicked line of the main window's
// lists: the lines carry only text. Each reader gives nothing for a line
// that names no participant (a heading, a blank separator, a "--." row of
// the class standings), so that the click can leave everything as it is.

#include <QString>
#include <optional>

namespace listclick {

struct StandingsPick {
    int platz = 0;
    int startnr = 0;
};

// A line of the class standings: TAB place "." TAB start number TAB ...
// Both the place and the start number must be whole numbers.
std::optional<StandingsPick> standingsPick(const QString& line);

// A line of the still-to-drive list: the start number before the first TAB.
std::optional<int> stillToDrivePick(const QString& line);

// A line of the overall list or of the interim standings: the digits among
// the eight characters after the first "." of the line's first ten.
std::optional<int> rankingPick(const QString& line);

}  // namespace listclick
