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

// Fills the widget's background with the colour (palette Window and Base).
void setBackground(QWidget* widget, TColor color);
// Sets the text colour (palette WindowText and Text).
void setTextColor(QWidget* widget, TColor color);

}  // namespace ui
