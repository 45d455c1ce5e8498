#pragma once
// Reading the columns of the lists' statements: each column is found once
// per statement, as the lists read thousands of rows after every store.

#include "core/lists/keptrows.h"
#include "core/lists/listqueries.h"
#include "platform/dbase/database.h"

#include <QStringBuilder>
#include <exception>
#include <optional>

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

// The columns of the interim standings (interimSql), and where the
// statement puts the row.
struct InterimColumns {
    explicit InterimColumns(dbase::TQuery& q)
        : satz(field(q, "satz")),
          lauf_1(field(q, "lauf_1")),
          startnr(field(q, "startnr")),
          names(q),
          zeit1(field(q, "zeit1")),
          straf1(field(q, "straf1")) {}
    InterimRow read() const { return {int(startnr.AsInteger()), names.text(), zeit1.AsFloat(), straf1.AsFloat()}; }
    RowPlace place() const { return {{orderValue(lauf_1)}, std::uint32_t(satz.AsInteger())}; }
    dbase::TField satz, lauf_1, startnr;
    NameColumns names;
    dbase::TField zeit1, straf1;
};

// The columns of the still-to-drive list (stillToDriveSql), and where the
// statement puts the row.
struct StillToDriveColumns {
    explicit StillToDriveColumns(dbase::TQuery& q)
        : satz(field(q, "satz")),
          startnr(field(q, "startnr")),
          names(q),
          traing(field(q, "traing")),
          lauf_1(field(q, "lauf_1")) {}
    // Nothing for a row whose fields could not be read: the window reports it and goes on.
    std::optional<StillToDriveRow> read() const {
        try {
            return StillToDriveRow{int(startnr.AsInteger()), names.text(), names.known(), traing.AsFloat(),
                                   lauf_1.AsFloat()};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    RowPlace place() const { return {{orderValue(startnr)}, std::uint32_t(satz.AsInteger())}; }
    dbase::TField satz, startnr;
    NameColumns names;
    dbase::TField traing, lauf_1;
};

}  // namespace lists
