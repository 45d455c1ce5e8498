/*
 * Gives the statement that reads one record of a class's still-to-drive list by its row number.
 */
#include "core/lists/stilltodrivereader.h"

namespace lists {

QString stillToDriveRecordSql() {
    // A row whose gesamt is already set returns nothing, so a stored participant drops out of the
    // list.
    return QStringLiteral(
        "select t._rowid_ as satz, t.startnr, t.lauf_1, t.traing, f.name, f.vorname from teilnehmer.dbf t LEFT JOIN "
        "fahrer.dbf f ON f.pnmr = t.pnmr  LEFT OUTER JOIN clubs.dbf c ON clubnummer = f.clnr  where t._rowid_ = :satz "
        "and (t.gesamt = 0 or t.gesamt is null) and klasse = :kl_filter");
}

}  // namespace lists
