#include "platform/ui/tabbedlines.h"

#include "platform/ui/tabstops.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace ui::detail {

void TabbedLines::use(const QFont& font, const QList<int>& stopUnits) {
    if (!font_) {
        const QFontMetricsF exact(font);
        font_.emplace(FontMeasures{font, averageCharWidth(font), exact.ascent() + exact.descent(), {}, {}});
        lines_.clear();
        pieces_.clear();
    }
    if (font_->stopUnits == stopUnits && !font_->stopPixels.isEmpty()) return;
    font_->stopUnits = stopUnits;
    font_->stopPixels.clear();
    for (int units : stopUnits) font_->stopPixels << dialogUnitsToPixels(units, font_->averageCharWidth);
    lines_.clear();
}

namespace {

// Whether the advance of a piece's one laid-out line is what the font's
// metrics measure for it. Where it could differ, the metrics measure the
// text once more: the metrics stop at a string separator, and a line may
// end at a soft hyphen.
bool advanceIsTheMetrics(const QString& text, const QTextLayout& layout) {
    if (layout.lineCount() != 1) return false;
    return !text.contains(QChar(0x00AD)) && !text.contains(QChar(0x009C));
}

}  // namespace

TabbedLines::Piece TabbedLines::layOut(const QString& text, const QFont& font) {
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setCacheEnabled(true);  // drawn from its glyphs, never shaped again
    // The lines one below the other as a painter lays out text drawn at a
    // point, each as wide as it needs.
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout->endLayout();
    Piece piece;
    piece.inkWidth = layout->boundingRect().width();
    piece.width = advanceIsTheMetrics(text, *layout) ? qRound(layout->lineAt(0).horizontalAdvance())
                                                     : QFontMetrics(font).horizontalAdvance(text);
    if (!text.isEmpty()) piece.laidOut = std::move(layout);
    return piece;
}

// Lists repeat their texts (times, numbers); a day's worth of what is
// shown and measured is kept.
constexpr qsizetype remembered = 4096;

const TabbedLines::Piece& TabbedLines::measuredPiece(const QString& text) {
    if (const auto known = pieces_.constFind(text); known != pieces_.constEnd()) return *known;
    if (pieces_.size() >= 2 * remembered) pieces_.clear();
    return *pieces_.insert(text, layOut(text, font_->font));
}

TabbedLines::Line& TabbedLines::line(const QString& text) {
    if (const auto known = lines_.find(text); known != lines_.end()) return *known;
    if (lines_.size() >= remembered) lines_.clear();
    Line measured;
    measured.pieces = text.split(QLatin1Char('\t'));
    QList<int> widths;
    for (const QString& piece : measured.pieces) {
        measured.laidOut << measuredPiece(piece);  // shares the piece's glyphs
        widths << measured.laidOut.last().width;
    }
    // A line without a tab starts at the text's left edge.
    measured.offsets = measured.pieces.size() == 1
                           ? QList<int>{0}
                           : tabbedPieceOffsets(widths, font_->stopPixels, font_->averageCharWidth);
    measured.width = measured.offsets.last() + widths.last();
    return *lines_.insert(text, std::move(measured));
}

void TabbedLines::drawPiece(QPainter& painter, const QRect& cell, const Line& line, int piece) const {
    const Piece& text = line.laidOut.at(piece);
    if (!text.laidOut) return;  // an empty piece draws nothing
    // Where text drawn in the rectangle would stand: its line centred, and
    // cut at the rectangle only when it does not fit.
    const QPointF topLeft(cell.left(), cell.top() + (cell.height() - font_->textHeight) / 2);
    const QRectF bounds(topLeft, QSizeF(text.inkWidth, font_->textHeight));
    const bool cut = !QRectF(cell).contains(bounds);
    if (cut) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
    }
    text.laidOut->draw(&painter, topLeft);
    if (cut) painter.restore();
}

}  // namespace ui::detail
