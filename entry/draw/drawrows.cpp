/*
 * Builds and rearranges the start numbers of one class's draw, all in memory. bildeNummernliste
 * collects consecutive free numbers and stops at one held by another class. drawOrder shuffles
 * them with the draw's random source, and putDrawn or putAssigned place them on the rows in that
 * order. moveNumber and takeOut let the user adjust the result. pruefeAlleZugeteilt and
 * duplicateNumber check the rows before they are stored. The *Text functions give the messages for
 * these steps.
 */
#include "entry/draw/drawrows.h"

#include "entry/draw/random.h"

#include <algorithm>
#include <set>

namespace draw {

CandidateBlock bildeNummernliste(int first, int count, const std::function<int(int)>& classOf) {
    CandidateBlock block;
    // Example: first 11, count 4, and classOf(13) returns 2. The block gets 11 and 12,
    // conflictNumber 13 and conflictClass 2, and 14 is never asked for.
    for (int n = first; n < first + count; ++n) {
        const int klasse = classOf(n);
        if (klasse > 0) {
            block.conflictNumber = n;
            block.conflictClass = klasse;
            break;
        }
        block.numbers.push_back(n);
    }
    return block;
}

std::vector<int> drawOrder(const std::vector<int>& candidates, RuntimeRandom& random) {
    std::vector<int> order;
    // A single candidate is not placed at all, so its row keeps its numbers.
    if (candidates.size() <= 1) return order;
    std::vector<int> left = candidates;
    while (!left.empty()) {
        // next(size) yields an index in [0, size). Each pick is removed, so every candidate
        // appears exactly once in the order.
        const int i = random.next(int(left.size()));
        order.push_back(left[size_t(i)]);
        left.erase(left.begin() + i);
    }
    return order;
}

void putDrawn(std::vector<DrawRow>& rows, const std::vector<int>& order) {
    // Rows beyond the order, or numbers beyond the rows, are left alone.
    for (size_t i = 0; i < order.size() && i < rows.size(); ++i) {
        rows[i].newNumber = QString::number(order[i]);
        rows[i].currentNumber.clear();
    }
}

void putAssigned(std::vector<DrawRow>& rows, const std::vector<int>& order) {
    for (size_t i = 0; i < order.size() && i < rows.size(); ++i) rows[i].currentNumber = QString::number(order[i]);
}

std::vector<int> takeOut(const std::vector<int>& candidates, int index) {
    if (index < 0 || index >= int(candidates.size())) return candidates;
    std::vector<int> result = candidates;
    // The new number is appended before the erase, so the maximum comes from the unchanged
    // candidates. Example: {5,6,7} with index 1 becomes {5,6,7,8}, then {5,7,8}.
    result.push_back(*std::max_element(candidates.begin(), candidates.end()) + 1);
    result.erase(result.begin() + index);
    return result;
}

namespace {

QString* numberCell(std::vector<DrawRow>& rows, int row, int column) {
    if (row < 0 || row >= int(rows.size())) return nullptr;
    if (column == 0) return &rows[size_t(row)].currentNumber;
    if (column == 1) return &rows[size_t(row)].newNumber;
    return nullptr;
}

}  // namespace

DropResult moveNumber(std::vector<DrawRow>& rows, int fromRow, int fromColumn, int toRow, int toColumn) {
    QString* source = numberCell(rows, fromRow, fromColumn);
    QString* target = numberCell(rows, toRow, toColumn);
    if (!source || !target) return DropResult::NotANumberCell;
    // Column 1 accepts a drop even when filled, and the two numbers change places. A drop onto its
    // own cell swaps a cell with itself and reports Moved.
    if (toColumn == 0 && !target->isEmpty()) return DropResult::TargetTaken;
    std::swap(*source, *target);
    return DropResult::Moved;
}

bool pruefeAlleZugeteilt(std::vector<DrawRow>& rows) {
    bool complete = true;
    for (DrawRow& row : rows) {
        if (row.newNumber.isEmpty()) {
            // The current number moves to column 1, so a row is never counted twice.
            row.newNumber = row.currentNumber;
            row.currentNumber.clear();
        }
        // This is checked after the fallback, so only a row empty in both columns fails.
        if (row.newNumber.isEmpty()) complete = false;
    }
    return complete;
}

QString duplicateNumber(const std::vector<DrawRow>& rows, const std::vector<int>& otherClasses) {
    std::set<QString> seen;
    // Other classes' zeros are no start numbers and are left out.
    for (int n : otherClasses)
        if (n != 0) seen.insert(QString::number(n));
    for (const DrawRow& row : rows) {
        const QString number = row.newNumber.trimmed();
        // The set's insert reports an existing entry. With otherClasses {3, 0} and new numbers
        // "5", "3", the second row returns "3".
        if (number != QLatin1String("0") && !seen.insert(number).second) return number;
    }
    return {};
}

QString conflictText(int number, int klasse) {
    return QStringLiteral("Startnr. %1 erfasst in Klasse %2").arg(number).arg(klasse);
}

QString emptyFieldText() { return QStringLiteral("Bitte Rückführungen von Nummern nur in leeres Feld"); }

QString allNumbersNeededText() { return QStringLiteral("Alle Startnummer müssen vergeben werden"); }

QString notWrittenText() {
    return QStringLiteral(
        "Achtung! Sie haben die vorgeschlagenen Startnummern noch nicht übernommen!!! \n\rSoll dies jetzt erfolgen?");
}

QString duplicateNumberText(const QString& number) {
    return QStringLiteral(
               "Startnr. %1 wäre danach mehrfach vergeben. Bitte vergeben Sie die Nummern neu; "
               "es wurde nichts gespeichert.")
        .arg(number);
}

}  // namespace draw
