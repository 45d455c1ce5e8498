#pragma once
// A text printed in a column of the page grid never runs into the next
// column: too wide, it is narrowed, and what still does not fit is cut off.
#include "platform/print/printer.h"

#include <QString>

namespace printlayout {

// Narrower than this a text is hard to read; it is cut instead.
inline constexpr int narrowestStretch = 65;

// How a text is printed so that it is at most `room` pixels wide in the
// printer's current font: as it is when it fits, else without blanks at its
// end, narrowed (never below narrowestStretch percent), and cut at the last
// character that fits when even that is too wide. The printer's stretch is
// back at 100 afterwards.
struct FittedText {
    QString text;
    int stretch = 100;
    bool operator==(const FittedText&) const = default;
};
FittedText fitToWidth(print::Printer& printer, const QString& text, int room);

// Prints text on the current line at column `column`, fitted into the room
// up to column `end` less a blank: the column after it that the list fills,
// or 11 (the right end of the grid) for its last column.
void columnText(print::Printer& printer, int column, int end, const QString& text);

}  // namespace printlayout
