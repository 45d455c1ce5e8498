#include "platform/ui/listbox.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"
#include "platform/ui/tabstops.h"

namespace ui {

namespace {

// The whole list text default when a window sets no tab stops: a stop
// every eight average characters, as tabbed text output does.
constexpr int defaultTabInterval = 32;
constexpr int textMargin = 2;
constexpr int cellTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

}  // namespace

namespace {

// Whether the style's item background would leave a line untouched: the
// Fusion and Windows styles draw an item's background only for a
// selection, a background brush, a check box, an icon or the focus.
bool drawsNothing(const QStyle& style, const QStyleOptionViewItem& item) {
    const QStyle::State drawn = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    const QString name = style.name();
    return !(item.state & drawn) && item.backgroundBrush.style() == Qt::NoBrush &&
           !(item.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
           (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0);
}

}  // namespace

// Draws each tab-separated piece of a line at its tab stop.
class TabbedDelegate : public QStyledItemDelegate {
  public:
    explicit TabbedDelegate(ListBox* box) : QStyledItemDelegate(box), box_(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString line = item.text;
        item.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style && !drawsNothing(*style, item)) style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QStringList pieces = line.split(QLatin1Char('\t'));
        const QList<int> offsets = box_->pieceOffsets(line);
        const QRect r = option.rect;
        const bool listFont = option.font == box_->font();
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect cell(r.left() + textMargin + offsets[i], r.top(), r.width(), r.height());
            if (listFont)
                box_->drawPiece(*painter, cell, pieces[i]);
            else
                painter->drawText(cell, cellTextFlags, pieces[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data(Qt::DisplayRole).toString();
        return QSize(2 * textMargin + box_->lineWidth(line), option.fontMetrics.height() + 2);
    }

  private:
    ListBox* box_;
};

int ListItems::count() const { return box_.count(); }

QString ListItems::text(int index) const {
    const QListWidgetItem* item = box_.item(index);
    return item ? item->text() : QString();
}

void ListItems::setText(int index, const QString& text) {
    if (QListWidgetItem* item = box_.item(index)) item->setText(text);
}

int ListItems::add(const QString& text) {
    box_.addItem(text);
    return box_.count() - 1;
}

void ListItems::addAll(const QStringList& texts) { box_.addItems(texts); }

void ListItems::insert(int index, const QString& text) { box_.insertItem(qBound(0, index, box_.count()), text); }

void ListItems::remove(int index) {
    if (index < 0 || index >= box_.count()) return;
    const bool wasSelected = box_.ItemIndex() == index;
    const int selectedBefore = box_.ItemIndex();
    delete box_.takeItem(index);
    if (box_.selectionMode() == QAbstractItemView::MultiSelection) return;
    // Qt moves the selection to a neighbour; a list box selects nothing then.
    if (wasSelected)
        box_.setItemIndex(-1);
    else
        box_.setItemIndex(selectedBefore > index ? selectedBefore - 1 : selectedBefore);
}

void ListItems::clear() { box_.clear(); }

int ListItems::indexOf(const QString& text) const {
    for (int i = 0; i < box_.count(); ++i)
        if (box_.item(i)->text() == text) return i;
    return -1;
}

QStringList ListItems::all() const {
    QStringList result;
    for (int i = 0; i < box_.count(); ++i) result << box_.item(i)->text();
    return result;
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent), tabStops_{defaultTabInterval} {
    Screen::instance();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TabbedDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setFieldBackground(this, clWindow);
}

ListBox::~ListBox() = default;

int ListBox::ItemIndex() const {
    if (selectionMode() == QAbstractItemView::MultiSelection) return currentRow();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setItemIndex(int index) {
    const bool multi = selectionMode() == QAbstractItemView::MultiSelection;
    if (index < 0 || index >= count()) {
        if (!multi) clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    if (multi) {
        setCurrentRow(index, QItemSelectionModel::NoUpdate);
    } else {
        setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
    // Scrolling lays out every line first: a hidden list (the event log
    // growing all day) scrolls once, when it is shown.
    if (isVisible()) scrollToItem(item(index));
}

void ListBox::showEvent(QShowEvent* event) {
    QListWidget::showEvent(event);
    if (QListWidgetItem* current = currentItem()) scrollToItem(current);
}

void ListBox::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    const QListWidgetItem* line = item(index);
    return line && line->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    if (QListWidgetItem* line = item(index)) line->setSelected(on);
}

int ListBox::SelCount() const { return int(selectedItems().size()); }

void ListBox::setTabStops(const QList<int>& dialogUnits) {
    tabStops_ = dialogUnits.isEmpty() ? QList<int>{defaultTabInterval} : dialogUnits;
    measures_.reset();
    scheduleDelayedItemsLayout();
    viewport()->update();
}

const ListBox::Measures& ListBox::measures() const {
    if (!measures_) {
        const int average = averageCharWidth(font());
        QList<int> pixels;
        for (int units : tabStops_) pixels << dialogUnitsToPixels(units, average);
        const QFontMetricsF exact(font());
        measures_.emplace(Measures{QFontMetrics(font()), average, pixels, exact.ascent() + exact.descent(), {}, {}});
    }
    return *measures_;
}

void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) measures_.reset();
    QListWidget::changeEvent(event);
}

QList<int> ListBox::tabStopPixels() const { return measures().tabStopPixels; }

int ListBox::lineWidth(const QString& line) const {
    // Lists repeat their texts (times, numbers); a day's worth is kept.
    constexpr qsizetype remembered = 4096;
    measures();
    QHash<QString, int>& widths = measures_->lineWidths;
    if (const auto known = widths.constFind(line); known != widths.cend()) return *known;
    if (widths.size() >= remembered) widths.clear();
    const int width =
        pieceOffsets(line).last() + measures_->metrics.horizontalAdvance(line.section(QLatin1Char('\t'), -1));
    widths.insert(line, width);
    return width;
}

void ListBox::drawPiece(QPainter& painter, const QRect& cell, const QString& piece) const {
    constexpr qsizetype remembered = 4096;
    measures();
    QHash<QString, QStaticText>& laidOut = measures_->laidOut;
    auto text = laidOut.find(piece);
    if (text == laidOut.end()) {
        if (laidOut.size() >= remembered) laidOut.clear();
        QStaticText prepared(piece);
        prepared.setTextFormat(Qt::PlainText);
        prepared.setPerformanceHint(QStaticText::AggressiveCaching);
        text = laidOut.insert(piece, prepared);
    }
    // Where text drawn in the rectangle would stand: its line centred, and
    // cut at the rectangle only when it does not fit.
    const QPointF topLeft(cell.left(), cell.top() + (cell.height() - measures_->textHeight) / 2);
    const QRectF bounds(topLeft, QSizeF(text->size().width(), measures_->textHeight));
    const bool cut = !QRectF(cell).contains(bounds);
    if (cut) {
        painter.save();
        painter.setClipRect(cell, Qt::IntersectClip);
    }
    painter.drawStaticText(topLeft, *text);
    if (cut) painter.restore();
}

QList<int> ListBox::pieceOffsets(const QString& line) const {
    // A line without a tab starts at the text's left edge.
    if (!line.contains(QLatin1Char('\t'))) return {0};
    const Measures& m = measures();
    QList<int> widths;
    for (const QString& piece : line.split(QLatin1Char('\t'))) widths << m.metrics.horizontalAdvance(piece);
    return tabbedPieceOffsets(widths, m.tabStopPixels, m.averageCharWidth);
}

void ListBox::setColor(TColor color) {
    color_ = color;
    setFieldBackground(this, color);
}

void ListBox::setFontColor(TColor color) {
    fontColor_ = color;
    setTextColor(this, color);
}

void ListBox::fireClick() { detail::fire(OnClick); }

void ListBox::mousePressEvent(QMouseEvent* event) {
    // A right-click opens the popup for the line that is highlighted and
    // shown; it never moves the highlight.
    if (event->button() != Qt::LeftButton) {
        pressedRow_ = -1;
        event->accept();
        return;
    }
    pressedRow_ = indexAt(event->position().toPoint()).row();
    // Below the last line the selection stays as it is.
    if (pressedRow_ < 0) return;
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    const bool click = event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_;
    pressedRow_ = -1;
    if (click) fireClick();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    pressedRow_ = -1;
    if (event->button() != Qt::LeftButton || indexAt(event->position().toPoint()).row() < 0) return;
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) detail::fire(OnDblClick);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    QListWidget::mouseMoveEvent(event);
    detail::fire(OnMouseMove, event->position().toPoint());
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = ItemIndex();
    QListWidget::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0) fireClick();
}

}  // namespace ui
