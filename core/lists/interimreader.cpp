/*
 * Gives interimSql's columns, join and filters narrowed to one record by :satz, without ordering,
 * for reading a changed participant again.
 */
#include "core/lists/interimreader.h"

namespace lists {

QString interimRecordSql() {
    return QStringLiteral(
        "select t._rowid_ as satz, t.lauf_1, t.startnr, t.zeit1, t.straf1, f.name, f.vorname from teilnehmer.dbf t "
        "INNER JOIN fahrer.dbf f ON f.pnmr = t.pnmr where t._rowid_ = :satz and t.lauf_1 > 0 and klasse = :kl_filter");
}

}  // namespace lists
