#pragma once
// How the lines of a list box lie at its tab stops in its font: where each
// tab-separated piece starts, how wide the line is, and each piece laid out
// for drawing. A line is measured once and drawn from what was kept, so a
// line drawn or added costs the same however long the list is; what was
// kept is forgotten only when the font or the tab stops really change
// (a window that sets other stops and then its own again keeps it). Pieces
// are measured and laid out once too: a list filled anew after a run is
// stored holds mostly new lines of known pieces (names, clubs, times). A
// new piece is shaped once, and its width and its glyphs both come from
// that one layout.

#include <QFont>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;
class QRect;

namespace ui::detail {

class TabbedLines {
  public:
    // A piece as the list's font lays it out.
    struct Piece {
        int width = 0;       // its advance, as the font's metrics measure it
        qreal inkWidth = 0;  // what text drawn in a rectangle takes to fit in it
        // Its glyphs, shaped once; none for an empty piece.
        std::shared_ptr<const QTextLayout> laidOut;
    };
    struct Line {
        QStringList pieces;
        QList<int> offsets;    // where each piece starts, from the line's text origin
        int width = 0;         // from the origin to the end of the last piece
        QList<Piece> laidOut;  // the pieces ready to draw
    };

    // The font changed: everything is measured anew.
    void forgetFont() { font_.reset(); }
    // Brings what is kept in line with the font and the stops (dialog
    // units); nothing changes while they are the ones measured for.
    void use(const QFont& font, const QList<int>& stopUnits);

    const QList<int>& tabStopPixels() const { return font_->stopPixels; }
    // A line measured (the first time) or as it was measured.
    Line& line(const QString& text);
    // Draws a piece of a line in its cell as text drawn in a rectangle,
    // left and vertically centred, is drawn.
    void drawPiece(QPainter& painter, const QRect& cell, const Line& line, int piece) const;
    // Lays a piece out in the font as text drawn at a point is laid out
    // (kept nowhere).
    static Piece layOut(const QString& text, const QFont& font);

  private:
    struct FontMeasures {
        QFont font;
        int averageCharWidth = 0;
        qreal textHeight = 0;  // of one line of text
        QList<int> stopUnits;  // the stops the pixels and the lines were measured for
        QList<int> stopPixels;
    };
    const Piece& measuredPiece(const QString& text);

    std::optional<FontMeasures> font_;
    QHash<QString, Line> lines_;
    QHash<QString, Piece> pieces_;
};

}  // namespace ui::detail
