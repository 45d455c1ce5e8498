#pragma once
// Reading the columns of the lists' statements: each column is found once
// per statement, as the lists read thousands of rows after every store.

#include "platform/dbase/database.h"

#include <QStringBuilder>

namespace lists {

inline dbase::TField field(dbase::TQuery& q, const char* name) { return q.FieldByName(QString::fromLatin1(name)); }

// Neither name nor first name came with the row: the participant's driver
// row is missing (the start-up repair fills blank names of drivers).
struct NameColumns {
    explicit NameColumns(dbase::TQuery& q) : name(field(q, "name")), vorname(field(q, "vorname")) {}
    bool known() const { return !(name.IsNull() && vorname.IsNull()); }
    QString text() const { return name.AsString() % QLatin1Char(' ') % vorname.AsString(); }
    dbase::TField name, vorname;
};

}  // namespace lists
