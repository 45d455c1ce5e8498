#pragma once
#include <QListView>
#include <QPersistentModelIndex>
#include <QStringList>
#include <optional>
#include "platform/ui/color.h"
#include "platform/ui/events.h"
#include "platform/ui/tabbedlines.h"

namespace ui {

class ListBox;

namespace detail {
class ListLines;
}

// The lines of a list box, kept verbatim (tabs included).
class ListItems {
  public:
    explicit ListItems(ListBox& box) : box_(box) {}
    int count() const;
    QString text(int index) const;  // "" when out of range
    void setText(int index, const QString& text);
    int add(const QString& text);           // returns the new line's index
    void addAll(const QStringList& texts);  // behind the last line, as one change
    void insert(int index, const QString& text);
    // Deletes a line; when it was the selected one, nothing is selected after.
    void remove(int index);
    void clear();
    // The lines become `texts`: a line that is there already with the same
    // text stays as it is and is not drawn again, the others take the new
    // texts (the selection is left to the caller).
    void assign(const QStringList& texts);
    int indexOf(const QString& text) const;  // exact, -1 when absent
    QStringList all() const;

  private:
    ListBox& box_;
};

// List box whose lines are tab-separated texts, drawn at tab stops given in
// dialog units. Selection by row: ItemIndex() is -1 when nothing is
// selected; setItemIndex out of range selects nothing and fires nothing.
//
// OnClick fires when the operator picks a line: a mouse click on a line
// (also on the line already selected) and a keyboard move of the selection
// (arrows, Home/End, page keys, typed letters). Program changes of the
// selection fire nothing. A click below the last line changes nothing.
// OnDblClick fires on a double click on a line (after the OnClick of its
// first click).
//
// The lines have one height, that of the last line's, and are as wide as
// the list or the last line (what a list view with uniform item sizes
// shows): a line's place follows from its number, so that adding,
// choosing or scrolling to a line costs the same in a list of ten lines as
// in one of thirty thousand, and only the lines that change are drawn again.
class ListBox : public QListView, public FocusEvents, public KeyEvents, public MouseEvents {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // The lines of a shown list are read and changed alike through it.
    ListItems Items() const { return ListItems(const_cast<ListBox&>(*this)); }
    int count() const;
    void clear();
    int ItemIndex() const;
    void setItemIndex(int index);
    // Where the line is drawn in the list's viewport; empty out of range.
    QRect lineRect(int index) const;

    // Multi-selection (lines picked individually); ItemIndex is then the
    // line with the caret.
    void setMultiSelect(bool on);
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;

    // Tab stops in dialog units; one value = a stop every that many units.
    void setTabStops(const QList<int>& dialogUnits);
    void setTabWidth(int dialogUnits) { setTabStops({dialogUnits}); }
    QList<int> tabStops() const { return tabStops_; }
    // Tab stops in pixels for the list's current font.
    QList<int> tabStopPixels() const;
    // Where each piece of a line starts, relative to the line's text origin.
    QList<int> pieceOffsets(const QString& line) const;
    // How wide a line's text is, from its origin to the end of its last piece.
    int lineWidth(const QString& line) const;

    void setColor(TColor color);
    TColor Color() const { return color_; }
    void setFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;
    void reset() override;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    QSize viewportSizeHint() const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    friend class ListItems;
    friend class TabbedDelegate;
    void fireClick();
    // Whether the line is selected and no other one is.
    bool chosenAlone(const QModelIndex& line) const;
    // The lines as the font and the tab stops lay them out.
    detail::TabbedLines& layouts() const;
    // The size of every line, that of the last one; empty without lines.
    QSize rowSize() const;
    int rowHeight() const { return rowSize().height(); }
    // Where a line lies in the whole list (before scrolling).
    QRect contentRect(int row) const;
    // The line at a height of the whole list; -1 above or below the lines.
    int rowAtContentY(int y) const;
    // The sizes and scroll bars follow the lines; the height of a line, or
    // 0 when the whole list is drawn again (or holds no line).
    int followLineSizes();
    // Lines put in before `row` (`by` > 0) or taken out from it (`by` < 0):
    // what the list showed of the lines after them moves along, and only
    // what comes into view is drawn.
    void linesMoved(int row, int by);
    void updateRows(int first, int last);
    void setScrollRanges();
    // After the program set tab stops: draws again when they differ from
    // those drawn with (a window that sets other stops and then its own
    // again draws nothing).
    void applyTabStops();

    detail::ListLines* lines_ = nullptr;
    mutable detail::TabbedLines layouts_;
    mutable std::optional<QSize> rowSize_;
    QList<int> tabStops_{2};
    QList<int> drawnTabStops_;
    bool tabStopsPending_ = false;
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    int pressedRow_ = -1;
    QPersistentModelIndex hover_;  // the line under the mouse, where the style shows it
};

}  // namespace ui
