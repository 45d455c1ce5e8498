#pragma once
// The notice for a participant without a driver row that the class lists
// and the loading of a participant share.

#include <QString>

class TForm1;

namespace listrows {

// How the start-number field shows the start number of the notice.
enum class NoticeField {
    Focused,   // it takes the focus (a list that found the row)
    Selected,  // its text is selected; the focus stays (loading a participant)
};
// Shows which start number has no driver and puts it into the start-number
// field; the list that found it goes on with its next row.
void showNoDriverNotice(TForm1& form, int startnr, NoticeField field = NoticeField::Focused);

}  // namespace listrows
