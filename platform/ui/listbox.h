#pragma once
#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QStaticText>
#include <optional>
#include "platform/ui/color.h"
#include "platform/ui/events.h"

namespace ui {

class ListBox;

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
class ListBox : public QListWidget, public FocusEvents, public KeyEvents, public MouseEvents {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    ListItems Items() { return ListItems(*this); }
    int ItemIndex() const;
    void setItemIndex(int index);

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

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class ListItems;
    friend class TabbedDelegate;
    void fireClick();
    // The font's measures that every drawn line needs, taken once and again
    // only when the font or the tab stops change: a line drawn or added
    // costs the same whatever the list holds.
    struct Measures {
        QFontMetrics metrics;
        int averageCharWidth;
        QList<int> tabStopPixels;
        qreal textHeight;                     // of one line of text
        QHash<QString, int> lineWidths;       // the lines measured so far
        QHash<QString, QStaticText> laidOut;  // the pieces drawn so far
    };
    const Measures& measures() const;
    // Draws a piece of a line in its cell as text drawn in a rectangle,
    // left and vertically centred, is drawn; laid out once per text.
    void drawPiece(QPainter& painter, const QRect& cell, const QString& piece) const;
    mutable std::optional<Measures> measures_;
    QList<int> tabStops_{2};
    TColor color_ = clWindow;
    TColor fontColor_ = clWindowText;
    int pressedRow_ = -1;
};

}  // namespace ui
