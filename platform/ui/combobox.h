#pragma once
#include <QStringList>
#include "platform/ui/edit.h"

namespace ui {

// Simple-style combo box of the type-ahead name and club fields: an edit
// line with an item list that never drops down. Text, caret, selection,
// AutoSelect, keys and focus events are those of an Edit. The item list is
// the program's; Up and Down choose the previous or next item, put it into
// the field selected and fire OnSelect, so that the window runs its search
// for it (the only way the field's text changes apart from keys the window
// handles itself and the program's setText). The mouse wheel changes
// nothing.
class ComboBox : public Edit {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr);

    // An item chosen with Up or Down is in the field.
    NotifyEvent OnSelect;

    int ItemIndex() const { return itemIndex_; }
    // Marks the item as the chosen one; the text is left as it is.
    void setItemIndex(int index);

    int itemCount() const { return int(lines_.size()); }
    void addLine(const QString& text) { lines_ << text; }
    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines);  // keeps the typed text

    // The edit line itself (the field has no other part that takes keys).
    QLineEdit* lineEdit() { return this; }
    const QLineEdit* lineEdit() const { return this; }

    // Puts the caret after the text, also when the field gets the focus
    // later (its window is still being activated): a name begun elsewhere
    // is continued instead of selected.
    void caretToEnd();

    // Caret and selection of the text (SelStart/SelLength).
    int SelStart() const;
    void setSelection(int start, int length);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void choose(int index);

    QStringList lines_;
    int itemIndex_ = -1;
    bool caretKeptOnEntry_ = false;
};

}  // namespace ui
