#pragma once
// Start numbers as the lists and the time assignment compare them: as
// numbers, so that "07" in the start-number field is start number 7.

#include <QString>
#include <QStringList>
#include <optional>

namespace lists {

// The trimmed text as a whole number; nothing for an empty text or one that
// is not a whole number ("7,5", "abc").
std::optional<int> startNumberValue(const QString& text);

// True when both texts are whole numbers of the same value. A text that is
// no number matches nothing, not even itself.
bool sameStartNumber(const QString& a, const QString& b);
bool sameStartNumber(int a, const QString& b);

// Index of the last line whose text before the first tab is the start
// number, 0 when no line is.
int lastLineWithStartNumber(const QStringList& lines, const QString& startnr);

}  // namespace lists
