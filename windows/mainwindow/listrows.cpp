#include "windows/mainwindow/listrows.h"

#include "windows/mainwindow/mainwindow.h"

#include <QSignalBlocker>
#include <algorithm>

namespace listrows {

void showLines(ui::ListBox& box, const QStringList& lines) {
    box.setItemIndex(-1);
    box.scrollToTop();
    ui::ListItems items = box.Items();
    QAbstractItemModel& model = *box.model();
    const int kept = std::min(items.count(), int(lines.size()));
    int first = kept;
    int last = -1;
    {
        // One notice for all changed lines instead of one a line: the view
        // would mark each line's place on the screen anew.
        const QSignalBlocker quiet(&model);
        for (int i = 0; i < kept; ++i) {
            if (items.text(i) == lines[i]) continue;
            items.setText(i, lines[i]);
            first = std::min(first, i);
            last = i;
        }
    }
    if (last >= first) emit model.dataChanged(model.index(first, 0), model.index(last, 0), {Qt::DisplayRole});
    if (items.count() > kept) model.removeRows(kept, items.count() - kept);
    if (lines.size() > kept) items.addAll(lines.mid(kept));
}

void useTabStops(ui::ListBox& box, const QList<int>& dialogUnits) {
    if (box.tabStops() != dialogUnits) box.setTabStops(dialogUnits);
}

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
