/*
 * qColor maps each TColor to a QColor. The first three names read the application palette at call
 * time, and the rest are fixed RGB values. Each setter copies the widget's palette, changes only
 * the roles it names and sets the palette back, so all other roles keep the widget's values.
 */
#include "platform/ui/color.h"
#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ui {

QColor qColor(TColor color) {
    switch (color) {
        case clBtnFace: return QApplication::palette().color(QPalette::Button);
        case clWindow: return QApplication::palette().color(QPalette::Base);
        case clWindowText: return QApplication::palette().color(QPalette::Text);
        case clWhite: return QColor(255, 255, 255);
        case clBlack: return QColor(0, 0, 0);
        case clYellow: return QColor(255, 255, 0);
        case clLime: return QColor(0, 255, 0);
        case clRed: return QColor(255, 0, 0);
        case clGreen: return QColor(0, 128, 0);
        case clNavy: return QColor(0, 0, 128);
        case clAqua: return QColor(0, 255, 255);
        case clBlue: return QColor(0, 0, 255);
        case clSilver: return QColor(192, 192, 192);
        case clGray: return QColor(128, 128, 128);
        case clMaroon: return QColor(128, 0, 0);
        case clFuchsia: return QColor(255, 0, 255);
        case clTeal: return QColor(0, 128, 128);
        case clOlive: return QColor(128, 128, 0);
        case clPurple: return QColor(128, 0, 128);
    }
    // Reached only for a value outside the enum; it gives an invalid QColor.
    return {};
}

void setBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColor(color));
    widget->setPalette(palette);
    // A plain widget does not paint its Window role unless autoFillBackground is on, so without
    // this the colour would not show.
    widget->setAutoFillBackground(true);
}

void setFieldBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, qColor(color));
    // Both roles are set, so the field takes the colour whichever of the two it paints.
    palette.setColor(QPalette::Base, qColor(color));
    widget->setPalette(palette);
}

void setTextColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, qColor(color));
    palette.setColor(QPalette::Text, qColor(color));
    palette.setColor(QPalette::ButtonText, qColor(color));
    widget->setPalette(palette);
}

}  // namespace ui
