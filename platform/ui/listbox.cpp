#include "platform/ui/listbox.h"
#include "platform/ui/kitinternal.h"
#include "platform/ui/screen.h"
#include "platform/ui/tabstops.h"
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {

// The whole list text default when a window sets no tab stops: a stop
// every eight average characters, as tabbed text output does.
constexpr int defaultTabInterval = 32;
constexpr int textMargin = 2;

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
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QStringList pieces = line.split(QLatin1Char('\t'));
        const QList<int> offsets = box_->pieceOffsets(line);
        const QRect r = option.rect;
        for (int i = 0; i < pieces.size(); ++i) {
            const QRect cell(r.left() + textMargin + offsets[i], r.top(), r.width(), r.height());
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString line = index.data(Qt::DisplayRole).toString();
        const QFontMetrics metrics(option.font);
        const QList<int> offsets = box_->pieceOffsets(line);
        const int lastWidth = metrics.horizontalAdvance(line.section(QLatin1Char('\t'), -1));
        return QSize(2 * textMargin + offsets.last() + lastWidth, metrics.height() + 2);
    }

  private:
    ListBox* box_;
};

}  // namespace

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
    scheduleDelayedItemsLayout();
    viewport()->update();
}

QList<int> ListBox::tabStopPixels() const {
    const int average = averageCharWidth(font());
    QList<int> pixels;
    for (int units : tabStops_) pixels << dialogUnitsToPixels(units, average);
    return pixels;
}

QList<int> ListBox::pieceOffsets(const QString& line) const {
    const QFontMetrics metrics(font());
    QList<int> widths;
    for (const QString& piece : line.split(QLatin1Char('\t'))) widths << metrics.horizontalAdvance(piece);
    return tabbedPieceOffsets(widths, tabStopPixels(), averageCharWidth(font()));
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
