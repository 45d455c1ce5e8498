/*
 * A flat list model of strings for a list box: each row is one entry of `lines_`, and no row has
 * children. Every edit is bracketed by the model's begin/end notices or followed by dataChanged,
 * so an attached view stays in step. `assign` first tries to report one inserted or removed row.
 * Otherwise it trims the surplus rows, reports the changed span of the rows that stay, and appends
 * the new rows.
 */
#include "platform/ui/listlines.h"

#include <algorithm>

namespace ui::detail {

// A valid parent is itself a line, and lines have no children, so it counts 0.
int ListLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(lines_.size()); }

QVariant ListLines::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value rather than reading outside the list.
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return lines_.at(index.row());
    return {};
}

// What a line of a list widget allows: it is chosen, never edited or
// given children.
Qt::ItemFlags ListLines::flags(const QModelIndex& index) const {
    // An invalid index is the list itself: lines may be dropped onto it but not into one another.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

void ListLines::setText(int row, const QString& text) {
    // An out-of-range row or an unchanged text does nothing and sends no notice.
    if (row < 0 || row >= lines_.size() || lines_.at(row) == text) return;
    lines_[row] = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ListLines::insert(int row, const QStringList& texts) {
    if (texts.isEmpty()) return;
    // The row is clamped: -3 becomes 0, and 10 on a list of 4 becomes 4, which appends.
    row = std::clamp(row, 0, int(lines_.size()));
    // Three texts inserted at row 2 are announced as rows 2 to 4.
    beginInsertRows(QModelIndex(), row, row + int(texts.size()) - 1);
    // An empty list takes the texts whole and an end row appends them; otherwise each text goes in
    // at row + i, so the texts keep their order.
    if (lines_.isEmpty())
        lines_ = texts;
    else if (row == lines_.size())
        lines_.append(texts);
    else
        for (qsizetype i = 0; i < texts.size(); ++i) lines_.insert(row + i, texts.at(i));
    endInsertRows();
}

void ListLines::remove(int row) {
    if (row < 0 || row >= lines_.size()) return;
    beginRemoveRows(QModelIndex(), row, row);
    lines_.removeAt(row);
    endRemoveRows();
}

void ListLines::clear() {
    beginResetModel();
    lines_.clear();
    endResetModel();
}

// A list filled anew with one line left out or put in (a participant
// leaving the still-to-drive list): the view moves what it shows of the
// lines after it instead of drawing them again.
bool ListLines::assignByOneLine(const QStringList& texts) {
    const bool added = texts.size() == lines_.size() + 1;
    // The sizes must differ by exactly one line, or the caller falls back to a full assign.
    if (!added && texts.size() != lines_.size() - 1) return false;
    const QStringList& longer = added ? texts : lines_;
    const QStringList& shorter = added ? lines_ : texts;
    qsizetype row = 0;
    while (row < shorter.size() && shorter.at(row) == longer.at(row)) ++row;
    // After the common start, the rest of the shorter list must equal the longer one shifted by
    // one. Old a,b,c and new a,c: row stops at 1 and [c] matches [c], so row 1 goes. If row
    // reaches the end, the odd line is the last one.
    if (!std::equal(shorter.begin() + row, shorter.end(), longer.begin() + row + 1)) return false;
    if (added) {
        beginInsertRows(QModelIndex(), int(row), int(row));
        // The whole list is swapped inside the bracket; the other rows keep their texts, so no
        // dataChanged is needed.
        lines_ = texts;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), int(row), int(row));
        lines_ = texts;
        endRemoveRows();
    }
    return true;
}

void ListLines::assign(const QStringList& texts, bool nothingChosen) {
    // With a line chosen, the general path runs even for a one-line difference.
    if (nothingChosen && assignByOneLine(texts)) return;
    const int count = int(texts.size());
    // Surplus rows go first, so `kept` is the smaller of the two sizes.
    if (lines_.size() > count) {
        beginRemoveRows(QModelIndex(), count, int(lines_.size()) - 1);
        lines_.resize(count);
        endRemoveRows();
    }
    const int kept = int(lines_.size());
    int first = kept;
    int last = -1;
    // Old a,b,c,d and new a,x,c,y give first 1 and last 3: one notice covers rows 1 to 3,
    // including the unchanged c.
    for (int i = 0; i < kept; ++i) {
        if (lines_.at(i) == texts.at(i)) continue;
        first = std::min(first, i);
        last = i;
    }
    if (count > kept) {
        // The rows added are announced as kept to count-1; the same assignment also gives the kept
        // rows their new texts.
        beginInsertRows(QModelIndex(), kept, count - 1);
        lines_ = texts;
        endInsertRows();
    } else {
        lines_ = texts;
    }
    // `last` stays -1 when no kept row changed, so then nothing is sent.
    if (last >= first) emit dataChanged(index(first), index(last), {Qt::DisplayRole});
}

}  // namespace ui::detail
