/*
 * Implements a list box over a ListLines model in which every line has one size, that of the last
 * line. A line's rectangle, the line at a point, the scroll ranges and the rows painted are
 * therefore worked out from the row number, not from the view's own item layout. ListItems reads
 * and changes the lines through the box's model and corrects the single selection after a removal.
 * Inserted and removed rows reach linesMoved, which scrolls what is already drawn and repaints
 * only what comes into view, while changed data repaints only the changed rows. Tab stops set by
 * the program take effect once the current handler returns, and the measured row size is cached in
 * rowSize_ and reset whenever the font, the stops or the lines can change it.
 */
#include "platform/ui/listbox.h"
#include <QAccessible>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include "platform/ui/kitinternal.h"
#include "platform/ui/listlines.h"
#include "platform/ui/listscrollbar.h"
#include "platform/ui/screen.h"
#include "platform/ui/tabbeddelegate.h"

namespace ui {

namespace {

// The whole list text default when a window sets no tab stops: a stop
// every eight average characters, as tabbed text output does.
constexpr int defaultTabInterval = 32;

}  // namespace

int ListItems::count() const { return box_.count(); }

QString ListItems::text(int index) const {
    // Any out-of-range index, negative ones included, gives an empty string instead of reaching
    // into the list.
    const QStringList& lines = box_.lines_->lines();
    return index >= 0 && index < lines.size() ? lines.at(index) : QString();
}

void ListItems::setText(int index, const QString& text) { box_.lines_->setText(index, text); }

// The line goes in at the end, so its index is the new count minus one, which is 0 for a list that
// was empty.
int ListItems::add(const QString& text) {
    box_.lines_->insert(box_.count(), {text});
    return box_.count() - 1;
}

void ListItems::addAll(const QStringList& texts) { box_.lines_->insert(box_.count(), texts); }

void ListItems::insert(int index, const QString& text) { box_.lines_->insert(index, {text}); }

void ListItems::remove(int index) {
    if (index < 0 || index >= box_.count()) return;
    const bool wasSelected = box_.ItemIndex() == index;
    const int selectedBefore = box_.ItemIndex();
    box_.lines_->remove(index);
    // In multi-selection the selection and caret are left as the view has them after the removal.
    if (box_.selectionMode() == QAbstractItemView::MultiSelection) return;
    // The view moves the selection to a neighbour; a list box selects nothing then.
    if (wasSelected)
        box_.setItemIndex(-1);
    else
        box_.setItemIndex(selectedBefore > index ? selectedBefore - 1 : selectedBefore);
}

void ListItems::clear() {
    // The selection is cleared first, so nothing stays selected once the lines are gone.
    box_.selectionModel()->clear();
    box_.lines_->clear();
}

void ListItems::assign(const QStringList& texts) {
    // The second argument is true only when the list has neither a current line nor any selection.
    box_.lines_->assign(texts, !box_.currentIndex().isValid() && !box_.selectionModel()->hasSelection());
}

int ListItems::indexOf(const QString& text) const { return int(box_.lines_->lines().indexOf(text)); }

QStringList ListItems::all() const { return box_.lines_->lines(); }

ListBox::ListBox(QWidget* parent)
    : QListView(parent), lines_(new detail::ListLines(this)), tabStops_{defaultTabInterval} {
    Screen::instance();
    // With the drawn stops equal to the set ones from the start, a later setTabStops with the
    // default value redraws nothing.
    drawnTabStops_ = tabStops_;
    setModel(lines_);
    connect(lines_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { linesMoved(first, first - last - 1); });
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TabbedDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    // Mouse moves over the lines arrive at the viewport, so it tracks as well, and OnMouseMove
    // fires without a pressed button.
    viewport()->setMouseTracking(true);
    setFieldBackground(this, clWindow);
    setVerticalScrollBar(new detail::ListScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new detail::ListScrollBar(Qt::Horizontal, this));
}

ListBox::~ListBox() = default;

int ListBox::count() const { return lines_->rowCount(); }

void ListBox::clear() { Items().clear(); }

int ListBox::ItemIndex() const {
    // In multi-selection the caret line is reported whether or not it is selected; otherwise it is
    // the first selected row, or -1 when there is none.
    if (selectionMode() == QAbstractItemView::MultiSelection) return currentIndex().row();
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setItemIndex(int index) {
    const bool multi = selectionMode() == QAbstractItemView::MultiSelection;
    // An out-of-range index, -1 included, clears the caret, and in single selection it also clears
    // the selection.
    if (index < 0 || index >= count()) {
        if (!multi) clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    // In multi-selection only the caret moves (NoUpdate) and the picked lines stay; in single
    // selection ClearAndSelect leaves this line as the only one selected.
    const QModelIndex line = lines_->index(index);
    // A time arriving while others wait chooses the oldest again: a line
    // chosen already alone changes nothing and is not chosen anew.
    if (line != currentIndex() || (!multi && !chosenAlone(line)))
        selectionModel()->setCurrentIndex(line,
                                          multi ? QItemSelectionModel::NoUpdate : QItemSelectionModel::ClearAndSelect);
    // A hidden list (the event log growing all day) scrolls once, when it is shown.
    if (isVisible()) scrollTo(line);
}

bool ListBox::chosenAlone(const QModelIndex& line) const {
    const QItemSelection chosen = selectionModel()->selection();
    // The selection must be a single range that starts and ends at this line, so a range that also
    // covers a neighbour does not count.
    return chosen.size() == 1 && chosen.first().topLeft() == line && chosen.first().bottomRight() == line;
}

// visualRect rejects rows past the end, so those give an empty rectangle.
QRect ListBox::lineRect(int index) const { return visualRect(lines_->index(index)); }

void ListBox::showEvent(QShowEvent* event) {
    QListView::showEvent(event);
    // This pairs with setItemIndex, which does not scroll a hidden list: the current line is
    // brought into view when the list appears.
    if (currentIndex().isValid()) scrollTo(currentIndex());
}

void ListBox::setMultiSelect(bool on) {
    setSelectionMode(on ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < count() && selectionModel()->isSelected(lines_->index(index));
}

void ListBox::setSelected(int index, bool on) {
    if (index < 0 || index >= count()) return;
    // Only the selection changes, not the caret, so ItemIndex in multi-selection stays where it
    // was.
    selectionModel()->select(lines_->index(index), on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

// With a single column, each selected index is one line.
int ListBox::SelCount() const { return int(selectionModel()->selectedIndexes().size()); }

// Lists set their stops before every refill, often another value first:
// what is drawn changes only once the handler is done and only when the
// stops differ from those drawn with.
void ListBox::setTabStops(const QList<int>& dialogUnits) {
    // An empty list of stops falls back to the default interval, so there is always at least one
    // stop.
    tabStops_ = dialogUnits.isEmpty() ? QList<int>{defaultTabInterval} : dialogUnits;
    // std::exchange sets the flag and returns its old value. A second call before the queued apply
    // runs only stores the new stops, and one apply then handles the last of them.
    if (std::exchange(tabStopsPending_, true)) return;
    // Queued so that it runs after the current handler has returned and sees only the final stops.
    QMetaObject::invokeMethod(
        this, [this] { applyTabStops(); }, Qt::QueuedConnection);
}

void ListBox::applyTabStops() {
    // The flag is cleared first, so any setTabStops after this point queues a fresh apply.
    tabStopsPending_ = false;
    // Example: stops set to {16} and then back to {32} before this runs leave nothing to redraw.
    if (tabStops_ == drawnTabStops_) return;
    drawnTabStops_ = tabStops_;
    // Dropping the cached size makes updateGeometries measure the row again with the new stops.
    rowSize_.reset();
    updateGeometries();
    viewport()->update();
}

detail::TabbedLines& ListBox::layouts() const {
    // The current font and stops are passed on every access, so callers get layouts that match
    // both. tabStops_ may be ahead of drawnTabStops_ while an apply is pending.
    layouts_.use(font(), tabStops_);
    return layouts_;
}

void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        // The layouts and the row size are dropped before the base class handles the change, so
        // any relayout it triggers measures with the new font.
        layouts_.forgetFont();
        rowSize_.reset();
    }
    QListView::changeEvent(event);
}

QList<int> ListBox::tabStopPixels() const { return layouts().tabStopPixels(); }

int ListBox::lineWidth(const QString& line) const { return layouts().line(line).width; }

QList<int> ListBox::pieceOffsets(const QString& line) const { return layouts().line(line).offsets; }

void ListBox::setColor(TColor color) {
    color_ = color;
    setFieldBackground(this, color);
}

void ListBox::setFontColor(TColor color) {
    fontColor_ = color;
    setTextColor(this, color);
}

// ---- where the lines lie

QSize ListBox::rowSize() const {
    // The size is computed once and cached. An empty list caches an empty size, so rowHeight is 0
    // and the geometry functions treat the list as having no rows.
    if (!rowSize_) {
        rowSize_ = QSize();
        if (const int n = count(); n > 0) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            const QModelIndex last = lines_->index(n - 1);
            if (const QAbstractItemDelegate* delegate = itemDelegateForIndex(last))
                rowSize_ = delegate->sizeHint(option, last);
        }
    }
    return *rowSize_;
}

// A line is as wide as the list, or as the last line where that is wider.
QRect ListBox::contentRect(int row) const {
    const QSize size = rowSize();
    // Example: with 18 px rows, a 300 px last line and a 250 px viewport, row 4 lies at y = 72 and
    // is 300 px wide.
    return QRect(0, row * size.height(), std::max(size.width(), viewport()->width()), size.height());
}

int ListBox::rowAtContentY(int y) const {
    const int height = rowHeight();
    if (height <= 0 || y < 0) return -1;
    // Example: with 18 px rows, y = 40 is row 2; in a list of two lines that is past the end, and
    // the result is -1.
    const int row = y / height;
    return row < count() ? row : -1;
}

QRect ListBox::visualRect(const QModelIndex& index) const {
    // Indexes from another model, from other columns or past the last row give an empty rectangle;
    // valid ones are shifted by the scroll offsets into viewport coordinates.
    if (!index.isValid() || index.model() != lines_ || index.column() != 0 || index.row() >= count()) return {};
    return contentRect(index.row()).translated(-horizontalOffset(), -verticalOffset());
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
    const int row = rowAtContentY(point.y() + verticalOffset());
    // The row comes from the height alone, and the containment test then also rejects points to
    // the left or right of the line.
    if (row < 0 || !lineRect(row).contains(point)) return {};
    return lines_->index(row);
}

int ListBox::horizontalOffset() const {
    const QScrollBar* bar = horizontalScrollBar();
    // In a right-to-left layout the bar's value counts from the other end, so the offset is its
    // distance from the maximum.
    return isRightToLeft() ? bar->maximum() - bar->value() : bar->value();
}

int ListBox::verticalOffset() const {
    const int value = verticalScrollBar()->value();
    // In per-item mode the bar counts lines: a value of 10 with 18 px rows is an offset of 180 px.
    return verticalScrollMode() == ScrollPerItem ? value * rowHeight() : value;
}

void ListBox::scrollContentsBy(int dx, int dy) {
    // The base scrolls the viewport by pixels, so a change counted in lines is converted: dy = -2
    // with 18 px rows scrolls by -36 px. QListView's own version is skipped.
    QAbstractItemView::scrollContentsBy(dx, verticalScrollMode() == ScrollPerItem ? dy * rowHeight() : dy);
}

void ListBox::updateGeometries() {
    setScrollRanges();
    // A scroll bar that comes or goes changes the room for the lines at
    // once: where a line is drawn is right also before the next event.
    const auto misplaced = [this](const QScrollBar* bar, Qt::ScrollBarPolicy policy) {
        // Under the as-needed policy, a bar is misplaced when it has a range but is hidden, or is
        // shown without one.
        return policy == Qt::ScrollBarAsNeeded && (bar->maximum() > bar->minimum()) != bar->isVisibleTo(this);
    };
    if (misplaced(verticalScrollBar(), verticalScrollBarPolicy()) ||
        misplaced(horizontalScrollBar(), horizontalScrollBarPolicy())) {
        QEvent request(QEvent::LayoutRequest);
        // A LayoutRequest sent synchronously makes the scroll area show or hide its bars and
        // resize the viewport now.
        QCoreApplication::sendEvent(this, &request);
    }
}

void ListBox::setScrollRanges() {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const int n = count();
    const QSize row = rowSize();
    // A widget with no size, an empty list or an unmeasured row gets no scrolling at all.
    if (geometry().isEmpty() || n <= 0 || row.height() <= 0) {
        across->setRange(0, 0);
        down->setRange(0, 0);
        return;
    }
    // The contents are as wide as the last line and as tall as all the lines together: 1000 lines
    // of 18 px make 18000 px.
    const QSize contents(row.width(), n * row.height());
    const QSize room = maximumViewportSize();
    const QSize view = viewport()->size();
    // A scroll bar that is needed only because the other one takes its
    // room is left out.
    const bool bothAsNeeded =
        verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && horizontalScrollBarPolicy() == Qt::ScrollBarAsNeeded;
    const bool tooTall = contents.height() > room.height();
    const bool tooWide = contents.width() > room.width();
    across->setSingleStep(row.width());
    across->setPageStep(view.width());
    // Example with both bars as needed: room 300x200, contents 290x18000 and a 15 px vertical bar.
    // The list is too tall, and 290 > 300 - 15, so the horizontal bar gets a range; at 280 px wide
    // it would get none.
    if ((bothAsNeeded && !(tooTall ? contents.width() > room.width() - down->width() : tooWide)) ||
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        across->setRange(0, 0);
    else
        across->setRange(0, contents.width() - view.width());
    if (verticalScrollMode() == ScrollPerItem) {
        // A step a line; a page is the lines that fit wholly, or one more
        // than the lines of a list that fits.
        const int page = contents.height() <= view.height() ? n + 1 : n > 1 ? view.height() / row.height() : 0;
        down->setSingleStep(1);
        down->setPageStep(page);
        down->setRange(0, n - page);
        return;
    }
    down->setSingleStep(row.height());
    down->setPageStep(view.height());
    // This mirrors the horizontal test: the vertical bar is left out when the list is too tall
    // only because of the room the horizontal bar takes.
    if (bothAsNeeded && !(tooWide ? contents.height() > room.height() - across->height() : tooTall))
        down->setRange(0, 0);
    else
        down->setRange(0, contents.height() - view.height());
}

QSize ListBox::viewportSizeHint() const {
    const int n = count();
    if (n == 0) return QAbstractItemView::viewportSizeHint();
    // The hint is the last line's width by the height of all the lines, so the scroll area's size
    // hint has room for every line.
    return QSize(rowSize().width(), n * rowHeight());
}

void ListBox::doItemsLayout() {
    // Any relayout forgets the cached row size, so it is measured again from the current last
    // line.
    rowSize_.reset();
    QAbstractItemView::doItemsLayout();
}

// Emptied: the scroll bars go at once, not when the next layout is due.
void ListBox::reset() {
    QListView::reset();
    doItemsLayout();
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const QRect rect = visualRect(index);
    // An invalid or foreign index gives an invalid rectangle and scrolls nothing.
    if (!rect.isValid()) return;
    const QRect area = viewport()->rect();
    // EnsureVisible leaves the position alone when the whole line is already in view.
    if (hint == EnsureVisible && area.contains(rect)) return;
    QScrollBar* down = verticalScrollBar();
    if (verticalScrollMode() != ScrollPerItem) {
        // top is the line's place in the whole list, which is the value the bar takes in per-pixel
        // mode.
        const int top = rect.top() + verticalOffset();
        if (hint == PositionAtTop || (hint == EnsureVisible && rect.top() < area.top()))
            down->setValue(top);
        else if (hint == PositionAtBottom || (hint == EnsureVisible && rect.bottom() > area.bottom()))
            down->setValue(top + rect.height() - area.height());
        else if (hint == PositionAtCenter)
            down->setValue(top + (rect.height() - area.height()) / 2);
        return;
    }
    const int row = index.row();
    // The first line of a page whose last whole line is this one.
    const int fitting = rect.height() > 0 ? area.height() / rect.height() : 0;
    // Example: in a 200 px viewport with 18 px rows, 11 lines fit, so for row 50 the page that
    // ends on it starts at row 40.
    const int topOfPage = fitting > 0 ? std::max(0, row - fitting + 1) : row;
    // A line above the view goes to the top; one below it goes to the bottom of the page.
    // Centering takes the middle row, here (50 + 40) / 2 = 45.
    if (rect.top() < area.top() || hint == PositionAtTop)
        down->setValue(row);
    else if (rect.bottom() > area.bottom() || hint == PositionAtBottom)
        down->setValue(topOfPage);
    else if (hint == PositionAtCenter)
        down->setValue((row + topOfPage) / 2);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int n = count();
    const QModelIndex current = currentIndex();
    if (n == 0) return {};
    // With no caret, any move lands on the first line.
    if (!current.isValid()) return lines_->index(0);
    const int row = current.row();
    const int height = rowHeight();
    const int page = viewport()->height();
    // A page key moves by the lines that fit wholly but one (a line at a
    // time where not even one fits): the line reached is the last of the
    // next page, or the first of the page before.
    const int pageStep = height >= page ? 1 : std::max(0, page / std::max(1, height) - 1);
    // Targets are clamped to the first and last line, so Page Up at row 3 lands on row 0.
    const auto line = [&](int target) { return lines_->index(std::clamp(target, 0, n - 1)); };
    switch (action) {
        case MoveUp:
        case MovePrevious: return line(row - 1);
        case MoveDown:
        case MoveNext: return line(row + 1);
        case MoveHome: return line(0);
        case MoveEnd: return line(n - 1);
        case MovePageUp: return line(row - pageStep);
        case MovePageDown: return line(row + pageStep);
        // Left and right leave the caret where it is in a one-column list.
        case MoveLeft:
        case MoveRight: break;
    }
    return current;
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect area = rect.normalized();
    int first = -1;
    int last = -1;
    // A drag of more than one pixel takes every row between the rectangle's top and bottom edges;
    // a click-sized rectangle takes the rows at its two corners.
    if (state() == DragSelectingState && (area.width() > 1 || area.height() > 1)) {
        // Every line the dragged rectangle touches.
        const int height = rowHeight();
        // A drag that lies wholly to the left of the lines returns without touching the selection
        // at all.
        if (height <= 0 || area.right() + horizontalOffset() < 0) return;
        first = std::max(0, (area.top() + verticalOffset()) / height);
        last = std::min(count() - 1, (area.bottom() + verticalOffset()) / height);
    } else {
        // The lines from the one at one corner to the one at the other.
        first = indexAt(area.topLeft()).row();
        last = indexAt(area.bottomRight()).row();
    }
    QItemSelection selection;
    // When a corner falls off the lines the range stays empty, but select still runs with the
    // command, so its clearing flags take effect.
    if (first >= 0 && last >= first) selection.select(lines_->index(first), lines_->index(last));
    selectionModel()->select(selection, command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const {
    const int height = rowHeight();
    if (height <= 0) return {};
    const int top = verticalOffset() / height;
    // Only the visible rows count: an offset of 180, a 200 px viewport and 18 px rows give rows 10
    // to 21.
    const int bottom = (verticalOffset() + viewport()->height()) / height;
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        // Ranges that lie outside column 0 are skipped.
        if (!range.isValid() || range.left() > 0 || range.right() < 0) continue;
        const int first = std::max(range.top(), top);
        const int last = std::min({range.bottom(), bottom, count() - 1});
        // Each range adds one rectangle, from its first visible line to its last.
        if (first <= last) region += lineRect(first).united(lineRect(last));
    }
    return region;
}

void ListBox::paintEvent(QPaintEvent* event) {
    const QAbstractItemDelegate* delegate = itemDelegate();
    const int height = rowHeight();
    if (!delegate || height <= 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = std::max(0, (area.top() + verticalOffset()) / height);
    // Only the rows that meet the dirty rectangle are painted: an area from 0 to 35 with an offset
    // of 180 and 18 px rows paints rows 10 and 11.
    const int last = std::min(count() - 1, (area.bottom() + verticalOffset()) / height);
    if (area.bottom() + verticalOffset() < 0) return;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const int contentsWidth =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? viewport()->width() : rowSize().width();
    // With the horizontal bar always off, lines are drawn no wider than the viewport even when the
    // last line is wider.
    const int widest = std::max(viewport()->width(), contentsWidth);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = lines_->index(row);
        option.rect = visualRect(index);
        option.rect.setWidth(std::min(widest, option.rect.width()));
        option.state = state;
        if (selectionModel()->isSelected(index)) option.state |= QStyle::State_Selected;
        // QPalette::Normal is the active group, so enabled lines in an inactive window are drawn
        // in active colours.
        if (enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
        if (focus && current.row() == row) option.state |= QStyle::State_HasFocus;
        // Hover comes from hover_, which viewportEvent keeps up to date.
        option.state.setFlag(QStyle::State_MouseOver, hover_.isValid() && hover_.row() == row);
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool ListBox::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        // hover_ is set before the base class handles the event, so any repaint it schedules
        // already sees the new line.
        case QEvent::HoverMove: hover_ = indexAt(static_cast<QHoverEvent*>(event)->position().toPoint()); break;
        case QEvent::HoverLeave: hover_ = QPersistentModelIndex(); break;
        default: break;
    }
    return QListView::viewportEvent(event);
}

// ---- what changes of the lines draw again

void ListBox::updateRows(int first, int last) {
    if (first > last) return;
    const QRect top = lineRect(first);
    // A last row past the end stretches the area to the bottom of the viewport, which covers the
    // room freed by removed lines.
    const QRect bottom = last >= count() ? QRect(top.left(), viewport()->height(), top.width(), 0) : lineRect(last);
    // Only the part inside the viewport is updated; rows that are scrolled out of view cause no
    // repaint.
    const QRect rows = top.united(bottom).intersected(viewport()->rect());
    if (!rows.isEmpty()) viewport()->update(rows);
}

int ListBox::followLineSizes() {
    const QSize before = rowSize();
    rowSize_.reset();
    const QSize after = rowSize();
    updateGeometries();
    const int width = viewport()->width();
    if (before.height() != after.height() || std::max(before.width(), width) != std::max(after.width(), width)) {
        viewport()->update();
        return 0;
    }
    // An empty list has an empty size, so it also returns 0.
    return std::max(0, after.height());
}

void ListBox::linesMoved(int row, int by) {
    // Into an empty list (a time arrives while none waits) no line moves:
    // only the new lines are drawn, on the background that was shown.
    if (by > 0 && count() == by) {
        rowSize_.reset();
        updateGeometries();
        updateRows(0, count() - 1);
        return;
    }
    // A change in line size has already scheduled a repaint of everything, so nothing is scrolled
    // then.
    const int height = followLineSizes();
    if (height <= 0) return;
    // Example: lines inserted before row 12, with 18 px lines and an offset of 180, start shifting
    // at y = 36.
    const int top = std::max(0, row * height - verticalOffset());
    // The pixels below top move by the height inserted or removed, and Qt repaints only the strip
    // the move uncovers: inserting 3 lines moves them down 54 px.
    if (top < viewport()->height())
        viewport()->scroll(0, by * height, QRect(0, top, viewport()->width(), viewport()->height() - top));
}

void ListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>&) {
    if (!topLeft.isValid() || !bottomRight.isValid()) return;
    // Only the lines that changed are drawn again; a changed last line can
    // change the size of every line, and then the whole list is.
    if (bottomRight.row() < count() - 1 || followLineSizes() > 0) updateRows(topLeft.row(), bottomRight.row());
#if QT_CONFIG(accessibility)
    // Assistive tools hear of the changed range only while accessibility is active.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent changed(this, QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(topLeft.row());
        changed.setFirstColumn(topLeft.column());
        changed.setLastRow(bottomRight.row());
        changed.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&changed);
    }
#endif
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    QAbstractItemView::rowsInserted(parent, start, end);
    // The base's bookkeeping runs first; then the lines from start on shift by the count inserted,
    // so rows 4 to 6 give by = 3.
    linesMoved(start, end - start + 1);
}

void ListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // Removal is handled afterwards by the rowsRemoved connection in the constructor, once count()
    // already leaves out the removed rows.
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        const auto tell = [this](const QItemSelection& lines, QAccessible::Event what) {
            // Only the first line of each change is reported.
            const QModelIndex line = lines.indexes().value(0);
            if (!line.isValid()) return;
            QAccessibleEvent event(this, what);
            event.setChild(line.row());
            QAccessible::updateAccessibility(&event);
        };
        tell(selected, QAccessible::SelectionAdd);
        tell(deselected, QAccessible::SelectionRemove);
    }
#endif
    QAbstractItemView::selectionChanged(selected, deselected);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
#if QT_CONFIG(accessibility)
    // The new caret line is reported to assistive tools as focused before the base class handles
    // the change.
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
#endif
    QAbstractItemView::currentChanged(current, previous);
}

// ---- the operator's clicks and keys

void ListBox::fireClick() { detail::fire(OnClick); }

void ListBox::mousePressEvent(QMouseEvent* event) {
    // A right-click opens the popup for the line that is highlighted and
    // shown; it never moves the highlight.
    if (event->button() != Qt::LeftButton) {
        pressedRow_ = -1;
        // The event is accepted and the base class is not called, so it goes no further and
        // neither the caret nor the selection moves.
        event->accept();
        return;
    }
    // The pressed row is kept for mouseReleaseEvent, which fires OnClick only for a release over
    // the same row.
    pressedRow_ = indexAt(event->position().toPoint()).row();
    // Below the last line the selection stays as it is.
    if (pressedRow_ < 0) return;
    QListView::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    const int row = indexAt(event->position().toPoint()).row();
    // Pressing on row 3 and releasing on row 4 is no click. Releasing on the line that is already
    // selected is a click, because the selection does not need to change for one.
    const bool click = event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_;
    pressedRow_ = -1;
    if (click) fireClick();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Resetting pressedRow_ here means the release that ends a double click fires no second
    // OnClick.
    pressedRow_ = -1;
    // A double click below the lines, or with another button, reaches neither the view nor
    // OnDblClick.
    if (event->button() != Qt::LeftButton || indexAt(event->position().toPoint()).row() < 0) return;
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) detail::fire(OnDblClick);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    QListView::mouseMoveEvent(event);
    // The position is in viewport coordinates, and it is reported after the base class has handled
    // any drag.
    detail::fire(OnMouseMove, event->position().toPoint());
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // Comparing the selected line before and after the base's key handling fires OnClick only for
    // keys that move the selection onto a line. Home on the first line, or a key that clears the
    // selection, fires nothing.
    const int before = ItemIndex();
    QListView::keyPressEvent(event);
    if (ItemIndex() != before && ItemIndex() >= 0) fireClick();
}

}  // namespace ui
