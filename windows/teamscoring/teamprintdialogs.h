#pragma once
// The team window's print: the ranking printed, then the team file offered.

#include <QString>

namespace dbase {
class TQuery;
}

// Prints the ranking of manns (when the print dialog is confirmed), then,
// either way, asks whether the team file is wanted and offers to write it.
// The flag and the result are not used.
QString druckeMannschaftswertung(dbase::TQuery& query, const QString& flag);
