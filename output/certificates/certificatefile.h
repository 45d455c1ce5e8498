#pragma once
// The certificate data file of a class for mail merge: one line per
// participant with a total in ranking order (those taken out of the scoring
// and excluded ones last, as on the certificates), the fields place,
// surname, first name, article and club name, each followed by ";". No
// header line. A ";" in a value is written as ",".
#include "core/exportfile/exportvalues.h"

#include <QString>
#include <QStringList>

namespace dbase {
class TQuery;
}

namespace certificates {

// One line of the file (without line end).
QString certificateFileLine(int platz, const QString& name, const QString& vorname, const QString& clubname);
// The lines of class klasse.
exportfile::SemicolonLines certificateFileLines(dbase::TQuery& query, int klasse);

}  // namespace certificates
