/*
 * Fills the main window's lists and shows the red no-driver notice.
 */
#include "windows/mainwindow/listrows.h"

#include "windows/mainwindow/mainwindow.h"

namespace listrows {

// Clears the selection and scrolls to the top before the lines arrive, so no stale selection
// survives a refill.
void showLines(ui::ListBox& box, const QStringList& lines) {
    box.setItemIndex(-1);
    box.scrollToTop();
    box.Items().assign(lines);
}

void useTabStops(ui::ListBox& box, const QList<int>& dialogUnits) {
    if (box.tabStops() != dialogUnits) box.setTabStops(dialogUnits);
}

// The number goes into Edit1 and Label49. The list turns yellow, and Label48's text is set again
// each time.
void showNoDriverNotice(TForm1& form, int startnr, NoticeField field) {
    const QString number = QString::number(startnr);
    form.Edit1->setText(number);
    if (field == NoticeField::Focused)
        ui::setFocus(form.Edit1);
    else
        form.Edit1->SelectAll();
    form.ListBox1->setColor(ui::clYellow);
    form.Label47->setCaption(QStringLiteral("Der StartNr. ") + number + QStringLiteral(" ist kein Name zugeordnet!"));
    form.Label48->setCaption(QStringLiteral("Bitte löschen und neu erfassen"));
    form.Label49->setCaption(number);
    form.Panel10->show();
}

}  // namespace listrows
