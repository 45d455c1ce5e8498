#pragma once
// Fixture tables written and read by another program (Debian's python3-dbf
// and python3-dbfread), so that the tests see files as other dBase programs
// leave them.

#include "core/data/tables.h"

#include <QString>
#include <QStringList>

namespace fixture {

// Writes <folder>/<layout.name>.dbf with the layout's fields and the rows,
// given as a Python list of dicts ("[{'pnmr': 1, 'name': 'Müller'}]");
// fields a row leaves out stay blank. Fails the test when Python fails.
void writeTable(const QString& folder, const coredata::TableLayout& layout, const QString& pythonRows);

// Field names (lower case) and the rows of a .dbf file as python3-dbfread
// reads them, each row as "value|value|..." (None for a blank field).
struct DbfContent {
    QStringList fields;
    QStringList rows;
};
DbfContent readTable(const QString& path);

// The layouts' tables with the rows of a small race day: seven participants
// in classes 1 and 2, one without a driver row, one whose club is missing,
// one taken out of the scoring (9998), and two equal totals in class 1.
void writeRaceDay(const QString& folder);

}  // namespace fixture
