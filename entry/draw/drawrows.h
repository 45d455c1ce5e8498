#pragma once
// The draw's working rows and candidate numbers: a block of consecutive
// start numbers for one class, placed on the participants in a random
// order, rearranged by hand and checked before they are written.

#include <QString>
#include <functional>
#include <vector>

namespace draw {

class RuntimeRandom;

// One participant of the class: current number (column 0), new number
// (column 1), driver, club, driver number.
struct DrawRow {
    QString currentNumber;
    QString newNumber;
    QString driver;
    QString club;
    QString pnmr;
};

struct CandidateBlock {
    std::vector<int> numbers;
    int conflictNumber = 0;  // the number another class holds, 0 when none
    int conflictClass = 0;
};
// count numbers from first on; stops before the first number that
// classOf reports in another class (a class above 0).
CandidateBlock bildeNummernliste(int first, int count, const std::function<int(int)>& classOf);

// The candidates in the order the rows receive them, one per row from the
// first; nothing for fewer than two candidates.
std::vector<int> drawOrder(const std::vector<int>& candidates, RuntimeRandom& random);

// "Auslosung": new numbers into column 1, column 0 emptied.
void putDrawn(std::vector<DrawRow>& rows, const std::vector<int>& order);
// "Zuteilung": numbers into column 0, column 1 kept.
void putAssigned(std::vector<DrawRow>& rows, const std::vector<int>& order);

// Takes the candidate at index out; the block keeps its length with the
// number one above its highest.
std::vector<int> takeOut(const std::vector<int>& candidates, int index);

enum class DropResult { Moved, TargetTaken, NotANumberCell };
// Drag from one number cell (column 0 or 1) to another: swap, or a move
// into an empty cell. Column 0 takes numbers only into an empty cell.
DropResult moveNumber(std::vector<DrawRow>& rows, int fromRow, int fromColumn, int toRow, int toColumn);

// Every row without a new number takes its current one; false when a row
// then still has none.
bool pruefeAlleZugeteilt(std::vector<DrawRow>& rows);

// The first new number that two rows share or that a participant of
// another class holds; empty when the numbers are sound. A 0 is no start
// number: cleared numbers repeat nothing.
QString duplicateNumber(const std::vector<DrawRow>& rows, const std::vector<int>& otherClasses);

QString conflictText(int number, int klasse);
QString emptyFieldText();
QString allNumbersNeededText();
QString notWrittenText();
QString duplicateNumberText(const QString& number);

}  // namespace draw
