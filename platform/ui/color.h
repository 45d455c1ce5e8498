#pragma once
#include <QColor>

class QWidget;

namespace ui {

// The colour names the windows use. A control remembers the name it was
// given, so that a handler can ask "has it the button face?" exactly.
enum TColor {
    clBtnFace,  // the normal button face of the desktop palette
    clWindow,   // the normal background of edit fields and lists
    clWindowText,
    clWhite,
    clBlack,
    clYellow,
    clLime,
    clRed,
    clGreen,
    clNavy,
    clAqua,
    clBlue,
    clSilver,
    clGray,
    clMaroon,
    clFuchsia,
    clTeal,
    clOlive,
    clPurple,
};

QColor qColor(TColor color);

// Fills the background of a window, panel or label with the colour (palette
// Window). The edit fields, lists and buttons inside keep their own colours,
// so that their texts stay readable on any window colour.
void setBackground(QWidget* widget, TColor color);
// The background of an edit field, list or combo box (palette Base).
void setFieldBackground(QWidget* widget, TColor color);
// Sets the text colour (palette WindowText and Text).
void setTextColor(QWidget* widget, TColor color);

}  // namespace ui
