#pragma once
// Reading the rows of the list queries on the shared query, and the notice
// for a participant without a driver row that the class lists share.

#include "core/lists/rankingline.h"
#include "core/lists/standingsline.h"

#include <QString>

class TForm1;
namespace dbase {
class TQuery;
}

namespace listrows {

// Closes the query, loads the text, sets :kl_filter to the current class,
// opens it and goes to the first row.
void openForClass(dbase::TQuery& query, const QString& sql);
// Loads the text, opens it and goes to the first row.
void open(dbase::TQuery& query, const QString& sql);

// Neither name nor first name came with the row: the participant's driver
// row is missing (the start-up repair fills blank names of drivers).
bool driverKnown(dbase::TQuery& query);
// name + " " + vorname of the row.
QString driverName(dbase::TQuery& query);

lists::StandingsRow readStandingsRow(dbase::TQuery& query, lists::StandingsView view);
lists::StillToDriveRow readStillToDriveRow(dbase::TQuery& query);
lists::RankingRow readRankingRow(dbase::TQuery& query);

// How the start-number field shows the start number of the notice.
enum class NoticeField {
    Focused,   // it takes the focus (a list that found the row)
    Selected,  // its text is selected; the focus stays (loading a participant)
};
// Shows which start number has no driver and puts it into the start-number
// field; the list that found it goes on with its next row.
void showNoDriverNotice(TForm1& form, int startnr, NoticeField field = NoticeField::Focused);

}  // namespace listrows
