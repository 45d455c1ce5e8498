#pragma once
#include "platform/ui/color.h"
#include "platform/ui/events.h"
#include <QComboBox>

namespace ui {

// Editable combo box for the type-ahead name and club fields: the text is
// typed freely (no completion, Enter adds no line); the item list is the
// program's. Keys go through OnKeyDown/OnKeyPress like an Edit. OnChange
// fires on every change of the text (typing, setText, picking a line);
// OnClick when the operator picks a line of the list.
class ComboBox : public QComboBox, public FocusEvents, public KeyEvents {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    NotifyEvent OnChange;
    NotifyEvent OnClick;

    QString Text() const { return currentText(); }
    void setText(const QString& text);
    int ItemIndex() const { return currentIndex(); }
    void setItemIndex(int index);

    int itemCount() const { return count(); }
    void addLine(const QString& text) { addItem(text); }
    QStringList lines() const;
    void setLines(const QStringList& lines);  // keeps the typed text

    // Caret and selection of the text (SelStart/SelLength).
    int SelStart() const;
    void setSelection(int start, int length);

    void setColor(TColor color);
    TColor Color() const { return color_; }

private:
    TColor color_ = clWindow;
};

}  // namespace ui
