#pragma once
// ClassPointsExport: the points of one class for a cup table kept
// elsewhere. One line per participant with a total, in ranking order:
//   name vorname;lizenz;clubname;points
// Windows-1252, CR LF, no heading; points by the default formula over all
// participants of the class with a total, whatever the event's variant.
// A ";" in a value is written as ",".
#include "core/exportfile/exportvalues.h"

namespace dbase {
class TQuery;
}

namespace resultprint {

// The lines of the class, read on the given query (left closed).
exportfile::SemicolonLines classExportLines(dbase::TQuery& query, int klasse);

}  // namespace resultprint
