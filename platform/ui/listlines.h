#pragma once
// The lines of a list box as its view reads them: one text a row in one
// list of strings, without an object for each line, so that filling a list
// of thousands of lines costs no allocation a line and handing all of them
// out costs nothing.

#include <QAbstractListModel>
#include <QStringList>

namespace ui::detail {

class ListLines : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit ListLines(QObject* parent) : QAbstractListModel(parent) {}

    const QStringList& lines() const { return lines_; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setText(int row, const QString& text);
    void insert(int row, const QStringList& texts);
    void remove(int row);
    void clear();
    // The lines become `texts`: lines past their number go, the lines that
    // stay take their new texts with one notice for those that changed, and
    // the rest are added.
    // When nothing is chosen and one line is left out or put in with the
    // others as they were, the view hears of that line alone.
    void assign(const QStringList& texts, bool nothingChosen = false);

  private:
    bool assignByOneLine(const QStringList& texts);

    QStringList lines_;
};

}  // namespace ui::detail
