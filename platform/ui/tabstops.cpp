/*
 * Turns dialog units into pixels through a font's average character width, and places the
 * tab-separated pieces of a line at the following tab stops.
 */
#include "platform/ui/tabstops.h"
#include <QFont>
#include <QFontMetrics>
#include <QtMath>

namespace ui {

int averageCharWidth(const QFont& font) {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = QFontMetrics(font).horizontalAdvance(alphabet);
    // Adding 26 before dividing by 52 rounds to nearest, e.g. 364 pixels give (364 + 26) / 52 = 7;
    // the floor of 1 keeps stop steps from becoming zero.
    return qMax(1, (width + 26) / 52);
}

// E.g. 32 units at width 7 give round(56.0) = 56 pixels.
int dialogUnitsToPixels(int units, int averageCharWidth) { return qRound(units * averageCharWidth / 4.0); }

namespace {

int nextStop(int x, const QList<int>& stopsPx, int averageCharWidth) {
    if (stopsPx.size() == 1) {
        const int interval = qMax(1, stopsPx.first());
        // The next multiple strictly past x: interval 40 and x 80 give 120, so a piece ending
        // right on a stop moves on to the next one.
        return (x / interval + 1) * interval;
    }
    for (int stop : stopsPx)
        if (stop > x) return stop;
    return x + averageCharWidth;
}

}  // namespace

QList<int> tabbedPieceOffsets(const QList<int>& pieceWidths, const QList<int>& stopsPx, int averageCharWidth) {
    QList<int> offsets;
    int x = 0;
    for (int i = 0; i < pieceWidths.size(); ++i) {
        // The first piece always starts at 0; each later one starts at the stop after the previous
        // piece's end.
        if (i > 0) x = nextStop(x, stopsPx, averageCharWidth);
        offsets << x;
        x += pieceWidths[i];
    }
    return offsets;
}

}  // namespace ui
