/*
 * Works on the rows of the start number draw: a vector of DrawRow whose alt and neu texts hold a
 * number before and after the draw. bildeNummernliste collects candidate numbers up to the first
 * one another class holds. zieheReihenfolge draws a random order of them, and setzeAusgelost or
 * setzeZugeteilt writes an order into the rows. verschiebeNummer moves single numbers between
 * cells. pruefeAlleZugeteilt and doppelteNummer check the rows; the remaining functions return the
 * German messages.
 */
#include "entry/startnumberdraw/draw/drawrows.h"

#include "entry/startnumberdraw/draw/random.h"

#include <algorithm>
#include <set>

namespace draw {

CandidateBlock bildeNummernliste(int first, int count, const std::function<int(int)>& classOf) {
    CandidateBlock block;
    // Stops at the first number a class already holds. With first 10, count 5 and 12 held by class
    // 3, numbers is 10, 11 and the conflict is 12 in class 3.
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

std::vector<int> zieheReihenfolge(const std::vector<int>& candidates, RuntimeRandom& random) {
    std::vector<int> order;
    // With one candidate or none, the order is empty, so the setters below write nothing.
    if (candidates.size() <= 1) return order;
    std::vector<int> left = candidates;
    while (!left.empty()) {
        // The drawn index picks the next number and erase removes it, so no candidate is taken
        // twice.
        const int i = random.next(int(left.size()));
        order.push_back(left[size_t(i)]);
        left.erase(left.begin() + i);
    }
    return order;
}

void setzeAusgelost(std::vector<DrawRow>& rows, const std::vector<int>& order) {
    // Only the shorter of the two lengths is written; extra rows or order entries are left alone.
    for (size_t i = 0; i < order.size() && i < rows.size(); ++i) {
        rows[i].neu = QString::number(order[i]);
        // setzeAusgelost clears alt, whereas setzeZugeteilt writes only alt and keeps neu.
        rows[i].alt.clear();
    }
}

void setzeZugeteilt(std::vector<DrawRow>& rows, const std::vector<int>& order) {
    for (size_t i = 0; i < order.size() && i < rows.size(); ++i) rows[i].alt = QString::number(order[i]);
}

std::vector<int> nimmHeraus(const std::vector<int>& candidates, int index) {
    if (index < 0 || index >= int(candidates.size())) return candidates;
    std::vector<int> result = candidates;
    // Appends the highest number plus one before erasing, so the list keeps its length: {5,6,7}
    // without index 1 gives {5,7,8}. An empty list never gets here, because every index fails the
    // check above.
    result.push_back(*std::max_element(candidates.begin(), candidates.end()) + 1);
    result.erase(result.begin() + index);
    return result;
}

namespace {

// Column 0 is alt and column 1 is neu. Any other column, or a row out of range, gives nullptr.
QString* numberCell(std::vector<DrawRow>& rows, int row, int column) {
    if (row < 0 || row >= int(rows.size())) return nullptr;
    if (column == 0) return &rows[size_t(row)].alt;
    if (column == 1) return &rows[size_t(row)].neu;
    return nullptr;
}

}  // namespace

DropResult verschiebeNummer(std::vector<DrawRow>& rows, int fromRow, int fromColumn, int toRow, int toColumn) {
    QString* source = numberCell(rows, fromRow, fromColumn);
    QString* target = numberCell(rows, toRow, toColumn);
    if (!source || !target) return DropResult::NotANumberCell;
    // Only an occupied alt cell refuses the drop. A drop onto neu swaps the two cells, so a number
    // already there goes back to the source cell.
    if (toColumn == 0 && !target->isEmpty()) return DropResult::TargetTaken;
    std::swap(*source, *target);
    return DropResult::Moved;
}

bool pruefeAlleZugeteilt(std::vector<DrawRow>& rows) {
    bool complete = true;
    for (DrawRow& row : rows) {
        if (row.neu.isEmpty()) {
            // An empty neu takes the number from alt, so a number left in alt counts as assigned.
            // Only a row with both cells empty makes the result false.
            row.neu = row.alt;
            row.alt.clear();
        }
        if (row.neu.isEmpty()) complete = false;
    }
    return complete;
}

QString doppelteNummer(const std::vector<DrawRow>& rows, const std::vector<int>& otherClasses) {
    // The other classes' numbers are seeded first, so a row repeating one of them is reported as
    // well as two equal rows. Trimming makes " 12" match "12".
    std::set<QString> seen;
    for (int n : otherClasses) seen.insert(QString::number(n));
    for (const DrawRow& row : rows) {
        const QString number = row.neu.trimmed();
        if (!seen.insert(number).second) return number;
    }
    return {};
}

QString konfliktText(int number, int klasse) {
    return QStringLiteral("Startnr. %1 erfasst in Klasse %2").arg(number).arg(klasse);
}

QString leeresFeldText() {
    return QStringLiteral("Bitte Rückführungen von Nummern nur in leeres Feld");
}

QString alleVergebenText() {
    return QStringLiteral("Alle Startnummer müssen vergeben werden");
}

QString nichtUebernommenText() {
    return QStringLiteral(
        "Achtung! Sie haben die vorgeschlagenen Startnummern noch nicht übernommen!!! \n\rSoll dies jetzt erfolgen?");
}

QString doppelteNummerText(const QString& number) {
    return QStringLiteral("Startnr. %1 wäre danach mehrfach vergeben. Bitte vergeben Sie die Nummern neu; "
                          "es wurde nichts gespeichert.")
        .arg(number);
}

}  // namespace draw
