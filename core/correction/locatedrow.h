#pragma once
// The one-row change of a live result that the scoring changes and the run
// correction share.

#include <QString>
#include <functional>

namespace dbase {
class TQuery;
}

namespace correction {

// Opens the select live on the query (closed first), moves to the first row
// whose startnr is the given one and lets change() edit it; the row is
// posted and the query closed again, also when an error propagates. The
// query's live setting is given back. False when no row has the number.
bool changeLocatedRow(dbase::TQuery& query, const QString& sql, int startnr,
                      const std::function<void(dbase::TQuery&)>& change);

}  // namespace correction
