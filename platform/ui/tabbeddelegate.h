#pragma once
// Draws each tab-separated piece of a list box's line at its tab stop.

#include <QStyledItemDelegate>

namespace ui {

class ListBox;

class TabbedDelegate : public QStyledItemDelegate {
  public:
    explicit TabbedDelegate(ListBox* box);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    ListBox* box_;
};

}  // namespace ui
