#include "platform/ui/tabbedlines.h"

#include "platform/ui/tabstops.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ui::detail {

void TabbedLines::use(const QFont& font, const QList<int>& stopUnits) {
    if (!font_) {
        const QFontMetricsF exact(font);
        font_.emplace(
            FontMeasures{QFontMetrics(font), averageCharWidth(font), exact.ascent() + exact.descent(), {}, {}});
        lines_.clear();
        pieces_.clear();
    }
    if (font_->stopUnits == stopUnits && !font_->stopPixels.isEmpty()) return;
    font_->stopUnits = stopUnits;
    font_->stopPixels.clear();
    for (int units : stopUnits) font_->stopPixels << dialogUnitsToPixels(units, font_->averageCharWidth);
    lines_.clear();
}

// Lists repeat their texts (times, numbers); a day's worth of what is
// shown and measured is kept.
constexpr qsizetype remembered = 4096;

TabbedLines::Piece& TabbedLines::measuredPiece(const QString& text) {
    if (const auto known = pieces_.find(text); known != pieces_.end()) return *known;
    if (pieces_.size() >= 2 * remembered) pieces_.clear();
    return *pieces_.insert(text, Piece{font_->metrics.horizontalAdvance(text), std::nullopt});
}

TabbedLines::Line& TabbedLines::line(const QString& text) {
    if (const auto known = lines_.find(text); known != lines_.end()) return *known;
    if (lines_.size() >= remembered) lines_.clear();
    Line measured;
    measured.pieces = text.split(QLatin1Char('\t'));
    QList<int> widths;
    for (const QString& piece : measured.pieces) widths << measuredPiece(piece).width;
    // A line without a tab starts at the text's left edge.
    measured.offsets = measured.pieces.size() == 1
                           ? QList<int>{0}
                           : tabbedPieceOffsets(widths, font_->stopPixels, font_->averageCharWidth);
    measured.width = measured.offsets.last() + widths.last();
    return *lines_.insert(text, std::move(measured));
}

void TabbedLines::drawPiece(QPainter& painter, const QRect& cell, Line& line, int piece) {
    if (line.laidOut.isEmpty()) {
        for (const QString& text : line.pieces) {
            std::optional<QStaticText>& laidOut = measuredPiece(text).laidOut;
            if (!laidOut) {
                laidOut.emplace(text);
                laidOut->setTextFormat(Qt::PlainText);
                laidOut->setPerformanceHint(QStaticText::AggressiveCaching);
            }
            line.laidOut << *laidOut;  // shares what the piece's first drawing lays out
        }
    }
    const QStaticText& text = line.laidOut.at(piece);
    // Where text drawn in the rectangle would stand: its line centred, and
    // cut at the rectangle only when it does not fit.
    const QPointF topLeft(cell.left(), cell.top() + (cell.height() - font_->textHeight) / 2);
    const QRectF bounds(topLeft, QSizeF(text.size().width(), font_->textHeight));
    const bool cut = !QRectF(cell).contains(bounds);
    if (cut) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
    }
    painter.drawStaticText(topLeft, text);
    if (cut) painter.restore();
}

}  // namespace ui::detail
