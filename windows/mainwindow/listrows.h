#pragma once
// What the live lists of the main window share: putting a list's lines in
// place, and the notice for a participant without a driver row that the
// class lists and the loading of a participant share.

#include <QList>
#include <QString>
#include <QStringList>

class TForm1;

namespace ui {
class ListBox;
}

namespace listrows {

// How the start-number field shows the start number of the notice.
enum class NoticeField {
    Focused,   // it takes the focus (a list that found the row)
    Selected,  // its text is selected; the focus stays (loading a participant)
};
// Shows which start number has no driver and puts it into the start-number
// field; the list that found it goes on with its next row.
void showNoDriverNotice(TForm1& form, int startnr, NoticeField field = NoticeField::Focused);

// The list shows the lines, nothing selected, as after clearing it and
// adding them. A line that is there already with the same text stays
// as it is and the others take the new texts: a refill after a store
// changes only the lines that changed, not the whole day's.
void showLines(ui::ListBox& box, const QStringList& lines);

// The list's tab stops become `dialogUnits`. Stops it has already are left
// alone: setting them again throws away what the list measured and laid out
// of its lines, and a refresh after every store would lay out every shown
// line anew.
void useTabStops(ui::ListBox& box, const QList<int>& dialogUnits);

}  // namespace listrows
