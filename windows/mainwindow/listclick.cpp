/*
 * Turns a clicked list line back into numbers by cutting it at its TABs and dots. Each reader
 * returns nullopt when the text there is not a whole number, so headings and separators give
 * nothing.
 */
#include "windows/mainwindow/listclick.h"

namespace listclick {

namespace {

constexpr QChar tab = QLatin1Char('\t');

std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

// Example: "\t 1.\t 12\tName" gives head " 1.\t 12\tName" and placeEnd 3. " 1" becomes place 1 and
// " 12" becomes start number 12. A "--." row fails at "--".
std::optional<StandingsPick> standingsPick(const QString& line) {
    // The place and the start number stand within the 20 characters after
    // the leading empty field.
    const QString head = line.mid(line.indexOf(tab) + 1, 20);
    const int placeEnd = head.indexOf(tab);
    // A TAB at position 0 means no place text at all.
    if (placeEnd < 1) return std::nullopt;
    // The place text ends in its ".".
    const std::optional<int> platz = wholeNumber(head.left(placeEnd - 1));
    const std::optional<int> startnr = wholeNumber(head.mid(placeEnd + 1).section(tab, 0, 0));
    if (!platz || !startnr) return std::nullopt;
    return StandingsPick{*platz, *startnr};
}

std::optional<int> stillToDrivePick(const QString& line) { return wholeNumber(line.section(tab, 0, 0)); }

std::optional<int> rankingPick(const QString& line) {
    // Example: " 3. 105 Name" has its dot at 2. The eight characters after it, " 105 Nam", keep
    // only the digits "105". No dot in the first ten characters gives nothing.
    const int dot = line.left(10).indexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    QString digits;
    for (QChar c : line.mid(dot + 1, 8))
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    return wholeNumber(digits);
}

}  // namespace listclick
