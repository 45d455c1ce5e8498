#include "output/layout/columntext.h"

#include "output/layout/pagegrid.h"

#include <algorithm>

namespace printlayout {

FittedText fitToWidth(print::Printer& printer, const QString& text, int room) {
    const int width = printer.textWidth(text);
    if (width <= room) return {text, 100};
    // Blanks at the end take room but show nothing.
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
    const int shownWidth = printer.textWidth(shown);
    if (shownWidth <= room) return {shown, 100};
    FittedText fitted{shown, std::max(narrowestStretch, room * 100 / std::max(shownWidth, 1))};
    printer.setFontStretch(fitted.stretch);
    // Measured widths are whole pixels: the estimate may need a step more.
    while (printer.textWidth(fitted.text) > room && fitted.stretch > narrowestStretch)
        printer.setFontStretch(--fitted.stretch);
    while (!fitted.text.isEmpty() && printer.textWidth(fitted.text) > room) fitted.text.chop(1);
    printer.setFontStretch(100);
    return fitted;
}

void columnText(print::Printer& printer, int column, int end, const QString& text) {
    // A blank's width stays free before the next column.
    const int room = columnX(end) - columnX(column) - printer.textWidth(QStringLiteral(" "));
    const FittedText fitted = fitToWidth(printer, text, room);
    if (fitted.stretch != 100) printer.setFontStretch(fitted.stretch);
    printer.textOut(columnX(column), pub_ypos, fitted.text);
    if (fitted.stretch != 100) printer.setFontStretch(100);
}

}  // namespace printlayout
