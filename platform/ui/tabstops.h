#pragma once
#include <QList>
#include <QString>

class QFont;

namespace ui {

// Average character width of a font as dialog units use it: the width of
// "A".."Z" "a".."z" divided by 52, rounded.
int averageCharWidth(const QFont& font);

// Dialog units (a quarter of the average character width) to pixels.
int dialogUnitsToPixels(int units, int averageCharWidth);

// Where the tab-separated pieces of a line start, in pixels from the text's
// left edge. stopsPx are the tab stops in pixels: one stop means a stop every
// that many pixels, several mean those stops; a tab jumps to the first stop
// to the right of the end of the text before it. A tab past the last of
// several stops advances by one average character width.
QList<int> tabbedPieceOffsets(const QList<int>& pieceWidths, const QList<int>& stopsPx, int averageCharWidth);

}  // namespace ui
