/*
 * Paints each list-box line piece by piece at its tab stops, using the layouts the ListBox keeps,
 * and sizes each line by the box's measured line width. paint lets the style draw only the item's
 * background and state, then draws the pieces itself.
 */
#include "platform/ui/tabbeddelegate.h"

#include "platform/ui/listbox.h"

#include <QPainter>

namespace ui {

namespace {

constexpr int textMargin = 2;
constexpr int cellTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Whether the style's item background would leave a line untouched: the
// Fusion and Windows styles draw an item's background only for a
// selection, a background brush, a check box, an icon or the focus.
bool drawsNothing(const QStyle& style, const QStyleOptionViewItem& item) {
    // Selection, focus and hover each make the style paint something, so any one of them means the
    // background must be drawn.
    const QStyle::State drawn = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    const QString name = style.name();
    return !(item.state & drawn) && item.backgroundBrush.style() == Qt::NoBrush &&
           !(item.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
           (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0);
}

}  // namespace

TabbedDelegate::TabbedDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

void TabbedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // The text is cleared so drawControl paints the background, selection and focus but no text;
    // the pieces are drawn below instead.
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : nullptr;
    // Without a widget there is no style, and only the pieces are drawn.
    if (style && !drawsNothing(*style, item)) style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    detail::TabbedLines& layouts = box_->layouts();
    detail::TabbedLines::Line& line = layouts.line(text);
    const QRect r = option.rect;
    // The kept layouts were shaped in the box's font; an item in any other font is drawn with
    // plain drawText at the same offsets.
    const bool listFont = option.font == box_->font();
    for (int i = 0; i < line.pieces.size(); ++i) {
        // Each cell starts at the piece's offset and runs the item's full width past it, so it is
        // cut only at the item's right edge; e.g. offset 80 with the margin of 2 starts at
        // r.left() + 82.
        const QRect cell(r.left() + textMargin + line.offsets[i], r.top(), r.width(), r.height());
        if (listFont)
            layouts.drawPiece(*painter, cell, line, i);
        else
            painter->drawText(cell, cellTextFlags, line.pieces[i]);
    }
    painter->restore();
}

QSize TabbedDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString line = index.data(Qt::DisplayRole).toString();
    // Width is the line's measured width plus the margin on both sides, height the font's height
    // plus 2; e.g. a 150-pixel line gives 154.
    return QSize(2 * textMargin + box_->lineWidth(line), option.fontMetrics.height() + 2);
}

}  // namespace ui
